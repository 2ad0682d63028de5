/*
 * Asks for a recovery mail, confirms it in a popup, and leads back to the login form.
 */
#include "game/accounts/forms/recovery_form.h"

#include "game/accounts/accounts_prefabs.h"
#include "game/accounts/auth/quob_auth_module.h"
#include "game/backend/core/config/common_prefabs.h"
#include "game/backend/ui/texts/txt_handlers.h"
#include "game/backend/ui/window_request.h"

namespace vq {

void RecoveryForm::SendRecovery() {
    if (!RequireFilled({EmailField})) return;
    QuobModule::Get<IAuth>().SendPasswordRecovery(EmailField->GetText(), Ask(this, &RecoveryForm::OnRecoverySent));
}

void RecoveryForm::OnRecoverySent() {
    // The message is built now, while the field still holds the address; `Clear` is only handed to
    // the popup as its callback.
    PopupViewer::ShowSimplePopup(
        {"Success", AuthTXTHandler::GetRecoveryMessage(EmailField->GetText()), {this, &RecoveryForm::Clear}});
}

void RecoveryForm::ReturnToLogin() {
    SwitchTo(QuobScriptable::Get<AuthPrefabs>().LoginForm);
}

}  // namespace vq
