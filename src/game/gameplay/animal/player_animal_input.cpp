#include "game/gameplay/animal/player_animal_input.h"

#include "engine/input/input.h"
#include "game/shell/game_manager.h"
#include "game/shell/input/cross_input.h"

namespace vq {
namespace {

/// The world runs on behind the pause screen, but the keys must not reach it.
bool IsPaused() {
    return GameManager::instance && GameManager::instance->paused;
}

}  // namespace

Vec3 PlayerAnimalInput::ReadAxes() const {
    if (IsPaused()) return {};
    return {CrossInput::horizontal(), CrossInput::GetAxis(CrossInput::Axis::Pitch), CrossInput::vertical()};
}

bool PlayerAnimalInput::IsHeld(const NamedInput& input) const {
    // A tap can begin and end within one frame.
    const bool key = Input::IsDown(input.key) || Input::WasPressed(input.key);
    return !IsPaused() && (key || CrossInput::GetButton(input.name) || CrossInput::GetButtonDown(input.name));
}

}  // namespace vq
