/*
 * Publishes the chosen level in `GameManager::level` and, for buttons that belong to a selector,
 * loads the scene that plays it. Buttons settle their lock once, at the scene's start, so a flag
 * stored later shows only after the scene is opened again.
 */
#include "game/shell/levels/level_selector.h"

#include "base/log.h"
#include "engine/content/scenes.h"
#include "engine/device/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "game/shell/game_manager.h"

namespace vq {

bool LevelSelector::IsUnlocked(int level) {
    // With the tag "sea", level 3 is read from "sealvl3". A missing flag reads as -1 and counts as
    // locked.
    return Preferences::Plain().GetInt(fmt::format("{}lvl{}", lvltag, level), -1) == 1;
}

void LevelSelector::LoadLevel(int level) {
    // Set before the load, because the levels' scene reads it.
    GameManager::level = level;
    Log::Info("Loading level {}", level);
    Scenes::Load(Scenes::CurrentIndex() + lvlindex);
}

void LevelSelector::OnSceneStart() {
    if (ScrollView* view = Object().Parent() ? Object().Parent()->GetComponent<ScrollView>() : nullptr) {
        view->SetHorizontalPosition(1);
        view->SetVerticalPosition(1);
    }
}

void LevelSelectorHelper::OnSceneStart() {
    if (standalone) return;
    inter = level == 1 || LevelSelector::IsUnlocked(level);
    Require<Button>().SetInteractable(inter);
}

void LevelSelectorHelper::OnPointerClick(const UiPointer&) {
    if (standalone) {
        GameManager::level = level;
    } else if (inter && selector) {
        selector->LoadLevel(level);
    }
}

}  // namespace vq
