#include "base/log.h"
#include "game/accounts/auth/fab_auth.h"
#include "game/accounts/auth/login_receivers.h"
#include "game/accounts/auth/quob_auth_module.h"
#include "game/accounts/auth_data.h"
#include "game/accounts/profile/quob_profile_module.h"
#include "game/backend/core/quob_title_data_module.h"

namespace vq {

void QuobAuthModule::LoginPostProcess(const QuobLoginResult& result, const CompletedLogin& completed) {
    using Step = LoginReceivers::Step;
    // What was asked before this login is no answer to it.
    NewLoginGeneration();
    // A module subscribes to the login when it is made, so this is also the order in which they fill their caches.
    const FunctionPostLoginResult& payload = completed.postLogin;
    auto& profile = Get<QuobProfileModule>();
    LoginReceivers::Run(Step::Bind, result, payload);
    auto& titleData = Get<QuobTitleDataModule>();

    LoginReceivers::Run(Step::MetaData, result, payload);
    if (Settings().PreloadLevelData) profile.ParseLevelData(payload.PlayerLevelInfo);
    if (Settings().PreloadAccountInfo) profile.ParseAvatarID(payload.AvatarID);
    if (Settings().PreloadTitleData) titleData.ParseData(result.Result.InfoResultPayload.TitleData);
    profile.ParseClanInfo(payload.ClanID, payload.ClanEntity);
    LoginReceivers::Run(Step::Clan, result, payload);
    LoginReceivers::Run(Step::Chat, result, payload);

    try {
        if (result.Credential) Credential::Save(*result.Credential);
    } catch (const InputError& error) {
        Log::Error("{}", error.what());
    }
    OnLoginEvent.Raise(result);
}

}  // namespace vq
