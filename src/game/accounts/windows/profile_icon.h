#pragma once

#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/accounts/avatars/avatar_drawer.h"

namespace vq {

/// The signed-in player's badge: name, level, experience and avatar, always from the profile module's cache.
class ProfileIcon : public Component {
public:
    Ref<Text> NickNameLabel, LevelLabel, ExpLabel;
    Ref<Slider> ExpSlider;  ///< The progress within the current level.
    Ref<AvatarDrawer> Avatar;
    COMPONENT(ProfileIcon, NickNameLabel, LevelLabel, ExpLabel, ExpSlider, Avatar);

    void DisplayName();
    void DisplayLevelData();
    void DrawAvatar();
    /// Opens the profile window.
    void ShowAccountInfo();
    OPERATIONS(ShowAccountInfo);

private:
    void OnEnable() override;
    void OnSceneStart() override;
};

}  // namespace vq
