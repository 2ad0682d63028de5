/*
 * Sends one of three kinds of login and handles their answers in a single place. Each raises the
 * loading popup before it asks, and `OnUserLogined` takes it down, whether the login worked or
 * not. Registration and recovery are other windows that replace this one.
 */
#include "game/accounts/forms/login_form.h"

#include "base/log.h"
#include "game/accounts/accounts_prefabs.h"
#include "game/accounts/auth/quob_auth_module.h"
#include "game/backend/core/config/common_prefabs.h"
#include "game/backend/ui/window_request.h"

namespace vq {

void LoginForm::OnSceneStart() {
    MailInput->SetText(TestMail);
    PasswordInput->SetText(TestPassword);
}

void LoginForm::OnLoginWithMail() {
    if (!RequireFilled({MailInput, PasswordInput})) return;
    PopupViewer::ShowLoadingPopup();
    QuobModule::Get<IAuth>().LoginWithMailAndPassword({MailInput->GetText(), PasswordInput->GetText()}, Answered());
}

void LoginForm::OnLoginWithdeviceID() {
    PopupViewer::ShowLoadingPopup();
    QuobModule::Get<IAuth>().LoginWithDevice(Answered());
}

void LoginForm::OnLoginWithCustomID() {
    // Stops silently, unlike the mail login, whose check shows a popup.
    if (CustomIDInput->GetText().empty()) return;
    PopupViewer::ShowLoadingPopup();
    QuobModule::Get<IAuth>().LoginWithCustomID(CustomIDInput->GetText(), Answered());
}

void LoginForm::OnRegistration() {
    SwitchTo(QuobScriptable::Get<AuthPrefabs>().RegisterForm);
}

void LoginForm::OnFogotPassword() {
    SwitchTo(QuobScriptable::Get<AuthPrefabs>().RecoveryForm);
}

Callback<const QuobLoginResult&> LoginForm::Answered() {
    // The loading popup that a login raises must come down, so the answer is taken whatever the form shows by then.
    return Ask(this, &LoginForm::OnUserLogined, LateAnswer::Take, OnFailure::Handle);
}

void LoginForm::OnUserLogined(const QuobLoginResult& result) {
    PopupViewer::HideLoadingPopup();
    if (!result.IsSuccess) {
        Log::Error("login error");
        return PopupViewer::ShowFabError(result.Error);
    }
    Log::Error("logged");
    // Hiding comes before the event, so handlers find the form closed and its mail and password
    // fields emptied. A failed login has returned above, which leaves the form and its text in
    // place.
    HideWindow();
    OnLogined.Raise(result);
}

}  // namespace vq
