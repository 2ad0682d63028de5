#include "game/accounts/forms/recovery_form.h"

#include "game/accounts/auth/quob_auth_module.h"
#include "game/backend/core/config/common_prefabs.h"
#include "game/backend/ui/popup_viewer.h"
#include "game/backend/ui/texts/txt_handlers.h"

namespace vq {

void RecoveryForm::SendRecovery() {
    if (!RequireFilled({EmailField})) return;
    QuobModule::Get<IAuth>().SendPasswordRecovery(EmailField->GetText(), {this, &RecoveryForm::OnRecoverySent});
}

void RecoveryForm::OnRecoverySent(const QuobBaseResult& result) {
    if (!result.IsSuccess) return PopupViewer::ShowFabError(result.Error);
    PopupViewer::ShowSimplePopup(
        {"Success", AuthTXTHandler::GetRecoveryMessage(EmailField->GetText()), {this, &RecoveryForm::Clear}});
}

void RecoveryForm::ReturnToLogin() {
    SwitchTo(QuobScriptable::Get<AuthPrefabs>().LoginForm);
}

}  // namespace vq
