/*
 * After each frame, shows or hides the overlay by a hit test at the centre of each of its buttons.
 */
#include "game/backend/ui/game_context.h"

#include "engine/ui/canvas.h"
#include "engine/ui/pointer_router.h"

namespace vq {

void GameContext::OnAfterFrame() {
    if (!overlay_) return;
    const bool shown = !IsCovered();
    if (overlay_->IsActiveSelf() != shown) overlay_->SetActive(shown);
}

bool GameContext::IsCovered() {
    const Canvas* game = GetInParents<Canvas>();
    for (SceneObject* button : overlay_->Children()) {
        CastWidgets(RectTransform::Of(*button).ScreenArea().Center(), hits_);
        // Relies on hits running from front to back: a hit in this panel, or on a canvas with a
        // lower sortOrder, ends the search, since the rest lies behind it.
        for (SceneObject* hit : hits_) {
            if (hit->IsWithin(*overlay_)) continue;
            if (hit->IsWithin(Object())) break;
            const Canvas* canvas = hit->GetInParents<Canvas>();
            if (game && canvas && canvas->sortOrder < game->sortOrder) break;
            return true;
        }
    }
    return false;
}

}  // namespace vq
