// Clans: making and finding them, who is in them and with which role, invitations and join requests, the clan's
// profile, its chat's notices, and disbanding.

#include "server/cloud/community/clans.h"

#include <set>

#include "base/profanity.h"
#include "server/cloud/accounts/display_names.h"
#include "server/cloud/accounts/name_folding.h"
#include "server/cloud/accounts/profile_details.h"
#include "server/cloud/accounts/profiles.h"
#include "server/cloud/community/chats.h"
#include "server/cloud/economy/inventory.h"
#include "server/cloud/economy/rewards.h"
#include "server/cloud/economy/stores.h"
#include "server/cloud/economy/wallet.h"
#include "server/cloud/feature.h"
#include "server/cloud/plain_text.h"

namespace vq::server {
namespace {

// Join requests live this long too: SendRequest adds the same span as Invite.
constexpr Duration kInvitationLifetime = std::chrono::days(7);
// The two name limits and the description's limit are in characters as CharacterCount counts them,
// so accented or non-Latin text gets the same room as plain ASCII.
constexpr size_t kShortestName = 3;
constexpr size_t kLongestName = 24;
constexpr size_t kLongestDescription = 300;
constexpr size_t kMostCustomData = 32;        ///< Keys of a clan's custom data.
constexpr size_t kLongestCustomKey = 64;      ///< Bytes.
constexpr size_t kLongestCustomValue = 1024;  ///< Bytes.
constexpr size_t kLongestAvatarID = 64;       ///< Bytes.
// The key under which ReadRules finds the clan document in the title data; the errors it throws
// begin with it, so that whoever edits the data knows where to look.
constexpr std::string_view kDataKey = "QuobClanData";

// The rules are the object that AddClans provides once, already checked by ReadRules, so the
// helpers below use them without checking them again.
const ClanMetaData& Rules(const Call& call) {
    return call.Get<ClanMetaData>();
}

// The order of this list is the hierarchy: a role's index is its rank. RoleList may be
// dereferenced because ReadRules fills and walks it before the rules are provided.
const std::vector<ClanRoleInfo>& Roles(const Call& call) {
    return *Rules(call).RoleList;
}

/// 0 for the highest; a role that the title no longer has ranks lowest.
int RankOf(const Call& call, std::string_view roleID) {
    const auto& roles = Roles(call);
    const auto found = std::ranges::find(roles, roleID, &ClanRoleInfo::RoleID);
    // With the roles owner, officer and member listed in that order, owner gives 0 and member
    // gives 2. A stored role that is not listed gives 3, one past the end, so it compares as lower
    // than member.
    return found == roles.end() ? static_cast<int>(roles.size()) : static_cast<int>(found - roles.begin());
}

// Null for a role that is not listed. The pointer goes into the shared rules, so the caller does
// not own it.
const ClanRoleInfo* RoleNamed(const Call& call, std::string_view roleID) {
    const auto& roles = Roles(call);
    const auto found = std::ranges::find(roles, roleID, &ClanRoleInfo::RoleID);
    return found == roles.end() ? nullptr : &*found;
}

// Falls back to the id both when the role is unlisted and when it has no display name, so notices
// and member lists do not show a blank.
std::string RoleDisplayName(const Call& call, std::string_view roleID) {
    const ClanRoleInfo* role = RoleNamed(call, roleID);
    return role && !role->DisplayName.empty() ? role->DisplayName : std::string(roleID);
}

size_t CharacterCount(std::string_view text) {
    // UTF-8 continuation bytes have the form 10xxxxxx, so masking with 0xC0 gives 0x80 for them
    // and they are skipped. "Zoë" is four bytes, 5A 6F C3 AB; AB is skipped and the count is 3.
    // This counts code points, so a separate combining accent counts as one more.
    return std::ranges::count_if(text, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
}

/// The name as it is kept: trimmed, without invisible characters. Refuses one that is not allowed.
std::string RequireName(const Call& call, std::string_view requested) {
    // Trimmed before it is measured, so that spaces at the ends cannot make up the shortest
    // length: "  ab  " counts as 2 and is refused.
    std::string name(Trim(RequirePlainText(requested, "A clan's name")));
    const size_t length = CharacterCount(name);
    if (length < kShortestName || length > kLongestName)
        Refuse(ServiceCode::InvalidParams, ErrorCode::INVALID_INPUT,
               fmt::format("A clan's name has {} to {} letters", kShortestName, kLongestName));
    // Tested on the cleaned name, the one other players will see, and only where the title's rules
    // ask for it.
    if (Rules(call).DisplayNameProfanityCheck && ContainsProfanity(name))
        Refuse(ErrorCode::DISPLAY_NAME_NOT_AVAILABLE, "Please choose a kinder name");
    return name;
}

// Names are compared in folded form, so two spellings that fold alike count as the same name. A
// rename passes its own clan as `except`; otherwise a clan could not change just the spelling of
// its name. The UNIQUE constraint on `folded` backs this check.
void RequireNameFree(Call& call, const std::string& name, std::string_view except = {}) {
    const auto holder = call.db.One<std::string>("SELECT id FROM clans WHERE folded = ?", FoldedName(name));
    if (holder && *holder != except) Refuse(ErrorCode::DISPLAY_NAME_NOT_AVAILABLE, "That clan name is taken");
}

/// The description as it is kept, without invisible characters.
std::string RequireDescription(std::string_view requested) {
    // Unlike a name, a description is not trimmed and has no shortest length.
    std::string description = RequirePlainText(requested, "A description");
    if (CharacterCount(description) > kLongestDescription)
        Refuse(ServiceCode::InvalidParams, ErrorCode::INVALID_INPUT,
               fmt::format("A description has {} letters at most", kLongestDescription));
    return description;
}

// Checks one layer of an avatar: the id by its length and the colour by its sign. Whether the id
// names an existing picture is not looked at here.
void RequireLayer(const ColorAvatar& layer) {
    RequireAtMost(kLongestAvatarID, layer.AvatarID, "An avatar's id");
    if (layer.ColorID < 0) Refuse(ServiceCode::InvalidParams, ErrorCode::INVALID_INPUT, "A colour is 0 or more");
}

// Returns the very object it was given, so that UpdateAvatar can check and bind it in one
// expression. The result is a reference and lives no longer than the argument.
const ClanAvatarInfo& RequireAvatar(const ClanAvatarInfo& avatar) {
    RequireAtMost(kLongestAvatarID, avatar.SimpleIconID, "An avatar's id");
    for (const ColorAvatar* layer : {&avatar.ComplexBackground, &avatar.ComplexForeground, &avatar.ComplexEmblem})
        RequireLayer(*layer);
    return avatar;
}

// Judges a complete set of data, not a change to one. Callers must pass what would be stored, as
// the limit on the number of keys means nothing for a partial update.
void RequireCustomData(const TextMap<std::string>& data) {
    for (const auto& [key, value] : data) {
        if (key.empty()) Refuse(ServiceCode::InvalidParams, ErrorCode::INVALID_INPUT, "A data key is empty");
        RequireAtMost(kLongestCustomKey, key, "A data key");
        RequireAtMost(kLongestCustomValue, value, "A data value");
    }
    RequireAtMost(kMostCustomData, data, "The clan's data");
}

// An unknown clan gives an empty map, not a refusal; callers that must tell the two apart call
// RequireClan or RequireRight first.
TextMap<std::string> CustomDataOf(Call& call, std::string_view clanID) {
    return call.db.One<TextMap<std::string>>("SELECT data FROM clans WHERE id = ?", clanID)
        .value_or(TextMap<std::string>{});
}

// `who` opens the sentence shown to the player: "You are" for the caller, "They are" for someone
// else.
void RequireInNoClan(Call& call, std::string_view profile, std::string_view who) {
    if (Clans::MembershipOf(call, profile)) Refuse(ErrorCode::INVALID_INPUT, fmt::format("{} in a clan already", who));
}

void RequireRoom(Call& call, std::string_view clanID) {
    // Checked before the newcomer is added, hence >=. With a limit of 50, a clan of 49 takes one
    // more and a clan of 50 refuses. Admit does not check this itself, so whatever admits someone
    // to an existing clan must call this first.
    if (Clans::MemberCount(call, clanID) >= Rules(call).GetClanMemberCount())
        Refuse(ErrorCode::MAX_MEMBER_REACHED, "The clan is full");
}

ClanVisibility VisibilityOf(Call& call, std::string_view clanID) {
    // Dereferences the row unchecked: the clan must exist, so callers go through RequireClan
    // first.
    return static_cast<ClanVisibility>(*call.db.One<int>("SELECT visibility FROM clans WHERE id = ?", clanID));
}

// `wanted` is the title's switch for this kind of notice. The clan's id serves as the id of its
// chat, as it does in ReachesClanChat.
void Notice(Call& call, std::string_view clanID, bool wanted, std::string text) {
    if (wanted) Chats::PostNotice(call, clanID, std::move(text));
}

// A profile without a display name still needs a subject for the notice's sentence.
std::string NameFor(Call& call, std::string_view profile) {
    const std::string name = DisplayNameOf(call, profile);
    return name.empty() ? "A rider" : name;
}

// Erases the clan and what is stored under its id, without checking rights; that is up to the
// caller. The prize claim in clan_prizes stays on purpose of its key: it belongs to the creator,
// so founding another clan does not bring a second prize.
void Disband(Call& call, const std::string& clanID) {
    call.db.Execute("DELETE FROM clan_members WHERE clan = ?", clanID);
    call.db.Execute("DELETE FROM clan_invitations WHERE clan = ?", clanID);
    call.db.Execute("DELETE FROM clan_requests WHERE clan = ?", clanID);
    call.db.Execute("DELETE FROM clan_statistics WHERE clan = ?", clanID);
    // A clan owns goods and money under its own id, as a player does, so the inventory, the wallet
    // and the ledger entries are cleared by that id.
    Inventory(call, clanID).Erase();
    Wallet(call, clanID).Erase();
    call.db.Execute("DELETE FROM ledger WHERE owner = ?", clanID);
    Clans::EraseTasks(call, clanID);
    Chats::Erase(call, clanID);
    // Last, because members, invitations, requests and statistics reference this row without a
    // cascade. Where foreign keys are enforced, deleting it earlier would fail.
    call.db.Execute("DELETE FROM clans WHERE id = ?", clanID);
}

// A count query returns a row even when nothing matches, so the result can be dereferenced. Leave,
// ChangeRole and OnAccountDeleted use it to recognise a clan's last owner.
int AdminCount(Call& call, std::string_view clanID) {
    return *call.db.One<int>("SELECT count(*) FROM clan_members WHERE clan = ? AND role = ?", clanID,
                             ClanMetaData::AdminRoleID);
}

/// Takes `profile` out of the clan: the last member's leaving disbands it.
void Remove(Call& call, const std::string& clanID, const std::string& profile) {
    // The profile alone is enough, as it is the table's primary key and a player is in one clan at
    // most. Callers must already know that the player belongs to this clan.
    call.db.Execute("DELETE FROM clan_members WHERE profile = ?", profile);
    // Counted after the deletion, so 0 means that the leaver was the last. It returns here because
    // the chat that would carry the notice is gone with the clan.
    if (Clans::MemberCount(call, clanID) == 0) return Disband(call, clanID);
    Notice(call, clanID, Rules(call).SendLeaveMessage,
           fmt::format(fmt::runtime(ClanMetaData::LeftMessageTemplate), NameFor(call, profile)));
}

/// Refuses to change or remove someone who does not rank below the caller.
void RequireBelow(Call& call, const std::string& callerRole, const std::string& clanID, const std::string& other) {
    // Membership is checked first and against this very clan: a member of another clan has a role
    // too, and its rank would otherwise be compared as if it counted here.
    const std::optional<Clans::Membership> theirs = Clans::MembershipOf(call, other);
    if (!theirs || theirs->clanID != clanID)
        Refuse(ErrorCode::PROFILE_IS_NOT_MEMBER_OF_CLAN, "That player is not in the clan");
    // A smaller number is a higher rank, and equals are refused too. An officer of rank 1 may act
    // on a member of rank 2, but not on another officer, since 1 <= 1, nor on an owner of rank 0.
    if (RankOf(call, theirs->roleID) <= RankOf(call, callerRole))
        Refuse(ErrorCode::NOT_ENOUGH_RIGHTS, "You may only do that to members ranked below you");
}

// For a role that is not listed, the result carries the id as its display name too and leaves the
// last field unset.
ClanRoleInfo ShownRole(const Call& call, std::string_view roleID) {
    const ClanRoleInfo* role = RoleNamed(call, roleID);
    return role ? *role : ClanRoleInfo{std::string(roleID), std::string(roleID), std::nullopt};
}

// At the exact moment of expiry an entry is already dead. The queries in this file use the same
// strict `expires > now`; change both together, or an entry would be listed but not accepted, or
// the reverse.
bool Live(Date expires, const Call& call) {
    return expires > call.now;
}

FunctionGetClanEntityResult Find(Call& call, const FunctionIDRequest& request) {
    // The input is cleaned and folded much as a stored name was, so spaces around it or invisible
    // characters do not spoil the search. `folded` is unique, so one clan at most can match.
    const auto clanID = call.db.One<std::string>("SELECT id FROM clans WHERE folded = ?",
                                                 FoldedName(Trim(WithoutInvisibles(request.ID))));
    if (!clanID) Refuse(ErrorCode::CLAN_NOT_FOUND, "There is no clan of that name");
    return {Clans::Describe(call, *clanID, QuobClanConstraints::Full())};
}

FunctionGetClanEntityResult GetEntity(Call& call, const GetClanEntityRequest& request) {
    // Describe does not refuse an unknown clan but returns a nearly empty entity, so existence is
    // checked first.
    Clans::RequireClan(call, request.ClanID);
    return {Clans::Describe(call, request.ClanID, request.Constraints)};
}

FunctionGetClanEntityResult GetOfProfile(Call& call, const GetClanEntityRequest& request) {
    // The clan comes from the membership of call.profile; the request's ClanID is not read, only
    // its constraints.
    const std::optional<Clans::Membership> membership = Clans::MembershipOf(call, call.profile);
    if (!membership) Refuse(ErrorCode::PROFILE_IS_NOT_MEMBER_OF_CLAN, "That player is in no clan");
    return {Clans::Describe(call, membership->clanID, request.Constraints)};
}

FunctionGetClanFullInfoResult GetFullInfo(Call& call, const FunctionClanRequest& request) {
    Clans::RequireClan(call, request.ClanID);
    // Full constraints load the optional parts that are copied below. Level and custom data are
    // read separately because this result carries them in other types than the entity does.
    const ClanEntity entity = Clans::Describe(call, request.ClanID, QuobClanConstraints::Full());
    return {{.ClanID = request.ClanID,
             .ClanGroupID = request.ClanID,
             .DisplayName = entity.DisplayName,
             .Description = entity.Description,
             .MembersCount = entity.MembersCount,
             .LevelInfo = Clans::LevelOf(call, request.ClanID),
             .AvatarInfo = entity.Avatar.value_or(ClanAvatarInfo{}),
             .Visibility = entity.Visibility,
             .RolesList = Roles(call),
             .CustomData = CustomDataOf(call, request.ClanID)}};
}

FunctionInviteToClanResult Invite(Call& call, const FunctionIDRequest& request) {
    // The request names only the player invited; the clan is the one the caller belongs to, so
    // nobody can invite on behalf of another clan.
    const std::optional<Clans::Membership> mine = Clans::MembershipOf(call, call.profile);
    if (!mine) Refuse(ErrorCode::PROFILE_IS_NOT_MEMBER_OF_CLAN, "You are in no clan");
    Clans::RequireRight(call, mine->clanID, ClanRolePermission::SEND_INVITE);
    if (request.ID == call.profile || !ProfileExists(call, request.ID))
        Refuse(ErrorCode::INVALID_INPUT, "That is not another player");
    RequireInNoClan(call, request.ID, "They are");
    // A live invitation is not renewed, and an expired one does not stand in the way. Invitations
    // from other clans do not matter, as the key is the pair of clan and profile.
    const auto expires = call.db.One<Date>("SELECT expires FROM clan_invitations WHERE clan = ? AND profile = ?",
                                           mine->clanID, request.ID);
    if (expires && Live(*expires, call)) Refuse(ErrorCode::INVALID_INPUT, "They hold an invitation already");
    RequireRoom(call, mine->clanID);
    const Date until = call.now + kInvitationLifetime;
    // REPLACE, because an expired row may still hold the key (clan, profile) and a plain INSERT
    // would fail on it. An invitation from day 0 ends on day 7; sent again on day 8, its row is
    // overwritten to end on day 15.
    call.db.Execute("REPLACE INTO clan_invitations (clan, profile, expires) VALUES (?, ?, ?)", mine->clanID, request.ID,
                    until);
    // The role returned is the one that AcceptInvitation will grant.
    return {request.ID, std::string(ClanMetaData::MemberRoleID), until};
}

FunctionGetInvationsResult GetInvitations(Call& call, const FunctionGetInvationsRequest& request) {
    FunctionGetInvationsResult result;
    // Those that run out soonest come first. Expired rows can remain in the table, so the query
    // has to filter them out.
    for (auto& [clanID, expires] : call.db.All<std::string, Date>(
             "SELECT clan, expires FROM clan_invitations WHERE profile = ? AND expires > ? ORDER BY expires",
             call.profile, call.now))
        result.Invitations.push_back({clanID, expires, Clans::Describe(call, clanID, request.Constraints)});
    return result;
}

FunctionAcceptInvationResult AcceptInvitation(Call& call, const FunctionClanRequest& request) {
    Clans::RequireClan(call, request.ClanID);
    const auto expires = call.db.One<Date>("SELECT expires FROM clan_invitations WHERE clan = ? AND profile = ?",
                                           request.ClanID, call.profile);
    // Visibility is not looked at: an invitation lets a player into a by-request clan without a
    // request.
    if (!expires || !Live(*expires, call)) Refuse(ErrorCode::INVALID_INPUT, "You hold no invitation from that clan");
    RequireInNoClan(call, call.profile, "You are");
    // Checked again although Invite did so, since others may have joined in the meantime and an
    // invitation does not reserve a place.
    RequireRoom(call, request.ClanID);
    // Admit also deletes the invitation, together with the player's other invitations and
    // requests, so there is nothing to clean up here.
    Clans::Admit(call, request.ClanID, call.profile, ClanMetaData::MemberRoleID);
    return {request.ClanID, Clans::Describe(call, request.ClanID, QuobClanConstraints::Full())};
}

void DeclineInvitation(Call& call, const FunctionClanRequest& request) {
    // One statement both tests and deletes: no deleted row means that there was no live
    // invitation. An expired one is treated as none and is left in place.
    if (!call.db.Execute("DELETE FROM clan_invitations WHERE clan = ? AND profile = ? AND expires > ?", request.ClanID,
                         call.profile, call.now))
        Refuse(ErrorCode::INVALID_INPUT, "You hold no invitation from that clan");
}

FunctionAcceptInvationResult Join(Call& call, const FunctionClanRequest& request) {
    Clans::RequireClan(call, request.ClanID);
    RequireInNoClan(call, call.profile, "You are");
    // An explicit test for OPEN, so that another stored value counts as closed.
    if (VisibilityOf(call, request.ClanID) != ClanVisibility::OPEN)
        Refuse(ErrorCode::CLAN_IS_CLOSED, "That clan takes members by request");
    RequireRoom(call, request.ClanID);
    Clans::Admit(call, request.ClanID, call.profile, ClanMetaData::MemberRoleID);
    return {request.ClanID, Clans::Describe(call, request.ClanID, QuobClanConstraints::Full())};
}

// Asks to join a by-request clan. Room is not checked here but when the request is accepted, so a
// full clan can still gather requests. A player may have requests with several clans at once; the
// first to admit them clears the rest.
void SendRequest(Call& call, const FunctionClanRequest& request) {
    Clans::RequireClan(call, request.ClanID);
    RequireInNoClan(call, call.profile, "You are");
    if (VisibilityOf(call, request.ClanID) != ClanVisibility::BY_REQUEST)
        Refuse(ErrorCode::INVALID_INPUT, "That clan is open: join it");
    const auto expires = call.db.One<Date>("SELECT expires FROM clan_requests WHERE clan = ? AND profile = ?",
                                           request.ClanID, call.profile);
    if (expires && Live(*expires, call)) Refuse(ErrorCode::INVALID_INPUT, "You have asked that clan already");
    // REPLACE for the same reason as in Invite: an expired request may still occupy the key.
    call.db.Execute("REPLACE INTO clan_requests (clan, profile, expires) VALUES (?, ?, ?)", request.ClanID,
                    call.profile, call.now + kInvitationLifetime);
}

/// Only for those who may answer them, as accepting and declining are.
FunctionGetJoinRequestListResult GetRequests(Call& call, const FunctionGetClanProfilesRequest& request) {
    // RequireRight also proves that the caller is a member of the clan named in the request, so
    // one clan's officers cannot read another clan's requests.
    Clans::RequireRight(call, request.ClanID, ClanRolePermission::ACCEPT_JOIN_REQUEST);
    FunctionGetJoinRequestListResult result;
    for (auto& [profile, expires] : call.db.All<std::string, Date>(
             "SELECT profile, expires FROM clan_requests WHERE clan = ? AND expires > ? ORDER BY expires",
             request.ClanID, call.now))
        result.RequestList.push_back({profile, expires, DescribeProfile(call, profile, request.Constraints)});
    return result;
}

/// Takes the live request away, and returns whether there was one.
bool TakeRequest(Call& call, const FunctionAcceptJoinRequest& request) {
    // The expiry is part of the condition, so an expired request is neither accepted nor declined
    // but reported as not there.
    return call.db.Execute("DELETE FROM clan_requests WHERE clan = ? AND profile = ? AND expires > ?", request.ClanID,
                           request.ProfileIDToJoin, call.now) > 0;
}

FunctionAcceptJoinRequestResult AcceptRequest(Call& call, const FunctionAcceptJoinRequest& request) {
    Clans::RequireRight(call, request.ClanID, ClanRolePermission::ACCEPT_JOIN_REQUEST);
    if (!TakeRequest(call, request)) Refuse(ErrorCode::INVALID_INPUT, "That player has not asked to join");
    // Time has passed since the request was sent, so both conditions for joining are tested again
    // now. Admit relies on them, as it checks neither.
    RequireInNoClan(call, request.ProfileIDToJoin, "They are");
    RequireRoom(call, request.ClanID);
    Clans::Admit(call, request.ClanID, request.ProfileIDToJoin, ClanMetaData::MemberRoleID);
    return {DescribeProfile(call, request.ProfileIDToJoin, QuobProfileConstraints::Default())};
}

void DeclineRequest(Call& call, const FunctionAcceptJoinRequest& request) {
    Clans::RequireRight(call, request.ClanID, ClanRolePermission::ACCEPT_JOIN_REQUEST);
    if (!TakeRequest(call, request)) Refuse(ErrorCode::INVALID_INPUT, "That player has not asked to join");
}

void Leave(Call& call, const FunctionClanRequest& request) {
    const std::string role = Clans::RequireMember(call, request.ClanID);
    // The last owner may not leave others behind without one, but may leave an empty house. One
    // owner among five members is refused; an owner who is the sole member passes, and Remove then
    // disbands the clan.
    if (ClanMetaData::IsAdminRole(role) && AdminCount(call, request.ClanID) == 1 &&
        Clans::MemberCount(call, request.ClanID) > 1)
        Refuse(ErrorCode::INVALID_INPUT, "Make another member an owner before you leave");
    Remove(call, request.ClanID, call.profile);
}

void Kick(Call& call, const FunctionKickClanMemberRequest& request) {
    // RequireRight returns the caller's role, which RequireBelow needs for the comparison of
    // ranks.
    const std::string role = Clans::RequireRight(call, request.ClanID, ClanRolePermission::KICK_MEMBER);
    // RequireBelow would refuse this as well, as nobody ranks below themselves; the separate test
    // gives a message that helps.
    if (request.ProfileIDToKick == call.profile) Refuse(ErrorCode::INVALID_INPUT, "Leave the clan instead");
    RequireBelow(call, role, request.ClanID, request.ProfileIDToKick);
    Remove(call, request.ClanID, request.ProfileIDToKick);
}

FunctionChangeClanRoleResult ChangeRole(Call& call, const FunctionChangeRoleRequest& request) {
    const std::string role = Clans::RequireRight(call, request.ClanID, ClanRolePermission::CHANGE_ROLE);
    // Must come before the ranks are compared: an unknown role ranks lowest, so it would pass the
    // next test and be stored.
    if (!RoleNamed(call, request.NewRoleID)) Refuse(ErrorCode::INVALID_INPUT, "There is no such role");
    // A role equal to the caller's own may be granted, which is how an owner makes a second owner
    // and can then step down or leave.
    if (RankOf(call, request.NewRoleID) < RankOf(call, role))
        Refuse(ErrorCode::NOT_ENOUGH_RIGHTS, "You may not grant a role above your own");
    // Callers changing their own role skip RequireBelow, which would refuse them for equal rank.
    // The test above still keeps them from rising, so they can only keep their rank or go down.
    if (request.ProfileIDToChange == call.profile) {
        if (ClanMetaData::IsAdminRole(role) && request.NewRoleID != role && AdminCount(call, request.ClanID) == 1)
            Refuse(ErrorCode::INVALID_INPUT, "A clan keeps an owner: make another member one first");
    } else {
        RequireBelow(call, role, request.ClanID, request.ProfileIDToChange);
    }
    // The profile alone identifies the row; that it belongs to this clan was proved by
    // RequireRight for the caller and by RequireBelow for anyone else.
    call.db.Execute("UPDATE clan_members SET role = ? WHERE profile = ?", request.NewRoleID, request.ProfileIDToChange);
    Notice(call, request.ClanID, Rules(call).SendChangeRoleMessage,
           fmt::format(fmt::runtime(ClanMetaData::RoleMessageTemplate), NameFor(call, request.ProfileIDToChange),
                       RoleDisplayName(call, request.NewRoleID)));
    return {request.ProfileIDToChange, ShownRole(call, request.NewRoleID)};
}

void DisbandClan(Call& call, const FunctionClanRequest& request) {
    // Only the right is asked for; other members do not prevent disbanding, unlike leaving as the
    // last owner.
    Clans::RequireRight(call, request.ClanID, ClanRolePermission::DISBAND_CLAN);
    Disband(call, request.ClanID);
}

FunctionGetClanMembersResult GetMembers(Call& call, const FunctionGetClanProfilesRequest& request) {
    Clans::RequireClan(call, request.ClanID);
    FunctionGetClanMembersResult result{request.ClanID, Roles(call)};
    // Oldest members first. `rowid` settles ties between those who joined at the same moment, so
    // the order stays the same from call to call.
    for (auto& [profile, role] : call.db.All<std::string, std::string>(
             "SELECT profile, role FROM clan_members WHERE clan = ? ORDER BY joined, rowid", request.ClanID)) {
        // Taken before `role` is moved into the result below.
        std::string name = RoleDisplayName(call, role);
        result.Members.push_back(
            {profile, std::move(role), std::move(name), DescribeProfile(call, profile, request.Constraints)});
    }
    // A stable sort, so within a role the order of joining from the query survives. Owner A,
    // member B, officer C and member D, in order of joining, come out as A, C, B, D.
    std::ranges::stable_sort(result.Members, {}, [&](const ClanMember& member) { return RankOf(call, member.RoleID); });
    return result;
}

// The counts use the same conditions as GetInvitations and GetRequests, so a badge matches the
// length of the list it leads to.
FunctionGetClanBadgeResult GetBadge(Call& call) {
    FunctionGetClanBadgeResult badge;
    badge.InvationsCount = *call.db.One<int>("SELECT count(*) FROM clan_invitations WHERE profile = ? AND expires > ?",
                                             call.profile, call.now);
    // The requests count for those who may see and answer them.
    const std::optional<Clans::Membership> mine = Clans::MembershipOf(call, call.profile);
    if (mine && Rules(call).HasPermissionForAction(mine->roleID, ClanRolePermission::ACCEPT_JOIN_REQUEST))
        badge.RequestsCount = *call.db.One<int>("SELECT count(*) FROM clan_requests WHERE clan = ? AND expires > ?",
                                                mine->clanID, call.now);
    return badge;
}

void UpdateName(Call& call, const FunctionUpdateClanMetaDataRequest& request) {
    Clans::RequireRight(call, request.ClanID, ClanRolePermission::CHANGE_META_DATA);
    const std::string name = RequireName(call, request.DisplayName);
    RequireNameFree(call, name, request.ClanID);
    // Both columns must change together: Find and RequireNameFree go by `folded`, while players
    // are shown `name`.
    call.db.Execute("UPDATE clans SET name = ?, folded = ? WHERE id = ?", name, FoldedName(name), request.ClanID);
}

void UpdateDescription(Call& call, const FunctionUpdateClanMetaDataRequest& request) {
    Clans::RequireRight(call, request.ClanID, ClanRolePermission::CHANGE_META_DATA);
    call.db.Execute("UPDATE clans SET description = ? WHERE id = ?", RequireDescription(request.Description),
                    request.ClanID);
}

void UpdateVisibility(Call& call, const FunctionUpdateClanMetaDataRequest& request) {
    Clans::RequireRight(call, request.ClanID, ClanRolePermission::CHANGE_META_DATA);
    // The value comes from the request and may be a number outside the enumeration. Stored, it
    // would shut the clan to newcomers, as Join takes only OPEN and SendRequest only BY_REQUEST.
    if (request.Visibility != ClanVisibility::OPEN && request.Visibility != ClanVisibility::BY_REQUEST)
        Refuse(ServiceCode::InvalidParams, ErrorCode::INVALID_INPUT, "There is no such visibility");
    // Pending requests are left alone. AcceptRequest does not look at visibility, so they can
    // still be answered after the clan opens.
    call.db.Execute("UPDATE clans SET visibility = ? WHERE id = ?", static_cast<int>(request.Visibility),
                    request.ClanID);
}

void UpdateAvatar(Call& call, const FunctionUpdateClanMetaDataRequest& request) {
    Clans::RequireRight(call, request.ClanID, ClanRolePermission::CHANGE_META_DATA);
    // The avatar is replaced as a whole, so a request must carry the layers that stay the same as
    // well.
    call.db.Execute("UPDATE clans SET avatar = ? WHERE id = ?", RequireAvatar(request.AvatarInfo), request.ClanID);
}

/// Sets each key given; an empty value removes its key.
void UpdateCustomData(Call& call, const FunctionUpdateCustomDataRequest& request) {
    Clans::RequireRight(call, request.ClanID, ClanRolePermission::CHANGE_META_DATA);
    // Changes are merged into what is stored, so keys that the request does not name keep their
    // values.
    TextMap<std::string> data = CustomDataOf(call, request.ClanID);
    for (const auto& [key, value] : request.UpdateRequest) {
        if (value.empty()) {
            data.Remove(key);
        } else {
            data[key] = value;
        }
    }
    // Checked after merging, so removals make room for additions whatever their order. A clan with
    // 32 keys may drop one and add one in the same request, as 32 remain; adding one alone gives
    // 33 and is refused.
    RequireCustomData(data);
    call.db.Execute("UPDATE clans SET data = ? WHERE id = ?", data, request.ClanID);
}

FunctionCustomDataResult GetCustomData(Call& call, const FunctionClanRequest& request) {
    Clans::RequireClan(call, request.ClanID);
    return {request.ClanID, CustomDataOf(call, request.ClanID)};
}

/// A player whose account goes leaves as anyone would; a last owner hands the clan to the longest-standing member.
void OnAccountDeleted(Call& call) {
    const std::optional<Clans::Membership> mine = Clans::MembershipOf(call, call.profile);
    if (!mine) return;
    // Must be worked out before Remove, which deletes the role and the row that the count depends
    // on.
    const bool lastAdmin = ClanMetaData::IsAdminRole(mine->roleID) && AdminCount(call, mine->clanID) == 1;
    // First, so that the query below cannot choose the player who is going. The table's cascade
    // from profiles would delete the row as well, but would neither disband an empty clan nor pass
    // on ownership.
    Remove(call, mine->clanID, call.profile);
    if (!lastAdmin) return;
    // If Remove disbanded the clan, the inner query finds nobody and yields NULL, which equals no
    // profile, so nothing is updated.
    call.db.Execute(
        "UPDATE clan_members SET role = ?1 WHERE profile = (SELECT profile FROM clan_members WHERE clan = ?2 ORDER BY "
        "joined, rowid LIMIT 1)",
        ClanMetaData::AdminRoleID, mine->clanID);
}

// Loads the title's clan rules and checks them while the features are being added, so that a
// mistake in the data shows up then and not in some player's call.
ClanMetaData ReadRules(const Features& features) {
    ClanMetaData rules = features.Document<ClanMetaData>(kDataKey);
    // Called for its effect, like GetLevelTable below: RoleList and LevelTable are dereferenced
    // directly from here on, so both must be filled in first.
    rules.GetRoleList();
    ClanLevelTable& levels = rules.GetLevelTable();
    // The title may leave the event lists out altogether, but a partial set is refused, since it
    // would be unclear which level each list belongs to. Ten rows with no lists pass; ten rows
    // with nine lists throw.
    if (!levels.LevelEvents.empty() && levels.LevelEvents.size() != levels.Table.size())
        throw InputError("{} has {} level rows and {} lists of their events", kDataKey, levels.Table.size(),
                         levels.LevelEvents.size());
    // After this, LevelEvents has an entry at the index of each level row; where the title gave
    // none, the entries are empty.
    levels.LevelEvents.resize(levels.Table.size());
    CheckReward(features, levels.RegistrationPrize, kDataKey);
    CheckClanActions(levels.RegistrationEvents, kDataKey);
    for (const LevelDetail& row : levels.Table) CheckReward(features, row.Reward, kDataKey);
    for (const ClanEventContainer& events : levels.LevelEvents) CheckClanActions(events, kDataKey);
    std::set<std::string_view> ids;
    // Roles are looked up by id and the first match wins, so a second entry with the same id would
    // silently go unused. The set holds views into RoleList, which must not change while the set
    // is in use.
    for (const ClanRoleInfo& role : *rules.RoleList)
        if (!ids.insert(role.RoleID).second) throw InputError("{} lists the role '{}' twice", kDataKey, role.RoleID);
    // Create and Admit's callers assign these two by id without looking them up, so a title that
    // lacks either could not form a clan with valid roles.
    if (!ids.contains(ClanMetaData::AdminRoleID) || !ids.contains(ClanMetaData::MemberRoleID))
        throw InputError("{} needs the roles '{}' and '{}'", kDataKey, ClanMetaData::AdminRoleID,
                         ClanMetaData::MemberRoleID);
    return rules;
}

bool IsClanMember(Call& call) {
    return Clans::MembershipOf(call, call.profile).has_value();
}

// Three answers: nullopt when the id is no clan's, so the chat is not for this feature to judge;
// true for a member of that clan; false for anyone else.
std::optional<bool> ReachesClanChat(Call& call, std::string_view chatID) {
    if (!call.db.Any("SELECT 1 FROM clans WHERE id = ?", chatID)) return std::nullopt;
    const std::optional<Clans::Membership> mine = Clans::MembershipOf(call, call.profile);
    return mine && mine->clanID == chatID;
}

}  // namespace

namespace Clans {

// The single place where a member row is inserted. It checks nothing: the callers make sure that
// the clan exists, has room, and that the player is in no clan.
void Admit(Call& call, const std::string& clanID, const std::string& profile, std::string_view roleID) {
    // Pending invitations and requests are dropped for every clan, not just this one, so that no
    // other clan can accept a player who has found a place.
    call.db.Execute("DELETE FROM clan_invitations WHERE profile = ?", profile);
    call.db.Execute("DELETE FROM clan_requests WHERE profile = ?", profile);
    // A plain INSERT: should the player have a membership already, the primary key makes it fail
    // instead of moving them quietly to another clan.
    call.db.Execute("INSERT INTO clan_members (profile, clan, role, joined) VALUES (?, ?, ?, ?)", profile, clanID,
                    roleID, call.now);
    // The founder comes in as owner through Create, and there is nobody yet to tell about it.
    if (roleID != ClanMetaData::AdminRoleID)
        Notice(call, clanID, Rules(call).SendJoinMessage,
               fmt::format(fmt::runtime(ClanMetaData::JoinMessageTemplate), NameFor(call, profile)));
}

FunctionCreateClanResult Create(Call& call, const FunctionCreateClanRequest& request) {
    // The checks on the player and the request come before the first write, so a refused request
    // leaves no half-made clan.
    RequireInNoClan(call, call.profile, "You are");
    const std::string name = RequireName(call, request.DisplayName);
    RequireNameFree(call, name);
    const std::string description = RequireDescription(request.Description);
    RequireAvatar(request.AvatarInfo);
    RequireCustomData(request.CustomData);
    if (request.Visibility != ClanVisibility::OPEN && request.Visibility != ClanVisibility::BY_REQUEST)
        Refuse(ServiceCode::InvalidParams, ErrorCode::INVALID_INPUT, "There is no such visibility");

    const std::string clanID = NewId();
    // The clan's row goes in before Admit, as the member's row references it.
    call.db.Execute(
        "INSERT INTO clans (id, name, folded, description, visibility, avatar, data, created, creator) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
        clanID, name, FoldedName(name), description, static_cast<int>(request.Visibility), request.AvatarInfo,
        request.CustomData, call.now, call.profile);
    Clans::Admit(call, clanID, call.profile, ClanMetaData::AdminRoleID);

    const ClanLevelTable& levels = *Rules(call).LevelTable;
    // Runs for each new clan, unlike the prize below, which a player's clans bring once.
    Clans::RunActions(call, clanID, levels.RegistrationEvents);
    // The test for an empty prize comes first, so that founding a clan while the title offers none
    // does not use up the claim. INSERT OR IGNORE changes 1 row the first time and 0 afterwards,
    // which makes it both the check and the record.
    if (!levels.RegistrationPrize.IsEmpty() &&
        call.db.Execute("INSERT OR IGNORE INTO clan_prizes VALUES (?)", call.profile) > 0) {
        // The prize goes to the clan, not to its founder: the goods and the experience are
        // credited to the clan's id.
        GrantGoods(call, clanID, levels.RegistrationPrize);
        if (levels.RegistrationPrize.AddExpirience && levels.RegistrationPrize.ExpirienceValue > 0)
            Clans::AddExperience(call, clanID, levels.RegistrationPrize.ExpirienceValue);
    }
    return {clanID, clanID, Clans::Describe(call, clanID, QuobClanConstraints::Full())};
}

// The role is returned as stored, and may be one that the title no longer lists; RankOf and
// RoleDisplayName cope with that.
std::optional<Membership> MembershipOf(Call& call, std::string_view profile) {
    const auto row =
        call.db.One<std::string, std::string>("SELECT clan, role FROM clan_members WHERE profile = ?", profile);
    if (!row) return std::nullopt;
    return Membership{std::get<0>(*row), std::get<1>(*row)};
}

void RequireClan(Call& call, std::string_view clanID) {
    if (!Exists(call, clanID)) Refuse(ErrorCode::CLAN_NOT_FOUND, "There is no such clan");
}

bool Exists(Call& call, std::string_view clanID) {
    return call.db.Any("SELECT 1 FROM clans WHERE id = ?", clanID);
}

std::string RequireMember(Call& call, std::string_view clanID) {
    // Existence comes first, so that a wrong or disbanded clan is reported as not found and not as
    // one the caller is not in.
    RequireClan(call, clanID);
    const std::optional<Membership> mine = MembershipOf(call, call.profile);
    if (!mine || mine->clanID != clanID)
        Refuse(ErrorCode::PROFILE_IS_NOT_MEMBER_OF_CLAN, "You are not a member of that clan");
    return mine->roleID;
}

// The usual gate for actions within a clan: the clan exists, the caller belongs to it, and the
// role has the permission. It returns the role so that callers which compare ranks need not read
// it again.
std::string RequireRight(Call& call, std::string_view clanID, ClanRolePermission permission) {
    std::string role = RequireMember(call, clanID);
    if (!Rules(call).HasPermissionForAction(role, permission))
        Refuse(ErrorCode::NOT_ENOUGH_RIGHTS, "Your role in the clan may not do that");
    return role;
}

// Fills in the parts that the constraints ask for, which also saves the queries behind the others.
// The id and the name are set whenever the clan exists.
ClanEntity Describe(Call& call, std::string_view clanID, const QuobClanConstraints& constraints) {
    const auto row = call.db.One<std::string, std::string, int, ClanAvatarInfo>(
        "SELECT name, description, visibility, avatar FROM clans WHERE id = ?", clanID);
    ClanEntity entity{.ClanID = std::string(clanID)};
    // A missing clan gives an entity with just the id and no refusal, so handlers that take an id
    // from a request check it beforehand.
    if (!row) return entity;
    auto& [name, description, visibility, avatar] = *row;
    entity.DisplayName = std::move(name);
    if (constraints.LoadDescription) entity.Description = std::move(description);
    if (constraints.LoadMembersCount) entity.MembersCount = MemberCount(call, clanID);
    if (constraints.LoadVisibility) entity.Visibility = static_cast<ClanVisibility>(visibility);
    if (constraints.LoadAvatar) entity.Avatar = std::move(avatar);
    if (constraints.LoadLevel) {
        const LevelInfo level = LevelOf(call, clanID);
        entity.LevelInfo = EntityLevelInfo{level.CurrentExp, level.CurrentLevel};
    }
    if (constraints.LoadStatistics) {
        // Set even if the clan has no statistics, so that "asked for, but none" differs from "not
        // asked for".
        entity.Statistics = StatisticsInfo();
        for (auto& [statistic, value] : call.db.All<std::string, int>(
                 "SELECT name, value FROM clan_statistics WHERE clan = ? ORDER BY name", clanID))
            entity.Statistics->Statistics[statistic] = {value, 0};
    }
    if (constraints.LoadClanData) entity.ClanData = DataInfo{CustomDataOf(call, clanID)};
    return entity;
}

int MemberCount(Call& call, std::string_view clanID) {
    return *call.db.One<int>("SELECT count(*) FROM clan_members WHERE clan = ?", clanID);
}

// Longest-standing first, the same order that OnAccountDeleted uses to choose an heir.
std::vector<std::string> MemberIDs(Call& call, std::string_view clanID) {
    return call.db.All<std::string>("SELECT profile FROM clan_members WHERE clan = ? ORDER BY joined, rowid", clanID);
}

}  // namespace Clans

// Sets up the tables, provides the rules and the hooks for other features, and registers the
// calls. The rules are provided here before any handler can ask for them through Rules.
void AddClans(Features& features) {
    // The primary key on `profile` in clan_members is what holds a player to one clan. That table
    // alone with clans' members keeps its rowid, because the queries order by it to settle ties in
    // `joined`; making it WITHOUT ROWID like the others would break them.
    features.Migrate("clans", {R"(
        CREATE TABLE clans (
            id TEXT PRIMARY KEY,
            name TEXT NOT NULL,
            folded TEXT NOT NULL UNIQUE,
            description TEXT NOT NULL,
            visibility INTEGER NOT NULL,
            avatar TEXT NOT NULL,
            data TEXT NOT NULL,
            created INTEGER NOT NULL,
            creator TEXT NOT NULL
        ) WITHOUT ROWID;
        CREATE TABLE clan_members (
            profile TEXT PRIMARY KEY REFERENCES profiles ON DELETE CASCADE,
            clan TEXT NOT NULL REFERENCES clans,
            role TEXT NOT NULL,
            joined INTEGER NOT NULL
        );
        CREATE INDEX clan_members_by_clan ON clan_members (clan, joined);
        CREATE TABLE clan_invitations (
            clan TEXT NOT NULL REFERENCES clans,
            profile TEXT NOT NULL REFERENCES profiles ON DELETE CASCADE,
            expires INTEGER NOT NULL,
            PRIMARY KEY (clan, profile)
        ) WITHOUT ROWID;
        CREATE INDEX clan_invitations_by_profile ON clan_invitations (profile);
        CREATE TABLE clan_requests (
            clan TEXT NOT NULL REFERENCES clans,
            profile TEXT NOT NULL REFERENCES profiles ON DELETE CASCADE,
            expires INTEGER NOT NULL,
            PRIMARY KEY (clan, profile)
        ) WITHOUT ROWID;
        CREATE INDEX clan_requests_by_profile ON clan_requests (profile);
        CREATE TABLE clan_prizes (creator TEXT PRIMARY KEY) WITHOUT ROWID;
        CREATE TABLE clan_statistics (
            clan TEXT NOT NULL REFERENCES clans,
            name TEXT NOT NULL,
            value INTEGER NOT NULL,
            PRIMARY KEY (clan, name)
        ) WITHOUT ROWID)"});
    // Read once from the title data, where designers keep it.
    features.Provide(ReadRules(features));
    // The functions named by clan events may belong to features added later than this one, so they
    // are checked once the whole set is assembled. ReadRules has already checked what does not
    // depend on that.
    features.OnAssembled([](const Features& all) {
        // Read, the rules always hold a table.
        const ClanLevelTable& levels = *all.Get<ClanMetaData>().LevelTable;
        CheckClanFunctions(all, levels.RegistrationEvents, kDataKey);
        for (const ClanEventContainer& events : levels.LevelEvents) CheckClanFunctions(all, events, kDataKey);
    });
    // These hooks let other features ask about membership and chat access without reading the clan
    // tables themselves.
    features.Provide(ClanMembership{IsClanMember});
    features.Provide(Chats::ClanChats{ReachesClanChat});
    features.OnAccountDeleted(OnAccountDeleted);

    // The Right given here does not cover roles within a clan. Handlers that need one call
    // RequireRight themselves, so a new call that changes a clan must do so too.
    features.Write(ServerFunctions::CreateClanMethod, Right::Owner, Clans::Create);
    features.Read(ServerFunctions::FindClanMethod, Right::Player, Find);
    features.Read(ServerFunctions::GetClanEntityMethod, Right::Player, GetEntity);
    features.Read(ServerFunctions::GetClanOfProfileMethod, Right::Player, GetOfProfile);
    features.Read(ServerFunctions::GetClanFullInformationMethod, Right::Player, GetFullInfo);
    features.Read(ServerFunctions::GetClanMembersMethod, Right::Player, GetMembers);
    features.Read(ServerFunctions::GetClanCustomDataMethod, Right::Player, GetCustomData);
    features.Read(ServerFunctions::GetClanJoinRequestListMethod, Right::Owner, GetRequests);
    features.Read(ServerFunctions::GetProfileInvationsMethod, Right::Owner, GetInvitations);
    features.Read(ServerFunctions::GetClanBadgeMethod, Right::Owner, GetBadge);
    features.Write(ServerFunctions::InviteToClanMethod, Right::Owner, Invite);
    features.Write(ServerFunctions::AcceptClanInvationMethod, Right::Owner, AcceptInvitation);
    features.Write(ServerFunctions::DeclineClanInvationMethod, Right::Owner, DeclineInvitation);
    features.Write(ServerFunctions::JoinToClanMethod, Right::Owner, Join);
    features.Write(ServerFunctions::SendClanJoinRequestMethod, Right::Owner, SendRequest);
    features.Write(ServerFunctions::AcceptClanJoinRequestMethod, Right::Owner, AcceptRequest);
    features.Write(ServerFunctions::DeclineClanJoinRequestMethod, Right::Owner, DeclineRequest);
    features.Write(ServerFunctions::LeaveClanMethod, Right::Owner, Leave);
    features.Write(ServerFunctions::KickClanMemberMethod, Right::Owner, Kick);
    features.Write(ServerFunctions::ChangeClanMemberRoleMethod, Right::Owner, ChangeRole);
    features.Write(ServerFunctions::DisbandClanMethod, Right::Owner, DisbandClan);
    features.Write(ServerFunctions::UpdateClanDisplayNameMethod, Right::Owner, UpdateName);
    features.Write(ServerFunctions::UpdateClanDescriptionMethod, Right::Owner, UpdateDescription);
    features.Write(ServerFunctions::UpdateClanVisibilityMethod, Right::Owner, UpdateVisibility);
    features.Write(ServerFunctions::UpdateClanAvatarMethod, Right::Owner, UpdateAvatar);
    features.Write(ServerFunctions::UpdateClanCustomDataMethod, Right::Owner, UpdateCustomData);
}

}  // namespace vq::server
