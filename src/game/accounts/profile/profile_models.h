/*
 * Holds the requests and results that profile operations exchange with their callers. Results
 * build on QuobBaseResult and come in two shapes: some also inherit the server's answer, so that
 * it can be handed on whole, and the others have fields that the module fills from it.
 */
#pragma once

#include "game/backend/core/quob_result.h"
#include "protocol/accounts/account.h"
#include "protocol/accounts/avatars.h"
#include "protocol/accounts/bans.h"
#include "protocol/accounts/levels.h"
#include "protocol/accounts/profile_data.h"
#include "protocol/accounts/profile_entity.h"

namespace vq {

// Starts with nothing linked. LinksOf sets all four flags at once, while a notice of a changed
// account sets one.
struct AccountLinkedInfo {
    bool FacebookLinked = false;
    bool AppleLinked = false;
    bool GoogleLinked = false;  ///< The account sign-in service; the games service does not count.
    bool SteamLinked = false;
};

struct QuobGetProfileRequest : QuobBaseRequest {
    QuobProfileConstraints Constraints;
};

// Has no base request, since the list names the profiles.
struct QuobGetProfilesRequest {
    std::vector<std::string> ProfilesIDs;
    QuobProfileConstraints Constraints;
};

// The player to ban is ProfileIDToBan; BanProfile does not read the base request's own ProfileID.
struct QuobBanProfileRequest : QuobBaseRequest {
    std::string ProfileIDToBan;
    std::string Reason;
    uint32_t BanHours = 0;
};

// These hand on the server's answer as it is.
struct QuobGetProfileResult : QuobBaseResult, ProfileEntity {};
struct QuobGetProfilesResult : QuobBaseResult, FunctionProfilesResult {};
struct QuobGetProfileDataResult : QuobBaseResult, GetUserDataResult {};
struct QuobBanListResult : QuobBaseResult, FunctionBanResult {};
struct QuobPurchaseAvatarResult : QuobBaseResult, FunctionPurchaseAvatarResult {};
struct QuobGrantAvatarResult : QuobBaseResult, FunctionGrantAvatarResult {};

struct QuobUpdateDisplayNameResult : QuobBaseResult {
    std::string DisplayName;
};

struct QuobGetAccountInfoResult : QuobBaseResult {
    std::string DisplayName;
    std::string AvatarUrl;
    UserAccountInfo RawAccountInfo;
};

struct QuobGetAccountLinkedInfoResult : QuobBaseResult {
    AccountLinkedInfo Info;
};

struct QuobLevelDataResult : QuobBaseResult {
    // The qualified type is needed because the member has the same name.
    vq::LevelInfo LevelInfo;
    // Adding experience sets this and the reward; a plain level read leaves them at false and
    // empty.
    bool IsNewLevel = false;
    std::optional<GrantRewardResult> NewLevelReward;
};

struct QuobGetLevelTableResult : QuobBaseResult {
    LevelTable Table;
};

struct QuobUpdateAvatarUrlResult : QuobBaseResult {
    std::string Url;
};

struct QuobUpdateAvatarIDResult : QuobBaseResult {
    std::string AvatarID;
    AvatarsTableWithStates UpdatedStates;
};

struct QuobGetProfileAvatarIDResult : QuobBaseResult {
    std::string AvatarID;
};

struct QuobGetProfileAvatarTableResult : QuobBaseResult {
    AvatarsTable Table;
};

struct QuobGetProfileAvatarTableWithStatesResult : QuobBaseResult {
    AvatarsTableWithStates TableWithStates;
};

struct QuobBanProfileResult : QuobBaseResult {
    BanDetail BanInfo;
};

}  // namespace vq
