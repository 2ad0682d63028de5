#pragma once

#include "game/backend/core/config/common_prefabs.h"
#include "game/backend/ui/ui_view.h"

namespace vq {

/// Opens the meta-game's overlay when a game scene starts, and shows it only while its own object is on, so that the
/// pause screen and the panels that replace the game's are not crossed by it.
class GameContext : public Component {
public:
    COMPONENT(GameContext);

    void Init() { overlay_ = &UIView::ShowWindow(QuobScriptable::Get<CommonPrefabs>().GameContext); }

private:
    void OnSceneStart() override { Init(); }
    void OnEnable() override {
        if (overlay_) overlay_->SetActive(true);
    }
    void OnDisable() override {
        if (overlay_) overlay_->SetActive(false);
    }

    Ref<SceneObject> overlay_;
};

}  // namespace vq
