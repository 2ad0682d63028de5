#include "engine/physics/wheel.h"

#include "engine/physics/physics.h"

namespace vq {
namespace {

constexpr float kDampingRatio = 0.5f;
/// The share of its slip that a tyre takes out in one step. All of it would set the body rocking.
constexpr float kBite = 0.5f;

}  // namespace

void Wheel::OnSceneStart() {
    body_ = GetInParents<RigidBody>();
}

void Wheel::OnPhysicsStep() {
    const auto ground = Physics::Raycast({Object().Position(), -Object().Up()}, radius + travel, {.except = body_});
    drop_ = ground ? ground->distance - radius : travel;
    if (ground) Carry(*ground);
}

void Wheel::Carry(const RayHit& ground) {
    const float mass = body_->mass * load;
    const Vec3 hub = Object().Position();
    const Vec3 velocity = body_->PointVelocity(hub);

    // The spring is as stiff as holds its load with the axle at the hub.
    const float stiffness = Length(Physics::kGravity) / travel;
    const float damping = 2 * kDampingRatio * std::sqrt(stiffness);
    const float support = mass * std::max(0.0f, stiffness * (travel - drop_) - damping * Dot(velocity, ground.normal));

    const auto friction = [&](Vec3 direction, float most) {
        const float toHold = Dot(velocity * (kBite / Time::kPhysicsStep) + Physics::kGravity, direction) * mass;
        return direction * -Clamp(toHold, -most, most);
    };
    const Vec3 side = Normalize(ProjectOnPlane(Object().Right(), ground.normal));
    const Vec3 way = Cross(side, ground.normal);
    const Vec3 traction =
        friction(side, support * grip) + friction(way, support * rollingResistance + brakeTorque / radius);
    body_->AddForceAtPosition(ground.normal * support + traction, hub);
    rollingSpeed_ = Dot(velocity, way);
}

void Wheel::OnFrame() {
    angle_ = Repeat(angle_ + Degrees(rollingSpeed_ / radius) * Time::Delta(), 360);
    if (model) model->SetLocalPose(kDown * drop_, AngleAxis(angle_, kRight));
}

}  // namespace vq
