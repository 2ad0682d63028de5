#pragma once

#include "kits/animal/animal_controller.h"
#include "support/game.h"

namespace vq {

/// An autopilot for the player's animal. It touches nothing but the input axes, as a thumb on the stick does.
class Rider {
public:
    /// Takes the reins in the open scene, pressing through its title menu if it has one.
    explicit Rider(Game& game);
    ~Rider() { LetGo(); }

    AnimalController& Horse() const;
    Vec3 Position() const { return Horse().Object().Position(); }
    /// Along the ground.
    float DistanceTo(Vec3 point) const { return Length(Flat(point - Position())); }

    /// Sets the stick for the next frame. In the air it also climbs or sinks to the point's height.
    void SteerTowards(Vec3 point);
    void LetGo();
    /// Steers until it is within `reach` of the point; false when `seconds` were not enough.
    [[nodiscard]] bool RideTo(Vec3 point, float reach = 4, float seconds = 60);

private:
    Game& game_;
};

}  // namespace vq
