#pragma once

#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

namespace vq {

/// The signed-in player's own page: the name with its editor, the ids, and the way to log out.
class AccountInfoForm : public Component {
public:
    Ref<Text> NicknameLabel, ProfileIDLabel, RegistrationLabel, EntityIDLabel;
    Ref<SceneObject> UserNamePanel, EditNamePanel;  ///< One of the two is on.
    Ref<InputField> EditInput;
    COMPONENT(AccountInfoForm, NicknameLabel, ProfileIDLabel, RegistrationLabel, EntityIDLabel, UserNamePanel,
              EditNamePanel, EditInput);

    void DisplayUI();
    void ShowNickname();
    void ShowEditName();
    /// The editor stays open until the server has taken the name.
    void UpdateNickname();
    /// What follows is up to the scene, which hears the authentication module's event.
    void OnLogout();
    OPERATIONS(ShowNickname, ShowEditName, UpdateNickname, OnLogout);

private:
    void OnEnable() override;
};

}  // namespace vq
