#pragma once

#include "game/accounts/forms/form.h"

namespace vq {

struct BaseAuthResult;

/// Makes an e-mail account, which the player then logs in to on the login form.
class RegistrationForm : public Form {
public:
    Ref<InputField> MailInput, PasswordInput, PasswordRepeatInput, DisplayNameInput;
    COMPONENT(RegistrationForm, MailInput, PasswordInput, PasswordRepeatInput, DisplayNameInput);

    void OnRegister();
    void ShowLogin();
    OPERATIONS(OnRegister, ShowLogin);

    void Clear() override { Empty({MailInput, PasswordInput, PasswordRepeatInput, DisplayNameInput}); }

private:
    bool ValidInputs() const;
    void OnRegistrationComplete(const BaseAuthResult& result);
};

}  // namespace vq
