#pragma once

#include "engine/scene/component.h"

namespace vq {

class Player;
class PlayerSkills;
class Text;

/// Spends skill points: each child is a button named like a skill, with its level on its second child.
class SkillPanel : public Component {
public:
    Ref<Text> remainingstats;  ///< The skill points left.
    COMPONENT(SkillPanel, remainingstats);

    Ref<PlayerSkills> player;

    void UpdatePanel();
    /// Raises the skill named like `b` by a level, up to the character's own.
    void upgrade(SceneObject* b);
    OPERATIONS(upgrade);

private:
    void OnEnable() override;
};

/// Spends stat points: each child is named like a stat, with its value on its first child.
class StatPanel : public Component {
public:
    Ref<Text> remainingstats;  ///< The stat points left.
    COMPONENT(StatPanel, remainingstats);

    Ref<Player> player;

    void UpdatePanel();
    /// Raises the stat by one, without limit.
    void upgrade(const std::string& key);
    OPERATIONS(upgrade);

private:
    void OnEnable() override;
};

/// Carries a stat key for the scene's bindings.
class StatButton : public Component {
public:
    std::string key;
    COMPONENT(StatButton, key);
};

}  // namespace vq
