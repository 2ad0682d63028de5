#pragma once

#include "game/accounts/forms/form.h"

namespace vq {

struct QuobLoginResult;

/// Logs in by e-mail address, as this device, or by a custom id.
class LoginForm : public Form {
public:
    Ref<InputField> MailInput, PasswordInput, CustomIDInput;
    /// A developer's account, filled in when the form first opens.
    std::string TestMail, TestPassword;
    COMPONENT(LoginForm, MailInput, PasswordInput, CustomIDInput, TestMail, TestPassword);

    /// After a successful login, when the form is already hidden.
    Event<const QuobLoginResult&> OnLogined;
    bool IsSubscribeToLogin() const { return OnLogined.HasHandlers(); }

    void OnLoginWithMail();
    void OnLoginWithdeviceID();
    void OnLoginWithCustomID();
    void OnRegistration();
    /// Leads to the form for a forgotten password.
    void OnFogotPassword();
    OPERATIONS(OnLoginWithMail, OnLoginWithdeviceID, OnLoginWithCustomID, OnRegistration, OnFogotPassword);

    void Clear() override { Empty({MailInput, PasswordInput}); }

private:
    void OnSceneStart() override;
    void OnUserLogined(const QuobLoginResult& result);
    Callback<const QuobLoginResult&> Answered();
};

}  // namespace vq
