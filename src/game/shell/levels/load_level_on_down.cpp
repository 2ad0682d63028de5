/*
 * Takes a button from click to scene change. The scene's name is resolved at creation and the lock
 * at the scene's start; a click then opens the confirmation panel if one is set and closed, or
 * else fixes the target index and hands the wait and the load to a routine.
 */
#include "game/shell/levels/load_level_on_down.h"

#include "base/error.h"
#include "base/log.h"
#include "engine/content/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/shell/game_manager.h"
#include "game/shell/levels/level_selector.h"
#include "game/shell/navigation/navigation_manager.h"
#include "game/shell/tweens/zyv_tweener.h"

namespace vq {

void LoadLevelOnDown::OnCreate() {
    if (scene.empty()) return;
    const std::vector<std::string>& names = Scenes::Names();
    const auto found = std::ranges::find(names, scene);
    // A misspelt name fails as soon as the button is created, not when it is clicked.
    if (found == names.end()) throw InputError("there is no scene '{}'", scene);
    level = int(found - names.begin());
}

void LoadLevelOnDown::OnSceneStart() {
    // This comes before the lock check, which needs the final `gamelevel`.
    if (gameindex && gamelevel == -1) gamelevel = Object().SiblingIndex();
    if (!disablegamelvel) return;
    inter = gamelevel == 0 || LevelSelector::IsUnlocked(gamelevel);
    Require<Button>().SetInteractable(inter);
    if (inter) return;
    for (Image* image : images) image->SetColor(image->GetColor() * 0.5f);
}

void LoadLevelOnDown::OnPointerClick(const UiPointer&) {
    if (!inter) return;
    if (activetransform && !activetransform->IsActiveSelf()) return OpenConfirmation();
    Log::Info("loading");
    // The flag is never reset, so further clicks during the delay cannot start a second load.
    if (std::exchange(loading, true)) return;

    level = TargetIndex();
    Log::Info("Loading Level {}", gamelevel);
    GameManager::level = gamelevel;
    // The top object goes on running when the button's own panel is hidden.
    Object().Root().GetInChildren<Component>()->StartRoutine(loadlevel());
}

void LoadLevelOnDown::OpenConfirmation() {
    activetransform->SetActive(true);
    if (auto* tween = activetransform->GetComponent<ZyvTweener>()) tween->PlayIn();
    if (active && active.Get() != activetransform.Get()) active->SetActive(false);
    active = activetransform;
}

int LoadLevelOnDown::TargetIndex() const {
    if (bir) return 1;
    // With scene 2 open, `level` 4 and the button third among its siblings, `levelbutton` and
    // `additive` together give 4 + 2 + 2 = 8. `kReload` is recognised only if nothing is added to
    // it.
    int index = nextlevel ? Scenes::CurrentIndex() + 1 : level;
    if (levelbutton) index += Object().SiblingIndex();
    if (additive) index += Scenes::CurrentIndex();
    return index;
}

Routine LoadLevelOnDown::loadlevel() {
    // Both members are copied before the first wait, as the button may be gone afterwards.
    const int index = level;
    const float seconds = delay;
    Time::scale = 1;
    co_await EndOfFrame();
    if (seconds != 0) {
        NavigationManager::SetActive("Loading", true);
        co_await Seconds(seconds);
    }
    GameGUI::values.clear();
    Log::Error("Loading Level {}", index);
    Scenes::Load(index == kReload ? Scenes::CurrentIndex() : index);
}

}  // namespace vq
