/*
 * Fills the player's page from what the profile module holds, then asks the server for fresh
 * account data and fills it again. The name and its editor share one place, and the two panels are
 * switched together. A changed name comes back through the module's event, which updates the label
 * and closes the editor.
 */
#include "game/accounts/windows/account_info_form.h"

#include <fmt/chrono.h>

#include "engine/device/device.h"
#include "game/accounts/auth/quob_auth_module.h"
#include "game/accounts/forms/form.h"
#include "game/accounts/profile/quob_profile_module.h"
#include "game/backend/ui/window_request.h"

namespace vq {
namespace {

// Adds the zone's offset first and then formats as if in UTC, so the text shows local time: 22:30
// UTC at two hours ahead reads 00:30 of the next day. Formatting with a local-time function
// instead would count the offset twice.
std::string LocalDateAndTime(Date date) {
    const std::time_t local = std::chrono::system_clock::to_time_t(date + Device::ZoneOffset());
    return fmt::format("{:%Y-%m-%d %H:%M}", fmt::gmtime(local));
}

}  // namespace

void AccountInfoForm::OnEnable() {
    IProfile& profile = QuobModule::Get<IProfile>();
    DisplayUI();
    Listen(profile.OnDisplayNameUpdated, [this](const QuobUpdateDisplayNameResult& result) {
        NicknameLabel->SetLiteral(result.DisplayName);
        ShowNickname();
    });
    // Whatever it answers, the form shows what the profile knows.
    profile.GetAccountInfo(Ask(this, &AccountInfoForm::DisplayUI, LateAnswer::Ignore, OnFailure::Handle));
}

void AccountInfoForm::DisplayUI() {
    const IProfile& profile = QuobModule::Get<IProfile>();
    ShowNickname();
    NicknameLabel->SetLiteral(profile.DisplayName());
    ProfileIDLabel->SetLiteral(profile.ProfileID());
    RegistrationLabel->SetText(LocalDateAndTime(profile.RegistrationDate()));
    EntityIDLabel->SetLiteral(profile.EntityID());
    EditInput->SetText("");
}

void AccountInfoForm::ShowNickname() {
    UserNamePanel->SetActive(true);
    EditNamePanel->SetActive(false);
}

void AccountInfoForm::ShowEditName() {
    // Editing starts from the current name, since `DisplayUI` leaves the field empty.
    EditInput->SetText(QuobModule::Get<IProfile>().DisplayName());
    UserNamePanel->SetActive(false);
    EditNamePanel->SetActive(true);
    EditInput->Focus();
}

void AccountInfoForm::UpdateNickname() {
    if (!RequireFilled({EditInput})) return;
    // Success shows through `OnDisplayNameUpdated`.
    QuobModule::Get<IProfile>().UpdateDisplayName(EditInput->GetText(), Ask(this, [] {}));
}

void AccountInfoForm::OnLogout() {
    QuobModule::Get<IAuth>().Logout();
}

}  // namespace vq
