#pragma once

#include "game/shell/game_manager.h"

namespace vq {

/// Puts its object under the scene's first animal. The game manager moves its `playertarg` only to later ones.
class PlayerAttachment : public Component {
public:
    COMPONENT(PlayerAttachment);

private:
    void OnSceneStart() override {
        if (GameManager::instance && GameManager::instance->player)
            Object().SetParent(GameManager::instance->player, Keep::LocalPose);
    }
};

}  // namespace vq
