/*
 * Gathers what a game needs right after login into one server call. The request says which parts
 * to preload, how a new player is recognised and whether to give one a name. The answer brings
 * profile, level, catalogue, chat and clan data together.
 */
#pragma once

#include "protocol/accounts/levels.h"
#include "protocol/accounts/login_options.h"
#include "protocol/community/clan_entity.h"
#include "protocol/community/profile_chat_data.h"
#include "protocol/economy/catalog.h"
#include "protocol/server_call.h"

namespace vq {

struct FunctionPostLoginRequest : FunctionBaseRequest {
    bool NewlyCreated = false;
    bool AuthGenerateName = false;  ///< Give a new player a name: `RandomNamePrefix` and digits.
    bool PreloadPlayerLevel = false;
    bool PreloadAccountData = false;
    bool PreloadClan = false;
    std::string RandomNamePrefix;
    // Left at `{}`, this and `LoadItems` are the first enumerators, `BACKEND_PROPERTY` and
    // `SINGLE_CALL`.
    NewlyCreatedCheck NewPlayerChecker{};
    LoadCatalogItems LoadItems{};
    RECORD(FunctionPostLoginRequest, NewlyCreated, AuthGenerateName, PreloadPlayerLevel, PreloadAccountData,
           PreloadClan, RandomNamePrefix, NewPlayerChecker, LoadItems);
};

struct FunctionPostLoginResult : FunctionGetItemsMetaData {
    std::string ProfileID;
    std::string DisplayName;
    std::string AvatarID;
    std::string ClanID;
    std::string ClanRoleID;
    LevelInfo PlayerLevelInfo;
    CatalogListing ItemsResult;
    TextMap<std::string> CategoriesResult;
    // `vq::` is needed because the member takes the type's own name, as `ClanEntity` does below.
    // Both may be absent, so check them before use.
    std::optional<vq::ProfileChatData> ProfileChatData;
    std::optional<vq::ClanEntity> ClanEntity;
    bool OverridedNewPlayerValue = false;  ///< The server's verdict on whether the player is new.
    RECORD(FunctionPostLoginResult, ProfileID, DisplayName, AvatarID, ClanID, ClanRoleID, PlayerLevelInfo, ItemsResult,
           CategoriesResult, ProfileChatData, ClanEntity, OverridedNewPlayerValue);
};

}  // namespace vq

namespace vq::ServerFunctions {

inline constexpr ServerCall<FunctionPostLoginRequest, FunctionPostLoginResult> PostAuthMethod{"GetPostAuthData"};

}  // namespace vq::ServerFunctions
