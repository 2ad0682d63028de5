#include "game/accounts/avatars/avatar_window.h"

#include "game/accounts/profile/quob_profile_module.h"
#include "game/backend/core/config/profile_config_data.h"
#include "game/backend/ui/popup_viewer.h"

namespace vq {

void AvatarWindow::ShowAvatarForm() {
    const AvatarDisplayOptions option = QuobScriptable::Get<ProfileConfigData>().AvatarDisplay;
    UrlUploadForm->SetActive(option == AvatarDisplayOptions::LOAD_AVATAR_URL);
    AvatarSelectForm->SetActive(option == AvatarDisplayOptions::LOAD_AVATAR_SPRITE);
}

void UpdateAvatarUrlForm::UploadUrl() {
    if (URLInput->GetText().empty()) return;
    const auto updated = [this](const QuobUpdateAvatarUrlResult& result) {
        if (!result.IsSuccess) return PopupViewer::ShowFabError(result.Error);
        CleanInput();
    };
    QuobModule::Get<IProfile>().UpdateAvatarUrl(URLInput->GetText(), {this, updated});
}

void UpdateAvatarUrlForm::CleanInput() {
    URLInput->SetText("");
}

}  // namespace vq
