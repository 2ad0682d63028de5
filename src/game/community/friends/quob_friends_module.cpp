/*
 * Sends the friends calls, for the signed-in player or, in GetProfileFriends, for a named one, and
 * turns each server body into the module's result. Each method gives FabFriends an Answer that
 * joins the caller's done with a small function that copies the fields. Accept, decline and
 * force-add also raise events from that function, which is how the open lists and the badge learn
 * of a change; removing a friend or sending a request raises none. Init has to run before any of
 * these calls, as it sets the pointer they go through.
 */
#include "game/community/friends/quob_friends_module.h"

#include "game/accounts/profile/signed_in.h"
#include "game/accounts/profile_config_data.h"
#include "game/community/friends/fab_friends.h"

namespace vq {
namespace {

// Moves the profiles out of the body, which must not be read for them afterwards. The count is of
// the profiles received, so three profiles give 3, and MaxValue keeps its 0.
const auto kTakeProfiles = [](FunctionFriendsResult& body, QuobGetFriendsResult& result) {
    for (auto& [id, profile] : body.Profiles) result.Friends.push_back(std::move(profile));
    result.CurrentCount = static_cast<int>(result.Friends.size());
};

// For the lists that have a limit: the same copy, plus the server's Max.
const auto kTakeList = [](FunctionFriendsResult& body, QuobGetFriendsResult& result) {
    kTakeProfiles(body, result);
    result.MaxValue = body.Max;
};

// A template because the two results that use it are unrelated types that each have a FriendID.
template <class Result>
auto TakeFriendID() {
    return [](FunctionFriendRequestResult& body, Result& result) { result.FriendID = body.FriendProfileID; };
}

}  // namespace

void QuobFriendsModule::Init() {
    fab_ = &FabExecuter::Get<FabFriends>();
}

QuobProfileConstraints QuobFriendsModule::GetDefaultProfileConstraints() const {
    // The setting is read at each call and not stored, so a change to it counts from the next
    // request.
    return {.LoadAvatar = true, .LoadOnlineStatus = QuobScriptable::Get<ProfileConfigData>().EnableOnlineStatus};
}

void QuobFriendsModule::GetFriends(Constraints constraints, Done<QuobGetFriendsResult> done) {
    fab_->GetFriendsList(SignedInID(), Or(constraints), Answer(done, kTakeList));
}

void QuobFriendsModule::GetProfileFriends(const std::string& profileID, Constraints constraints,
                                          Done<QuobGetFriendsResult> done) {
    // Or replaces only a null value. Constraints that the caller does give are used whole and are
    // not merged with the defaults field by field.
    fab_->GetFriendsList(profileID, Or(constraints), Answer(done, kTakeList));
}

void QuobFriendsModule::GetRequestedFriends(Constraints constraints, Done<QuobGetFriendsResult> done) {
    fab_->GetRequestedFriendsList(SignedInID(), Or(constraints), Answer(done, kTakeList));
}

void QuobFriendsModule::CheckFriendship(const std::string& friendProfileID, Done<QuobCheckFriendshipResult> done) {
    const auto take = [](FunctionCheckFriendshipResult& body, QuobCheckFriendshipResult& result) {
        result.FriendID = body.FriendProfileID;
        result.ExistAsAcceptedFriend = body.IsFriend;
        result.ExistAsRequestedFriend = body.IsInRequestList;
        result.WaitForProfileAccept = body.WaitForProfileAccept;
    };
    fab_->CheckFriendship(SignedInID(), friendProfileID, Answer(done, take));
}

void QuobFriendsModule::SendFriendsRequest(const std::string& friendID, Done<QuobSendFriendsRequestResult> done) {
    fab_->SendFriendsRequest(SignedInID(), friendID, Answer(done, TakeFriendID<QuobSendFriendsRequestResult>()));
}

void QuobFriendsModule::RemoveFriend(const std::string& friendProfileID, Done<QuobActionWithFriendResult> done) {
    fab_->RemoveFriend(SignedInID(), friendProfileID, Answer(done, TakeFriendID<QuobActionWithFriendResult>()));
}

void QuobFriendsModule::DeclineFriendRequest(const std::string& friendProfileID,
                                             Done<QuobActionWithFriendResult> done) {
    // The events come before the caller hears, so that the windows that show the lists are redrawn first.
    const auto take = [this](FunctionFriendRequestResult& body, QuobActionWithFriendResult& result) {
        result.FriendID = body.FriendProfileID;
        // Listeners get the id from the server's answer, not the one passed in.
        OnFriendDeclined.Raise(result.FriendID);
    };
    fab_->DeclineFriend(SignedInID(), friendProfileID, Answer(done, take));
}

void QuobFriendsModule::AcceptFriend(const std::string& friendProfileID, Done<QuobActionWithFriendResult> done) {
    const auto take = [this](FunctionFriendRequestResult& body, QuobActionWithFriendResult& result) {
        result.FriendID = body.FriendProfileID;
        // One accept raises both events, in this order, so a listener to both runs twice.
        // OnFriendAdded alone is enough to hear of accepted and force-added friends.
        OnFriendAccepted.Raise(result.FriendID);
        OnFriendAdded.Raise(result.FriendID);
    };
    fab_->AcceptFriend(SignedInID(), friendProfileID, Answer(done, take));
}

void QuobFriendsModule::ForceAddFriend(const std::string& friendProfileID, Done<QuobActionWithFriendResult> done) {
    const auto take = [this](FunctionFriendRequestResult& body, QuobActionWithFriendResult& result) {
        result.FriendID = body.FriendProfileID;
        // OnFriendAccepted is not raised here, so the badge and the requests list, which listen to
        // that event, do not reload.
        OnFriendAdded.Raise(result.FriendID);
    };
    fab_->ForceAddFriend(SignedInID(), friendProfileID, Answer(done, take));
}

void QuobFriendsModule::GetFriendsBadge(Done<QuobBadgeResult> done) {
    const auto take = [](FunctionBadgeResult& body, QuobBadgeResult& result) { result.Count = body.Count; };
    fab_->GetFriendsBadge(SignedInID(), Answer(done, take));
}

void QuobFriendsModule::GetSharedFriendsWithProfile(const std::string& withProfileID, Constraints constraints,
                                                    Done<QuobGetFriendsResult> done) {
    // Shared friends have no limit of their own, whatever the answer says.
    fab_->GetSharedFriends(SignedInID(), withProfileID, Or(constraints), Answer(done, kTakeProfiles));
}

}  // namespace vq
