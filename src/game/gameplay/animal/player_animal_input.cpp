#include "game/gameplay/animal/player_animal_input.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/shell/game_manager.h"
#include "game/shell/input/cross_input.h"
#include "kits/animal/animal_controller.h"

namespace vq {
namespace {

/// The world runs on behind the pause screen, but the keys must not reach it.
bool IsPaused() {
    return GameManager::instance && GameManager::instance->paused;
}

using Axis = CrossInput::Axis;

/// The hardest turn that the keys ask for, in degrees off the way that the horse faces.
constexpr float kKeyTurnDegrees = 45;
/// The share of full speed that A or D alone ask for.
constexpr float kTurningPace = 0.3f;

}  // namespace

void PlayerAnimalInput::OnFrame() {
    const float side = IsPaused() ? 0 : Input::Axis(NameOf(Axis::Horizontal));
    turnHeld_ = side != 0 && side == turnSide_ ? turnHeld_ + Time::Delta() : 0;
    turnSide_ = side;
    AnimalInput::OnFrame();
}

float PlayerAnimalInput::KeyTurn() const {
    const float share = turnEaseSeconds > 0 ? Clamp01(turnHeld_ / turnEaseSeconds) : 1;
    return turnSide_ * share * share;
}

Vec3 PlayerAnimalInput::ReadAxes() const {
    if (IsPaused()) return {};
    const float pitch = CrossInput::GetAxis(Axis::Pitch);
    const Vec3 stick{CrossInput::GetScreenAxis(Axis::Horizontal), pitch, CrossInput::GetScreenAxis(Axis::Vertical)};
    const float forward = Input::Axis(NameOf(Axis::Vertical));
    // The on-screen controls, and the keys pulled back, keep to the camera's view.
    if (stick.x != 0 || stick.z != 0 || forward < 0 || (turnSide_ == 0 && forward == 0)) {
        return {CrossInput::horizontal(), pitch, CrossInput::vertical()};
    }
    const auto* animal = GetComponent<AnimalController>();
    const Camera* camera = Camera::Main();
    const float turn = KeyTurn();
    if (!animal || !animal->steering.useCameraInput || !camera) return {turn, pitch, forward};
    // The way that the keys ask for, in the horse's own terms, turned into the view's as the stick would give it.
    const float degrees = turn * kKeyTurnDegrees;
    const Vec3 way = AngleAxis(degrees, kUp) * Flat(animal->Forward());
    const Vec3 inView = AngleAxis(-EulerAngles(camera->Object().Rotation()).y, kUp) * Normalize(way);
    // A or D alone walk the horse round.
    const float pace = std::max(forward, kTurningPace * std::abs(turnSide_));
    return {inView.x * pace, pitch, inView.z * pace};
}

bool PlayerAnimalInput::IsHeld(const NamedInput& input) const {
    // A tap can begin and end within one frame.
    const bool key = Input::IsDown(input.key) || Input::WasPressed(input.key);
    return !IsPaused() && (key || CrossInput::GetButton(input.name) || CrossInput::GetButtonDown(input.name));
}

}  // namespace vq
