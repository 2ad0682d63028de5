#pragma once

#include "engine/physics/physics.h"

namespace vq {

/// A point inside an animal's body from which it feels for the ground.
struct AnimalPivot {
    std::string name;
    Vec3 position{};  ///< In the animal's space.
    RECORD(AnimalPivot, name, position);
};

/// The ground under an animal, as of its last step.
class Footing {
public:
    std::vector<AnimalPivot> pivots;  ///< Those named "HIP" and "CHEST", in any case, carry it.
    LayerMask layers = LayerMask::All();
    float maxSlope = 50;  ///< The steepest that it can climb, in degrees.
    bool orientToGround = true;
    bool customAlignment = false;  ///< Something else leans the body while it is on the ground.
    RECORD(Footing, pivots, layers, maxSlope, orientToGround, customAlignment);

    /// Indices into `pivots`.
    std::optional<size_t> hip, chest;
    std::optional<RayHit> hipHit, chestHit;

    /// Of the hooves above the ground; negative when they are in it, and `kReach` when there is none.
    float Clearance() const { return clearance_; }
    Vec3 SurfaceNormal() const { return normal_; }
    /// In degrees.
    float Slope() const { return Angle(normal_, kUp); }
    bool IsTooSteep(Vec3 normal) const { return Angle(normal, kUp) > maxSlope; }
    /// How the body would lie with all four hooves on the ground, in degrees. Positive is nose down.
    float Pitch() const { return pitch_; }

    void FindPivots();
    void Probe(const RigidBody& body);
    /// How far the ground has moved since the last probe: that of a moving platform.
    Vec3 Drift() const { return support_ ? support_->PointToWorld(spotOnSupport_) - spot_ : Vec3(0); }

    static constexpr float kReach = 100;

private:
    float clearance_ = kReach;
    float pitch_ = 0;
    Vec3 normal_ = kUp;
    Ref<SceneObject> support_;
    Vec3 spot_{}, spotOnSupport_{};
};

}  // namespace vq
