#include "support/rider.h"

#include "engine/render/camera.h"
#include "game/shell/game_manager.h"
#include "game/shell/input/cross_input.h"

namespace vq {
namespace {

using Axis = CrossInput::Axis;

/// Degrees off course, and metres off height, at which the stick is fully over.
constexpr float kFullTurn = 30;
constexpr float kFullClimb = 4;

}  // namespace

Rider::Rider(Game& game) : game_(game) {
    game_.Step(2);
    if (!FindObject("Title menu")) return;
    game_.Play(0.5f);
    game_.Click("Main/Start");
    // The menu goes after a second, and the view takes another to swing behind the horse.
    game_.Play(2.2f);
}

AnimalController& Rider::Horse() const {
    return GameManager::instance->player->Require<AnimalController>();
}

void Rider::SteerTowards(Vec3 point) {
    const Vec3 way = Normalize(Flat(point - Position()));
    Vec3 stick{Clamp(SignedAngle(Horse().Forward(), way, kUp) / kFullTurn, -1, 1), 0, 1};
    if (Horse().steering.useCameraInput) {
        stick = AngleAxis(-EulerAngles(Camera::Main()->Object().Rotation()).y, kUp) * way;
    }
    const float climb = Horse().IsIn(AnimalStateId::Fly) ? (point.y - Position().y) / kFullClimb : 0;
    CrossInput::SetAxis(Axis::Horizontal, stick.x);
    CrossInput::SetAxis(Axis::Vertical, stick.z);
    CrossInput::SetAxis(Axis::Pitch, Clamp(climb, -1, 1));
}

void Rider::LetGo() {
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical, Axis::Pitch}) CrossInput::SetAxis(axis, 0);
}

bool Rider::RideTo(Vec3 point, float reach, float seconds) {
    return game_.PlayUntil(
        [&] {
            SteerTowards(point);
            return DistanceTo(point) < reach;
        },
        seconds);
}

}  // namespace vq
