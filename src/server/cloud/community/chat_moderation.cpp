/*
 * Keeps each player's chat standing, the moderator flag and the bans, as one JSON value in their
 * profile data, and changes it by reading the whole value, altering it and writing it back.
 * Operators list and appoint moderators, by id or by name. A moderator's ban passes the checks of
 * BanInChat and ends in Chats::Ban, which the automatic ban of the message code also uses. That
 * shared step saves the ban and then, if the title wants it, posts a notice in the chat.
 */
#include "server/cloud/accounts/display_names.h"
#include "server/cloud/accounts/profile_data.h"
#include "server/cloud/accounts/profiles.h"
#include "server/cloud/community/chats.h"
#include "server/cloud/feature.h"
#include "server/cloud/plain_text.h"

namespace vq::server {
namespace {

constexpr std::string_view kStandingKey = "QuobProfileChatData";
constexpr int kMostBanHours = 8760;
constexpr size_t kMaxReasonBytes = 256;

std::string RequireNamed(Call& call, std::string_view idOrName) {
    // A player could take another's id for a name, so the id goes first.
    return ProfileExists(call, idOrName) ? std::string(idOrName) : ProfileNamed(call, idOrName);
}

FunctionModeratorListResult Moderators(Call& call) {
    FunctionModeratorListResult result;
    // A flag of false extracts as 0 and a missing one as NULL, so a dismissed moderator whose
    // record remains is not listed.
    for (const std::string& profile : call.db.All<std::string>(
             "SELECT profile FROM profile_data WHERE key = ? AND json_extract(value, '$.IsModerator') ORDER BY profile",
             kStandingKey)) {
        const ChatMember member = Chats::MemberOf(call, profile);
        result.Moderators.push_back({.ProfileID = profile, .DisplayName = member.DisplayName, .Avatar = member.Avatar});
    }
    return result;
}

void SetModerator(Call& call, std::string_view idOrName, bool isModerator) {
    const std::string profile = RequireNamed(call, idOrName);
    // The record also holds the player's bans, so it is loaded first; saving a fresh one would
    // drop them.
    ProfileChatData standing = Chats::StandingOf(call, profile);
    standing.IsModerator = isModerator;
    Chats::SaveStanding(call, profile, standing);
}

FunctionModeratorListResult AddModerator(Call& call, const FunctionModifyModeratorRequest& request) {
    SetModerator(call, request.Nickname, true);
    return Moderators(call);
}

FunctionModeratorListResult RemoveModerator(Call& call, const FunctionModifyModeratorRequest& request) {
    SetModerator(call, request.Nickname, false);
    return Moderators(call);
}

ChatBanDetail BanInChat(Call& call, const ChatBanRequest& request) {
    // The function is open to Right::Owner, so this test is what limits it to moderators.
    if (!Chats::StandingOf(call, call.profile).IsModerator)
        Refuse(ServiceCode::NotAuthorized, ErrorCode::NOT_ENOUGH_RIGHTS, "Only a moderator may ban");
    if (request.ProfileIDForBan == call.profile) Refuse(ErrorCode::INVALID_INPUT, "You cannot ban yourself");
    // The upper bound of 8760 hours is 365 days; 0 and 8761 are both refused.
    if (request.BanHours < 1 || request.BanHours > kMostBanHours)
        Refuse(ServiceCode::InvalidParams, ErrorCode::INVALID_INPUT,
               fmt::format("A ban lasts 1 to {} hours", kMostBanHours));
    if (!ProfileExists(call, request.ProfileIDForBan)) Refuse(ErrorCode::INVALID_INPUT, "There is no such player");
    RequireAtMost(kMaxReasonBytes, request.Reason, "The reason");
    // The chat reads the reason in the notice.
    std::string reason = RequirePlainText(request.Reason, "The reason");
    // The moderator must be able to reach the chat; for a private one, that makes them one of its two.
    Chats::RequireReachable(call, request.ChatID);
    // The template is the title's and is filled in the order moderator, banned player, hours,
    // reason. CheckConfig tries it with the same kinds of arguments when the chats are added, so
    // keep the two calls alike. This must also come before the reason is moved away below.
    const std::string notice = fmt::format(fmt::runtime(call.Get<ChatConfigData>().GetBanNotificationTemplate()),
                                           DisplayNameOf(call, call.profile),
                                           DisplayNameOf(call, request.ProfileIDForBan), request.BanHours, reason);
    return Chats::Ban(call, request.ProfileIDForBan, request.ChatID, call.now + std::chrono::hours(request.BanHours),
                      std::move(reason), notice);
}

}  // namespace

namespace Chats {

// A player with nothing stored gets a default record, so callers need no case for a missing one.
ProfileChatData StandingOf(Call& call, std::string_view profile) {
    const std::optional<std::string> stored = ReadProfileData(call, profile, kStandingKey);
    return stored ? FromJson<ProfileChatData>(Json::Parse(*stored)) : ProfileChatData{};
}

void SaveStanding(Call& call, std::string_view profile, const ProfileChatData& standing) {
    WriteProfileData(call, profile, kStandingKey, ToJson(standing).Text());
}

ChatBanDetail Ban(Call& call, const std::string& profile, const std::string& chatID, Date until, std::string reason,
                  std::string notice) {
    // The caller is recorded as the one who bans; in an automatic ban that is the banned author.
    ChatBanDetail ban{chatID, until, call.profile, std::move(reason)};
    ProfileChatData standing = StandingOf(call, profile);
    standing.AddBan(chatID, ban);
    SaveStanding(call, profile, standing);
    // The ban is already saved here, so it holds whether or not the title wants a notice.
    if (call.Get<ChatConfigData>().BanNotification) PostNotice(call, chatID, std::move(notice));
    return ban;
}

}  // namespace Chats

void AddChatModeration(Features& features) {
    features.Read(ServerFunctions::GetModeratorsListMethod, Right::Operator, Moderators);
    features.Write(ServerFunctions::AddToModeratorListMethod, Right::Operator, AddModerator);
    features.Write(ServerFunctions::RemoveFromModeratorListMethod, Right::Operator, RemoveModerator);
    features.Write(ServerFunctions::BanProfileInChatMethod, Right::Owner, BanInChat);
}

// Gives code outside this namespace the same change that the operator functions make, without
// building a moderator list.
void SetChatModerator(Call& call, std::string_view idOrName, bool isModerator) {
    SetModerator(call, idOrName, isModerator);
}

}  // namespace vq::server
