#pragma once

#include "game/accounts/forms/form.h"

namespace vq {

struct QuobBaseResult;

/// Asks for a mail that lets the player set a new password.
class RecoveryForm : public Form {
public:
    Ref<InputField> EmailField;
    COMPONENT(RecoveryForm, EmailField);

    void SendRecovery();
    void ReturnToLogin();
    OPERATIONS(SendRecovery, ReturnToLogin);

    void Clear() override { Empty({EmailField}); }

private:
    void OnRecoverySent();
};

}  // namespace vq
