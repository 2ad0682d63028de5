#pragma once

#include "engine/scene/component.h"

namespace vq {

/// Draws the line beside it from its object to `target`: when the scene starts, and when asked.
class BasicRope : public Component {
public:
    Ref<SceneObject> target;
    bool localspace = false;  ///< The line then moves with the object.
    COMPONENT(BasicRope, target, localspace);

    void setposes();
    OPERATIONS(setposes);

private:
    void OnSceneStart() override { setposes(); }
};

/// Steps the emitter beside it with the physics, once it has been restarted.
class FixedTimeParticleSystem : public Component {
public:
    bool playing = false;
    COMPONENT(FixedTimeParticleSystem, playing);

    void Restart();
    void Stop() { playing = false; }
    /// Drops 30 particles.
    void BurstParticle();
    OPERATIONS(Restart, Stop, BurstParticle);

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
};

/// Leans a flame against its movement.
class FireMovement : public Component {
public:
    COMPONENT(FireMovement);

private:
    void OnSceneStart() override { lpos = Object().Position(); }
    void OnPhysicsStep() override;

    Vec3 lpos{};  ///< Where it was a step ago.
    Vec3 ll{};    ///< Its lean.
};

/// Stands its children on whatever lies below it, whenever it has moved.
class RaycastTransform : public Component {
public:
    float offset = 0;  ///< Kept from the surface.
    COMPONENT(RaycastTransform, offset);

private:
    void OnFrame() override;

    std::optional<Mat4> lastPose_;
};

}  // namespace vq
