#pragma once

#include "game/backend/core/config/quob_scriptable.h"
#include "protocol/accounts/login_options.h"

namespace vq {

enum class DeviceIdDataProvider { SYSTEM_UNIQUE_ID, BACKEND_DEVICE_ID };

/// How logins go, and which caches they fill.
struct AuthData : QuobScriptable {
    static constexpr std::string_view ResourcePath = "Scriptable/Core/AuthData";

    bool PreloadAccountInfo = false;
    bool PreloadLevelData = false;
    bool PreloadCurrency = false;
    bool PreloadStatistics = false;
    bool PreloadInventory = false;
    bool PreloadUserData = false;
    bool PreloadTitleData = false;
    bool PreloadClan = false;
    LoadCatalogItems LoadItemsType{};
    bool AutoGenerateRandomNickname = false;
    std::string RandomNamePrefix;
    bool AutoLogin = false;  ///< Whether each login saves what it takes to repeat it.
    bool DisplayNameProfanityCheck = false;
    DeviceIdDataProvider DeviceIdProvider{};
    NewlyCreatedCheck NewPlayerCheckSolution{};
    RECORD(AuthData, PreloadAccountInfo, PreloadLevelData, PreloadCurrency, PreloadStatistics, PreloadInventory,
           PreloadUserData, PreloadTitleData, PreloadClan, LoadItemsType, AutoGenerateRandomNickname, RandomNamePrefix,
           AutoLogin, DisplayNameProfanityCheck, DeviceIdProvider, NewPlayerCheckSolution);
};

}  // namespace vq
