#pragma once

#include "engine/particles/particle_emitter.h"
#include "engine/physics/rigid_body.h"

namespace vq {

class Collider;

/// Floats a body on flat water. A few sample points stand for its volume; each that is under water is pushed up by its
/// share of the displaced water's weight, and slowed, and sprays when it strikes the water fast.
class Buoyancy : public Component {
public:
    float density = 500;          ///< Of the body, in kilograms per cubic metre.
    int slicesPerAxis = 2;        ///< Of the grid of sample points.
    bool isConcave = false;       ///< Keeps only the grid points inside its mesh collider.
    int voxelsLimit = 16;         ///< Nearest points are merged down to this many.
    float waterlevel = 35;        ///< Replaced by the scene's when it starts.
    Ref<ParticleEmitter> splash;  ///< Without one, the scene's.
    bool ups = false;             ///< Pushes only upward, and does not slow it sideways.
    bool nosound = false;
    float denscale = 1;   ///< Of the buoyant force.
    Vec3 wdrag{1, 1, 1};  ///< Of each force, by axis, unless `ups`.
    COMPONENT(Buoyancy, density, slicesPerAxis, isConcave, voxelsLimit, waterlevel, splash, ups, nosound, denscale,
              wdrag);

    static constexpr float WATER_DENSITY = 1000;
    static constexpr float DAMPFER = 0.1f;  ///< Of the velocity, per kilogram.

    /// When any floating body last splashed aloud, shared so that splashes come at most every 3 s.
    static inline double pplay = -1000;

    /// Flat water.
    float GetWaterLevel(float, float) const { return waterlevel; }

    /// The sample points, in the body's space.
    const std::vector<Vec3>& Voxels() const { return voxels; }
    /// What was applied in the last step: the point and the force.
    std::vector<std::pair<Vec3, Vec3>> forces;

    /// Merges the nearest pairs until `targetCount` points are left.
    static void WeldPoints(std::vector<Vec3>& list, int targetCount);
    /// The first pair of strictly least distance.
    static void FindClosestPoints(const std::vector<Vec3>& list, int& firstIndex, int& secondIndex);
    /// Whether rays along all six axes, from far outside, reach the collider.
    static bool PointIsInsideMeshCollider(const Collider& c, Vec3 point);

private:
    void OnSceneStart() override;
    void OnPhysicsStep() override;

    std::vector<Vec3> SliceIntoVoxels(bool concave) const;
    void Splash(Vec3 point, float depth, float submersion, float damping);

    Ref<RigidBody> rigid;
    Ref<Collider> collider_;
    float voxelHalfHeight = 0;
    Vec3 localArchimedesForce{};
    std::vector<Vec3> voxels;
    bool isMeshCollider = false;
};

}  // namespace vq
