/*
 * Picks the form that matches the configured display option, and sends a typed picture address to
 * the profile service, emptying the field on success.
 */
#include "game/accounts/avatars/avatar_window.h"

#include "game/accounts/profile/quob_profile_module.h"
#include "game/accounts/profile_config_data.h"
#include "game/backend/ui/window_request.h"

namespace vq {

void AvatarWindow::ShowAvatarForm() {
    const AvatarDisplayOptions option = QuobScriptable::Get<ProfileConfigData>().AvatarDisplay;
    // Both forms are set each time, so one left on from an earlier option goes off.
    UrlUploadForm->SetActive(option == AvatarDisplayOptions::LOAD_AVATAR_URL);
    AvatarSelectForm->SetActive(option == AvatarDisplayOptions::LOAD_AVATAR_SPRITE);
}

void UpdateAvatarUrlForm::UploadUrl() {
    if (URLInput->GetText().empty()) return;
    QuobModule::Get<IProfile>().UpdateAvatarUrl(URLInput->GetText(), Ask(this, &UpdateAvatarUrlForm::CleanInput));
}

void UpdateAvatarUrlForm::CleanInput() {
    URLInput->SetText("");
}

}  // namespace vq
