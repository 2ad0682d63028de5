#pragma once

#include "game/backend/core/config/common_prefabs.h"
#include "game/backend/ui/ui_view.h"

namespace vq {

/// Opens the meta-game's overlay when a game scene starts, and shows it only while the game's panel, which holds this,
/// is on and uncovered: the pause screen, a result, a window or a popup over the game hides the overlay's buttons,
/// whatever made it.
class GameContext : public Component {
public:
    COMPONENT(GameContext);

    void Init() { overlay_ = &UIView::ShowWindow(QuobScriptable::Get<CommonPrefabs>().GameContext); }

private:
    void OnSceneStart() override { Init(); }
    void OnAfterFrame() override;
    void OnDisable() override {
        if (overlay_) overlay_->SetActive(false);
    }

    /// Whether something in front of the game's panel, other than the overlay, lies where one of its buttons is.
    bool IsCovered();

    Ref<SceneObject> overlay_;
    std::vector<SceneObject*> hits_;  ///< Kept between frames, so that the test allocates nothing.
};

}  // namespace vq
