#pragma once

#include "game/backend/core/config/common_prefabs.h"
#include "game/backend/ui/ui_view.h"

namespace vq {

/// Opens the meta-game's overlay when a game scene starts.
class GameContext : public Component {
public:
    COMPONENT(GameContext);

    void Init() { UIView::ShowWindow(QuobScriptable::Get<CommonPrefabs>().GameContext); }

private:
    void OnSceneStart() override { Init(); }
};

}  // namespace vq
