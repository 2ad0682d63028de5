#pragma once

#include "engine/physics/rigid_body.h"

namespace vq {

/// A sprung wheel that carries the body above it. Its object is the hub at rest, and it rolls along the object's z.
class Wheel : public Component {
public:
    float radius = 0.5f;
    float travel = 0.2f;              ///< How far the spring reaches below the hub, in metres.
    float load = 0.25f;               ///< The share of the body's mass that it carries.
    float grip = 1.2f;                ///< Sideways friction.
    float rollingResistance = 0.05f;  ///< Friction along the way.
    float brakeTorque = 0;            ///< Newton metres.
    Ref<SceneObject> model;           ///< A child that is spun and kept on the ground.
    COMPONENT(Wheel, radius, travel, load, grip, rollingResistance, brakeTorque, model);

private:
    void OnSceneStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

    void Carry(const RayHit& ground);

    Ref<RigidBody> body_;
    float drop_ = 0;  ///< Of the axle below the hub.
    float rollingSpeed_ = 0;
    float angle_ = 0;
};

}  // namespace vq
