/*
 * Checks the fields, asks for a new account and, after a success popup, moves to the login form.
 * The loading popup goes up only once the checks pass, and the answer takes it down before
 * anything else.
 */
#include "game/accounts/forms/registration_form.h"

#include "game/accounts/accounts_prefabs.h"
#include "game/accounts/auth/quob_auth_module.h"
#include "game/backend/core/config/common_prefabs.h"
#include "game/backend/ui/window_request.h"

namespace vq {

void RegistrationForm::OnRegister() {
    if (!ValidInputs()) return;
    PopupViewer::ShowLoadingPopup();
    // Taken late too, since the loading popup must come down.
    QuobModule::Get<IAuth>().RegisterWithMailAndPassword(
        {.Mail = MailInput->GetText(),
         .Password = PasswordInput->GetText(),
         .DisplayName = DisplayNameInput->GetText()},
        Ask(this, &RegistrationForm::OnRegistrationComplete, LateAnswer::Take, OnFailure::Handle));
}

bool RegistrationForm::ValidInputs() const {
    // Emptiness is checked first, so two blank passwords count as unfilled and not as a match, and
    // only one popup appears.
    if (!RequireFilled({MailInput, PasswordInput, PasswordRepeatInput, DisplayNameInput})) return false;
    if (PasswordInput->GetText() == PasswordRepeatInput->GetText()) return true;
    PopupViewer::ShowSimplePopup({.Title = "Error", .Body = "Passwords are not the same"});
    return false;
}

void RegistrationForm::OnRegistrationComplete(const BaseAuthResult& result) {
    PopupViewer::HideLoadingPopup();
    // On failure the form stays open with its text, so the player can correct it.
    if (!result.IsSuccess) return PopupViewer::ShowFabError(result.Error);
    PopupViewer::ShowSimplePopup(
        {"Registration Complete", "You are registered successfully", {this, &RegistrationForm::ShowLogin}});
}

void RegistrationForm::ShowLogin() {
    SwitchTo(QuobScriptable::Get<AuthPrefabs>().LoginForm);
}

}  // namespace vq
