/*
 * Shows and hides one panel, at once or with tweens when `time` is positive. Animate also brings
 * the shared back button in line with the panel, and gathers the tweens on first use for Fade to
 * play backward later.
 */
#include "game/shell/navigation/navigation_object.h"

#include "game/shell/effects/unscaled_time_particle.h"
#include "game/shell/navigation/navigation_manager.h"
#include "game/shell/tweens/zyv_tweener.h"

namespace vq {

void NavigationObject::Animate() {
    // The back button is a panel too; without the second test it would animate itself without end.
    if (NavigationObject* back = NavigationManager::backbtn; back && back != this) {
        if (enableback) {
            back->Animate();
        } else {
            back->Fade();
        }
    }
    Object().SetActive(true);
    if (time <= 0) return;

    canceldisable = true;
    if (!tweeners) {
        const auto found = Object().GetAllInChildren<ZyvTweener>();
        tweeners.emplace(found.begin(), found.end());
    }
    for (ZyvTweener* tweener : *tweeners) {
        if (tweener) tweener->PlayIn();
    }
}

void NavigationObject::Fade() {
    if (time <= 0) return Object().SetActive(false);

    // Not set until a first animated showing. A panel hidden before that plays no tweens but still
    // waits out `time`.
    if (tweeners) {
        for (ZyvTweener* tweener : *tweeners) {
            if (tweener) tweener->PlayOut();
        }
    }
    for (auto* particles : Object().GetAllInChildren<UnscaledTimeParticle>()) particles->DisableEmit();
    canceldisable = false;
    After(time, [this] {
        // With a `time` of 0.5, a panel hidden at 0 and shown again at 0.3 is still on when this
        // runs at 0.5, because Animate has set the flag.
        if (!canceldisable) Object().SetActive(false);
    });
}

}  // namespace vq
