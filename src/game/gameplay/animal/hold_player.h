#pragma once

#include "game/gameplay/animal/player_animal_input.h"
#include "game/shell/game_manager.h"

namespace vq {

/// Keeps the keys and the stick away from the player's animal for as long as it is enabled, as behind a menu.
class HoldPlayer : public Component {
public:
    COMPONENT(HoldPlayer);

private:
    void OnEnable() override {
        Hold(GameManager::GetPlayer());
        Listen(GameManager::PlayerChanged, &HoldPlayer::Hold);
    }
    void OnDisable() override { Hold(nullptr); }

    void Hold(SceneObject* player) {
        if (held_) held_->SetEnabled(true);
        held_ = player ? player->GetComponent<PlayerAnimalInput>() : nullptr;
        if (held_) held_->SetEnabled(false);
    }

    Ref<PlayerAnimalInput> held_;
};

}  // namespace vq
