#pragma once

#include "engine/physics/collider.h"

namespace vq {

class BodyProxy;

/// The world axes along and about which a body cannot move. Content writes each as a list such as `[1, 0, 1]`.
struct BodyConstraints {
    glm::ivec3 position{0};
    glm::ivec3 rotation{0};
    RECORD(BodyConstraints, position, rotation);

    static BodyConstraints All() { return {glm::ivec3(1), glm::ivec3(1)}; }
};

/// Moves its object by forces and by the contacts of the colliders on and below it.
///
/// The object's pose is the body's: write it to move the body. Add an `InterpolatedPose` for one that is watched
/// closely. Every field can be changed at any time, and counts from the next step.
class RigidBody : public Component {
public:
    static constexpr int kCreationOrder = kPlatformOrder;

    float mass = 1;             ///< Kilograms.
    float drag = 0;             ///< Share of the velocity lost per second.
    float angularDrag = 0.05f;  ///< The same for turning.
    bool useGravity = true;
    bool isKinematic = false;  ///< Moved by its object alone, and pushes whatever is in its way.
    BodyConstraints constraints;
    std::optional<Vec3> centerOfMass;  ///< In the object's space; without one, the middle of its solid colliders.
    Vec3 velocity{};
    Vec3 angularVelocity{};  ///< Radians per second about the world's axes.
    COMPONENT(RigidBody, mass, drag, angularDrag, useGravity, isKinematic, constraints, centerOfMass, velocity,
              angularVelocity);

    RigidBody();
    ~RigidBody() override;

    Vec3 WorldCenterOfMass() const;
    Vec3 PointVelocity(Vec3 point) const { return velocity + Cross(angularVelocity, point - WorldCenterOfMass()); }

    /// In newtons and in the world's space. Forces act throughout the next step.
    void AddForce(Vec3 force) { force_ += force; }
    void AddForceAtPosition(Vec3 force, Vec3 point);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class BodyProxy;

    Vec3 force_{};
    Vec3 torque_{};
    std::unique_ptr<BodyProxy> proxy_;  ///< While it is running.
};

}  // namespace vq
