// The login hands its payload to the feature modules, so this file alone in its folder knows those above it.

#include "base/log.h"
#include "game/accounts/auth/fab_auth.h"
#include "game/accounts/auth/quob_auth_module.h"
#include "game/accounts/profile/quob_profile_module.h"
#include "game/backend/core/config/auth_data.h"
#include "game/backend/core/quob_title_data_module.h"
#include "game/community/chat/quob_chat_module.h"
#include "game/community/clans/quob_clan_module.h"
#include "game/economy/currency/quob_currency_module.h"
#include "game/economy/inventory/quob_inventory_module.h"
#include "game/economy/items/quob_items_module.h"

namespace vq {

void QuobAuthModule::LoginPostProcess(const QuobLoginResult& result, const CompletedLogin& completed) {
    // A module subscribes to the login when it is made, so this is also the order in which they fill their caches.
    auto& profile = Get<QuobProfileModule>();
    Get<QuobCurrencyModule>().Bind();
    auto& items = Get<QuobItemsModule>();
    Get<QuobInventoryModule>().Bind();
    auto& titleData = Get<QuobTitleDataModule>();

    const FunctionPostLoginResult& payload = completed.postLogin;
    items.ParseMetaData(payload);
    if (settings_->PreloadLevelData) profile.ParseLevelData(payload.PlayerLevelInfo);
    if (settings_->PreloadAccountInfo) profile.ParseAvatarID(payload.AvatarID);
    if (settings_->PreloadTitleData) titleData.ParseData(result.Result.InfoResultPayload.TitleData);
    profile.ParseClanInfo(payload.ClanID, payload.ClanEntity);
    Get<QuobClanModule>().ParseClanInfo(payload.ClanID, payload.ClanRoleID, payload.ClanEntity);
    Get<QuobChatModule>().ProfileChatData = payload.ProfileChatData;

    try {
        if (result.Credential) Credential::Save(*result.Credential);
    } catch (const InputError& error) {
        Log::Error("{}", error.what());
    }
    OnLoginEvent.Raise(result);
}

}  // namespace vq
