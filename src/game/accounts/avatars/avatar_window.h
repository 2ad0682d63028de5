#pragma once

#include "engine/ui/input_field.h"

namespace vq {

/// Shows the form that suits how avatars are displayed; neither when they cannot be changed.
class AvatarWindow : public Component {
public:
    Ref<SceneObject> UrlUploadForm, AvatarSelectForm;
    COMPONENT(AvatarWindow, UrlUploadForm, AvatarSelectForm);

    void ShowAvatarForm();

private:
    void OnEnable() override { ShowAvatarForm(); }
};

/// Sets the player's avatar to a picture on the web.
class UpdateAvatarUrlForm : public Component {
public:
    Ref<InputField> URLInput;
    COMPONENT(UpdateAvatarUrlForm, URLInput);

    void UploadUrl();
    void CleanInput();
    OPERATIONS(UploadUrl, CleanInput);
};

}  // namespace vq
