#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"

namespace vq {

/// A list of levels that are all played in one scene, which reads the choice from `GameManager::level`.
class LevelSelector : public Component {
public:
    /// What the keys of the stored unlock flags begin with.
    static inline std::string lvltag;
    /// The levels' scene is this many indices after the open one.
    static inline int lvlindex = 1;

    int levelcount = 0;  ///< This and `text` have no effect.
    std::string text;
    COMPONENT(LevelSelector, levelcount, text);

    /// Whether the level's stored flag is set.
    static bool IsUnlocked(int level);
    void LoadLevel(int level);
    OPERATIONS(LoadLevel);

private:
    void OnSceneStart() override;
};

/// A button of a `LevelSelector`. Level 1 is always open.
class LevelSelectorHelper : public Component, public ClickHandler {
public:
    Ref<LevelSelector> selector;
    int level = 0;
    bool standalone = false;  ///< It is never locked, and only publishes `level`.
    COMPONENT(LevelSelectorHelper, selector, level, standalone);

private:
    void OnSceneStart() override;
    void OnPointerClick(const UiPointer&) override;

    bool inter = true;  ///< Whether it is open.
};

}  // namespace vq
