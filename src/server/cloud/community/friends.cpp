// Friends: requests that the other accepts or declines, and friendships that go both ways.

#include "server/cloud/community/friends.h"

#include "protocol/community/friends.h"
#include "server/cloud/accounts/profile_details.h"
#include "server/cloud/accounts/profiles.h"
#include "server/cloud/feature.h"

namespace vq::server {
namespace {

const FriendsMetaData& Limits(const Call& call) {
    return call.Get<FriendsMetaData>();
}

/// Another player who exists, as every call about a friend needs.
const std::string& RequireOther(Call& call, const std::string& other) {
    // One's own id and an unknown one get the same refusal. The tables also refer to `profiles`,
    // so an unknown id must not get as far as an insert. What is returned is the caller's own
    // string, good for as long as the request is.
    if (other == call.profile || !ProfileExists(call, other))
        Refuse(ErrorCode::INVALID_INPUT, "That is not another player");
    return other;
}

// A friendship is stored as two rows, one for each side, so looking in one direction is enough.
bool AreFriends(Call& call, std::string_view one, std::string_view other) {
    return call.db.One<int>("SELECT 1 FROM friendships WHERE profile = ? AND friend = ?", one, other).has_value();
}

// One direction only: whether `from` has a request waiting with `to`. Callers that care about both
// ask twice.
bool HasAsked(Call& call, std::string_view from, std::string_view to) {
    return call.db.One<int>("SELECT 1 FROM friend_requests WHERE sender = ? AND receiver = ?", from, to).has_value();
}

int FriendCount(Call& call, std::string_view profile) {
    // `count(*)` gives a row even when nothing matches, so the result can be dereferenced
    // unchecked.
    return *call.db.One<int>("SELECT count(*) FROM friendships WHERE profile = ?", profile);
}

int RequestCount(Call& call, std::string_view profile) {
    // Counts what the player has received. Requests they sent count against the receivers.
    return *call.db.One<int>("SELECT count(*) FROM friend_requests WHERE receiver = ?", profile);
}

bool HasRoomForAFriend(Call& call, std::string_view profile) {
    // Room for one more: with a limit of 50, a player with 49 friends has room and one with 50 has
    // none.
    return FriendCount(call, profile) < Limits(call).MaxFriend;
}

bool HasRoomForARequest(Call& call, std::string_view profile) {
    return RequestCount(call, profile) < Limits(call).MaxRequested;
}

void RequireRoomForAFriend(Call& call, std::string_view profile) {
    if (!HasRoomForAFriend(call, profile))
        Refuse(ErrorCode::FRIENDS_LIMIT_REACHED, "There is no room for another friend");
}

// The callers check beforehand that the two are not friends yet and that both have room; a second
// insert of the pair would break the UNIQUE constraint.
void MakeFriends(Call& call, const std::string& one, const std::string& other) {
    // Clears requests in both directions, since `Befriend` and `ForceAdd` can join two players
    // while either one's request still waits.
    call.db.Execute(
        "DELETE FROM friend_requests WHERE (sender = ?1 AND receiver = ?2) OR (sender = ?2 AND receiver = ?1)", one,
        other);
    // Both rows go in with one statement, so there is no moment with half a friendship.
    call.db.Execute("INSERT INTO friendships (profile, friend) VALUES (?1, ?2), (?2, ?1)", one, other);
}

FunctionFriendsResult Describe(Call& call, std::vector<std::string> profiles, const QuobProfileConstraints& constraints,
                               int max) {
    // `max` is only passed on to the caller; it does not cut the list short.
    FunctionFriendsResult result{max};
    // Each profile comes once, so none has to be looked for.
    for (const std::string& profile : profiles)
        result.Profiles.Append(profile) = DescribeProfile(call, profile, constraints);
    return result;
}

// Checks the pair first and then the limits, so the refusal names the nearest reason.
FunctionFriendRequestResult SendRequest(Call& call, const FunctionFriendsRequest& request) {
    const std::string& other = RequireOther(call, request.FriendProfileID);
    if (AreFriends(call, call.profile, other)) Refuse(ErrorCode::INVALID_INPUT, "You are friends already");
    if (HasAsked(call, call.profile, other)) Refuse(ErrorCode::INVALID_INPUT, "You have asked already");
    // Keeps at most one request waiting between two players, so accepting it settles the matter
    // for both.
    if (HasAsked(call, other, call.profile))
        Refuse(ErrorCode::INVALID_INPUT, "They have asked you already: accept their request");
    // Only a check: no place is held for the sender while the request waits, which is why `Accept`
    // counts again.
    RequireRoomForAFriend(call, call.profile);
    if (!HasRoomForARequest(call, other))
        Refuse(ErrorCode::FRIENDS_LIMIT_REACHED, "They have too many requests waiting");
    call.db.Execute("INSERT INTO friend_requests (sender, receiver) VALUES (?, ?)", call.profile, other);
    return {other};
}

FunctionFriendRequestResult Accept(Call& call, const FunctionFriendsRequest& request) {
    const std::string& other = RequireOther(call, request.FriendProfileID);
    if (!HasAsked(call, other, call.profile)) Refuse(ErrorCode::INVALID_INPUT, "They have not asked you");
    // Either side may have filled up since the request was sent. A refusal here comes before any
    // change, so the request stays and can be accepted later.
    RequireRoomForAFriend(call, call.profile);
    RequireRoomForAFriend(call, other);
    MakeFriends(call, call.profile, other);
    return {other};
}

FunctionFriendRequestResult Decline(Call& call, const FunctionFriendsRequest& request) {
    const std::string& other = RequireOther(call, request.FriendProfileID);
    // The delete is also the check: if it removed nothing, there was no such request. Only one
    // sent to the caller can be declined, not one the caller sent.
    if (!call.db.Execute("DELETE FROM friend_requests WHERE sender = ? AND receiver = ?", other, call.profile))
        Refuse(ErrorCode::INVALID_INPUT, "They have not asked you");
    return {other};
}

FunctionFriendRequestResult Remove(Call& call, const FunctionFriendsRequest& request) {
    const std::string& other = RequireOther(call, request.FriendProfileID);
    // Removes the rows of both sides, so either friend can end it, and the other's list and count
    // change with it.
    if (!call.db.Execute(
            "DELETE FROM friendships WHERE (profile = ?1 AND friend = ?2) OR (profile = ?2 AND friend = ?1)",
            call.profile, other))
        Refuse(ErrorCode::INVALID_INPUT, "You are not friends");
    return {other};
}

/// Without consent, for the host.
FunctionFriendRequestResult ForceAdd(Call& call, const FunctionFriendsRequest& request) {
    const std::string& other = RequireOther(call, request.FriendProfileID);
    // Consent is skipped but the limits are not, for either player. A request waiting between the
    // two disappears in `MakeFriends`.
    if (AreFriends(call, call.profile, other)) Refuse(ErrorCode::INVALID_INPUT, "They are friends already");
    RequireRoomForAFriend(call, call.profile);
    RequireRoomForAFriend(call, other);
    MakeFriends(call, call.profile, other);
    return {other};
}

FunctionCheckFriendshipResult Check(Call& call, const FunctionFriendsRequest& request) {
    const std::string& other = RequireOther(call, request.FriendProfileID);
    // In order: friends, they have asked, the caller has asked. At most one is true, because
    // becoming friends clears the requests and a request is refused between friends or against one
    // already waiting.
    return {other, AreFriends(call, call.profile, other), HasAsked(call, other, call.profile),
            HasAsked(call, call.profile, other)};
}

FunctionFriendsResult List(Call& call, const FunctionGetFriendsListRequest& request) {
    // Ordered by row id, so the oldest friendship comes first. The limit goes along with the list.
    return Describe(
        call, call.db.All<std::string>("SELECT friend FROM friendships WHERE profile = ? ORDER BY id", call.profile),
        request.Constraints, Limits(call).MaxFriend);
}

// The senders of requests waiting for the caller, oldest first, with the limit on waiting requests
// in place of the one on friends.
FunctionFriendsResult Requested(Call& call, const FunctionGetFriendsListRequest& request) {
    return Describe(
        call,
        call.db.All<std::string>("SELECT sender FROM friend_requests WHERE receiver = ? ORDER BY id", call.profile),
        request.Constraints, Limits(call).MaxRequested);
}

FunctionFriendsResult Shared(Call& call, const FunctionGetSharedFriendsRequest& request) {
    const std::string& other = RequireOther(call, request.WithProfileID);
    // Joins the two friend lists on the same friend: if the caller has A and B and the other has B
    // and C, the result is B. The order is that of the caller's own friendships, and neither of
    // the two can appear, as nobody is their own friend. The result carries 0 where the other
    // lists carry a limit.
    return Describe(call,
                    call.db.All<std::string>(R"(
                        SELECT mine.friend FROM friendships AS mine
                        JOIN friendships AS theirs ON theirs.profile = ?2 AND theirs.friend = mine.friend
                        WHERE mine.profile = ?1 ORDER BY mine.id)",
                                             call.profile, other),
                    request.Constraints, 0);
}

FunctionBadgeResult Badge(Call& call) {
    // The number of requests waiting for an answer, not the number of friends.
    return {RequestCount(call, call.profile)};
}

FriendsMetaData ReadLimits(const Features& features) {
    const Json* entry = features.RawDocument("TitleData").Find("QuobFriendsData");
    // A missing entry and an entry without `Data` both end in the defaults, so a title need not
    // configure friends at all. Settings that are there go through `Effective` before use.
    const Json* data = entry ? entry->Find("Data") : nullptr;
    return data ? FromContent<FriendsMetaData>(*data).Effective() : FriendsMetaData::Default();
}

}  // namespace

// For other features, where a friendship is a side effect: if the two cannot become friends it
// does nothing and does not say so. It does not check that the profiles exist, so the caller must
// pass ones that do.
void Friendships::Befriend(Call& call, const std::string& one, const std::string& other) {
    if (one == other || AreFriends(call, one, other) || !HasRoomForAFriend(call, one) ||
        !HasRoomForAFriend(call, other))
        return;
    MakeFriends(call, one, other);
}

// Applies the same conditions as `SendRequest`, but answers false instead of refusing, so the call
// around it can go on. As with `Befriend`, both profiles must exist.
bool Friendships::Ask(Call& call, const std::string& from, const std::string& to) {
    if (from == to || AreFriends(call, from, to) || HasAsked(call, from, to) || HasAsked(call, to, from) ||
        !HasRoomForAFriend(call, from) || !HasRoomForARequest(call, to))
        return false;
    call.db.Execute("INSERT INTO friend_requests (sender, receiver) VALUES (?, ?)", from, to);
    return true;
}

void AddFriends(Features& features) {
    // Deleting a profile takes its friendships and requests with it, on both sides. Each UNIQUE
    // constraint also serves lookups by its first column, and the extra indexes serve those by the
    // second, such as counting the requests a player has received.
    features.Migrate("friends", {R"(
        CREATE TABLE friendships (
            id INTEGER PRIMARY KEY,
            profile TEXT NOT NULL REFERENCES profiles ON DELETE CASCADE,
            friend TEXT NOT NULL REFERENCES profiles ON DELETE CASCADE,
            UNIQUE (profile, friend)
        );
        CREATE INDEX friendships_of_friend ON friendships (friend);
        CREATE TABLE friend_requests (
            id INTEGER PRIMARY KEY,
            sender TEXT NOT NULL REFERENCES profiles ON DELETE CASCADE,
            receiver TEXT NOT NULL REFERENCES profiles ON DELETE CASCADE,
            UNIQUE (sender, receiver)
        );
        CREATE INDEX friend_requests_by_receiver ON friend_requests (receiver))"});
    // Read once from the title data, where designers keep it.
    features.Provide(ReadLimits(features));
    // A friends list can be read with the Player right, while requests, the badge and the
    // comparisons ask for Owner.
    features.Read(ServerFunctions::GetFriendsListMethod, Right::Player, List);
    features.Read(ServerFunctions::GetRequestedFriendsListMethod, Right::Owner, Requested);
    features.Read(ServerFunctions::GetFriendsBadgeMethod, Right::Owner, Badge);
    features.Read(ServerFunctions::CheckFriendshipMethod, Right::Owner, Check);
    features.Read(ServerFunctions::GetSharedFriendsMethod, Right::Owner, Shared);
    features.Write(ServerFunctions::SendFriendRequestMethod, Right::Owner, SendRequest);
    features.Write(ServerFunctions::AcceptFriendRequestMethod, Right::Owner, Accept);
    features.Write(ServerFunctions::DeclineFriendRequestMethod, Right::Owner, Decline);
    features.Write(ServerFunctions::RemoveFriendMethod, Right::Owner, Remove);
    // The one function here for operators, since it joins two players without either being asked.
    features.Write(ServerFunctions::ForceAddFriendMethod, Right::Operator, ForceAdd);
}

}  // namespace vq::server
