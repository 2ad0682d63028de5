/*
 * Small switches that act when their object is enabled, disabled or clicked: one sets a panel by
 * key, one hides after a delay, and one swaps groups of objects.
 */
#include "game/shell/navigation/panel_switches.h"

#include "game/shell/navigation/navigation_manager.h"

namespace vq {

void NSetObject::ActIf(bool due) const {
    if (due) NavigationManager::SetActive(target, val);
}

void DisableTimer::OnEnable() {
    After(time, [this] {
        // Fade lets a panel play its closing tweens, which plain deactivation would cut off.
        if (auto* panel = GetComponent<NavigationObject>()) {
            panel->Fade();
        } else {
            Object().SetActive(false);
        }
    });
}

void DisableOnActive::OnEnable() {
    ShowOwn(true);
    for (SceneObject* object : todisable) {
        if (!object) continue;
        // The state is noted before the object is turned off, so one that was already hidden stays
        // hidden after the swap ends.
        remembered_.emplace_back(object, object->IsActiveSelf());
        object->SetActive(false);
    }
}

void DisableOnActive::OnDisable() {
    ShowOwn(false);
    for (const auto& [object, wasActive] : std::exchange(remembered_, {})) {
        if (object) object->SetActive(wasActive);
    }
}

void DisableOnActive::ShowOwn(bool show) const {
    for (SceneObject* object : toenable) {
        if (object) object->SetActive(show);
    }
}

}  // namespace vq
