/*
 * Starts a login whose callback logs a failure or names a nameless profile, then settles the cloud
 * client before returning.
 */
#include "app/quick_sign_in.h"

#include "base/log.h"
#include "game/accounts/auth/quob_auth_module.h"
#include "game/accounts/profile/quob_profile_module.h"
#include "services/cloud/cloud_client.h"
#include "services/device/desktop/desktop_sign_in.h"

namespace vq {

void QuickSignIn() {
    QuobModule::Get<IAuth>().LoginWithGoolge(DesktopAccountSignIn::AuthCode(), [](const QuobLoginResult& login) {
        if (!login.IsSuccess) return Log::Warning("Not signed in: {}", login.Error->Message);
        auto& profile = QuobModule::Get<IProfile>();
        // An existing name is kept. The ID ab12cd34 would give "Rider ab12cd"; a shorter ID is
        // used whole.
        if (profile.DisplayName().empty()) profile.UpdateDisplayName("Rider " + login.ProfileID.substr(0, 6));
    });
    CloudClient::Current().Settle();
}

}  // namespace vq
