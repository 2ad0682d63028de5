/*
 * Keeps a rigid body afloat by pushing on sample points, the voxels, spread through its collider.
 * OnSceneStart slices the collider's bounds into a grid, welds close points together until the
 * limit is met, and shares the full buoyant force among those left. Each physics step then applies
 * lift and damping at every voxel that reaches into the water, and Splash turns the damping into
 * spray and sound. The voxels are kept in the rigid body's space, so they move and turn with it.
 */
#include "game/gameplay/floating/buoyancy.h"

#include "engine/particles/particle_emitter.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "game/shell/assets/asset_manager.h"
#include "game/shell/game_manager.h"

namespace vq {
namespace {

/// A scene whose water lies lower than this has none.
constexpr float kNoWater = -500;
/// Of the damping force: faster than this sprays, and faster than the second splashes aloud.
constexpr float kSprayDamping = 0.3f, kSoundDamping = 0.9f;
// Voxels deeper than this below the surface give no spray.
constexpr float kSprayDepth = 2;
constexpr float kSoundSubmersion = 0.2f;
constexpr float kSoundGap = 3;
// Also how far from the tested point each ray starts, so a collider has to be smaller than this.
constexpr float kRayLength = 1000;

}  // namespace

void Buoyancy::OnSceneStart() {
    if (GameManager::instance) waterlevel = GameManager::instance->waterlevel;
    // Leaves before a rigid body or collider is added to an object that will not float.
    if (waterlevel < kNoWater) return Destroy(this);

    rigid = GetInParents<RigidBody>();
    if (!rigid) rigid = &Object().AddComponent<RigidBody>();
    forces.clear();

    const Vec3 position = Object().Position();
    const Quat rotation = Object().Rotation();
    // The bounds are aligned to the world's axes, so a tilted object would get a box larger than
    // itself. The old pose is put back once the voxels are cut.
    Object().SetPose(Vec3(0), kIdentity);
    collider_ = GetComponent<Collider>();
    if (!collider_) collider_ = &Object().AddComponent<MeshCollider>();
    isMeshCollider = dynamic_cast<MeshCollider*>(collider_.Get()) != nullptr;
    const Vec3 size = collider_->WorldBounds().Size();
    // Half of the smallest side of a cell: sides of 2, 1 and 4 with two slices per axis give 0.25.
    voxelHalfHeight = std::min({size.x, size.y, size.z}) / (2.0f * float(slicesPerAxis));
    voxels = SliceIntoVoxels(isMeshCollider && isConcave);
    Object().SetPose(position, rotation);

    WeldPoints(voxels, voxelsLimit);
    if (!voxels.empty()) {
        // Mass over density is the volume, so this is the weight of the water displaced by the
        // whole body. It is divided only after welding, because the voxels left must add up to it:
        // with eight of them, each carries an eighth.
        const float weight = rigid->mass / density * -Physics::kGravity.y * WATER_DENSITY;
        localArchimedesForce = {0, weight / float(voxels.size()), 0};
    }
    if (!splash && GameManager::instance) splash = GameManager::instance->splash;
}

std::vector<Vec3> Buoyancy::SliceIntoVoxels(bool concave) const {
    const Bounds bounds = collider_->WorldBounds();
    const Vec3 least = bounds.min, size = bounds.Size();
    const float n = float(slicesPerAxis);
    const SceneObject& body = rigid->Object();
    auto* mesh = dynamic_cast<MeshCollider*>(collider_.Get());
    const bool wasConvex = mesh && mesh->convex;
    // A convex collider closes over its hollows, and points in them would pass as inside. The
    // exact mesh is used for the test, and the convex one is rebuilt afterwards.
    if (concave && wasConvex) {
        mesh->convex = false;
        mesh->Rebuild();
    }
    std::vector<Vec3> points;
    for (int ix = 0; ix < slicesPerAxis; ++ix) {
        for (int iy = 0; iy < slicesPerAxis; ++iy) {
            for (int iz = 0; iz < slicesPerAxis; ++iz) {
                // The centre of each cell: a side from 0 to 2 in two slices gives 0.5 and 1.5.
                const Vec3 grid = least + size * Vec3(float(ix) + 0.5f, float(iy) + 0.5f, float(iz) + 0.5f) / n;
                if (!concave || PointIsInsideMeshCollider(*collider_, grid)) points.push_back(body.PointToLocal(grid));
            }
        }
    }
    if (concave && wasConvex) {
        mesh->convex = true;
        mesh->Rebuild();
    }
    // If no cell centre lies inside, as with a thin shell, a single point in the middle still
    // carries the body.
    if (concave && points.empty()) points.push_back(body.PointToLocal(bounds.Center()));
    return points;
}

// Casts six rays from far outside towards the point, one along each axis direction. A single ray
// that arrives without a hit means that side is open and the point is outside.
bool Buoyancy::PointIsInsideMeshCollider(const Collider& c, Vec3 point) {
    for (const Vec3 direction : {kUp, kDown, -kRight, kRight, kForward, -kForward}) {
        if (!c.Raycast({point - direction * kRayLength, direction}, kRayLength)) return false;
    }
    return true;
}

// Compares each pair once. `secondIndex` comes out greater than `firstIndex`, which WeldPoints
// relies on when it erases.
void Buoyancy::FindClosestPoints(const std::vector<Vec3>& list, int& firstIndex, int& secondIndex) {
    float least = kInfinity;
    for (int i = 0; i < std::ssize(list); ++i) {
        for (int j = i + 1; j < std::ssize(list); ++j) {
            const float distance = Distance(list[i], list[j]);
            if (distance < least) {
                least = distance;
                firstIndex = i;
                secondIndex = j;
            }
        }
    }
}

void Buoyancy::WeldPoints(std::vector<Vec3>& list, int targetCount) {
    // A limit below 2 turns welding off, and one or two points are left as they are.
    if (targetCount < 2 || list.size() < 3) return;
    while (std::ssize(list) > targetCount) {
        int first = 0, second = 1;
        FindClosestPoints(list, first, second);
        const Vec3 middle = (list[first] + list[second]) / 2.0f;
        // The higher index goes first; erasing `first` before it would shift `second` onto the
        // wrong point. Each round leaves one point fewer, so eight points with a limit of five
        // take three rounds.
        list.erase(list.begin() + second);
        list.erase(list.begin() + first);
        list.push_back(middle);
    }
}

void Buoyancy::OnPhysicsStep() {
    forces.clear();
    if (!rigid) return;
    const SceneObject& body = rigid->Object();
    for (const Vec3 voxel : voxels) {
        const Vec3 point = body.PointToWorld(voxel);
        const float water = GetWaterLevel(point.x, point.z);
        if (point.y - voxelHalfHeight >= water) continue;
        const float depth = water - point.y;
        // 0 when the voxel's lower edge touches the water, 0.5 with its centre at the surface and
        // 1 when it is just covered. It goes on rising with depth: at a half height of 0.25, a
        // depth of 0.75 gives 2, and the root below makes that about 1.41 times the lift.
        const float submersion = std::max(0.0f, depth / (2 * voxelHalfHeight) + 0.5f);
        const Vec3 damping = -DAMPFER * rigid->PointVelocity(point);
        Splash(point, depth, submersion, Length(damping));

        Vec3 force = std::sqrt(submersion) * localArchimedesForce * denscale + damping * rigid->mass;
        // With `ups` only the vertical part is left, so the water neither pushes nor slows the
        // body sideways; otherwise `wdrag` scales each axis.
        force *= ups ? Vec3(0, 1, 0) : wdrag;
        rigid->AddForceAtPosition(force, point);
        forces.emplace_back(point, force);
    }
}

void Buoyancy::Splash(Vec3 point, float depth, float submersion, float damping) {
    if (damping > kSprayDamping && splash && depth < kSprayDepth) splash->EmitAt(int(1.5f * damping), point);
    if (submersion > kSoundSubmersion && damping > kSoundDamping && Time::Now() - pplay > kSoundGap) {
        if (!nosound) AssetManager::playSound("Splash", Object().Position(), false, 0, 1);
        // Set by the first voxel that qualifies, so the others in the same step find the gap not
        // yet over and stay silent.
        pplay = Time::Now();
    }
}

}  // namespace vq
