#pragma once

#include "game/backend/ui/widgets/base_tab.h"

namespace vq {

enum class ProfileSection { INFO, AVATAR };

/// Its value and its caption are its section's name.
class ProfileTab : public BaseTab<std::string> {
public:
    ProfileSection TabTitle{};
    COMPONENT(ProfileTab, TabTitle);

private:
    void OnSceneStart() override { SetTabObject(std::string(NameOf(TabTitle))); }
};

/// The profile window. It opens on the section that was last chosen.
class ProfileWindows : public Component {
public:
    std::vector<Ref<ProfileTab>> AllTabes;  ///< All its tabs.
    Ref<SceneObject> Info, Avatar;
    ProfileSection Section = ProfileSection::INFO;
    COMPONENT(ProfileWindows, AllTabes, Info, Avatar, Section);

    void DisplayView(ProfileSection section);
    /// Takes a section's name, in any letter case.
    void OnTabSelected(const std::string& title);
    void CloseWindow() { Object().SetActive(false); }
    OPERATIONS(CloseWindow);

private:
    void OnCreate() override;
    void OnEnable() override { DisplayView(Section); }
};

}  // namespace vq
