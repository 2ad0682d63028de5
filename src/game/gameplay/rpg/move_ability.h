#pragma once

#include "game/gameplay/rpg/ability_controller.h"

namespace vq {

/// A walk relative to the main camera, with a fall mode. It feeds the animator's "Forward" and "Turn" and keeps the
/// body upright.
class MoveAbility : public Component, public Ability {
public:
    float smoothspeed = 6;   ///< Rate at which the ground velocity follows the wanted one, per second.
    bool rootmotion = true;  ///< The wanted velocity is the animator's; otherwise forward × `walkspeed`.
    float walkspeed = 5;     ///< Units per second at full forward input.
    COMPONENT(MoveAbility, smoothspeed, rootmotion, walkspeed);

    float sv = 0;   ///< Smoothed forward amount.
    float sh = 0;   ///< Smoothed turn.
    float srh = 0;  ///< Smoothed yaw rate in the air.
    double lastupdate = 0;
    Ref<AbilityController> cont;

    Ability* OnUpdate(float deltaTime) override;
    bool Contact(SceneObject&) override { return false; }
    bool Drop() override { return false; }
    void Disabled() override {}

    Vec3 Stabilize(Vec3 up) const { return cont->StabilizeAxis(Object().Up(), up); }
    Vec3 StabilizeFrw(Vec3 up) const { return cont->StabilizeAxis(Object().Forward(), up); }
    Vec3 StabilizeRight(Vec3 up) const { return cont->StabilizeAxis(Object().Right(), up); }

private:
    void OnEnable() override;

    void Walk(float dt, Vec3 wanted, float vertical);
    void Fall(float dt, float horizontalInput, float vertical);
};

}  // namespace vq
