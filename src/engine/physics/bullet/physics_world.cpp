/*
 * Runs the physics step in a fixed order and finds the colliders that a cast or an overlap has to
 * test. Colliders queue themselves in `stale`, and both the step and the queries bring them up to
 * date before they read anything. Query results lie in a list per thread, which the next query on
 * that thread overwrites.
 */
#include "engine/physics/bullet/physics_world.h"

namespace vq {
namespace {

struct LeafCollector : btDbvt::ICollide {
    explicit LeafCollector(std::vector<ColliderProxy*>& into) : found(into) { found.clear(); }
    using btDbvt::ICollide::Process;
    void Process(const btDbvtNode* leaf) override { found.push_back(static_cast<ColliderProxy*>(leaf->data)); }

    std::vector<ColliderProxy*>& found;
};

/// Each thread that casts keeps its own, since a cast only reads the tree.
thread_local std::vector<ColliderProxy*> candidates;
thread_local btAlignedObjectArray<const btDbvtNode*> nodeStack;

}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
    static PhysicsWorld world;
    return world;
}

PhysicsWorld::PhysicsWorld() {
    // Otherwise Bullet would refresh the box of every object in each step, even of those asleep.
    // Colliders without a body refresh their own as they catch up.
    dynamics.setForceUpdateAllAabbs(false);
}

void PhysicsWorld::CatchUp() {
    // With nothing stale this only reads, which is what lets casts run on several threads.
    if (stale.empty()) return;
    for (ColliderProxy* collider : stale) collider->CatchUp();
    stale.clear();
}

void PhysicsWorld::Step() {
    CatchUp();
    for (BodyProxy* body : bodies) body->Push();
    // Joints come after bodies, because they work out their pivots from the simulated poses.
    for (JointProxy* joint : joints) joint->Push();
    // With no substeps allowed, Bullet takes the given time as one single step.
    dynamics.stepSimulation(Time::kPhysicsStep, /*maxSubSteps=*/0);
    contacts_.FindCollisions(dispatcher_);
    // Collisions are gathered before this, while the components still hold the velocities from
    // before the impact. Triggers come after it, and callbacks last.
    for (BodyProxy* body : bodies) body->Pull();
    contacts_.FindTriggers(*this);
    contacts_.Report();
}

std::span<ColliderProxy* const> PhysicsWorld::Along(Ray ray, float radius, float distance) {
    CatchUp();
    btVector3 inverse;
    unsigned signs[3];
    for (int axis = 0; axis < 3; ++axis) {
        // The large number stands in for 1 / 0 on an axis that the ray does not move along.
        inverse[axis] = ray.direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / ray.direction[axis];
        signs[axis] = inverse[axis] < 0;
    }
    // The slack keeps a ray that runs exactly along the side of a box.
    const btVector3 extent = ToBullet(Vec3(radius + 0.01f));
    LeafCollector collector(candidates);
    tree.rayTestInternal(tree.m_root, ToBullet(ray.origin), ToBullet(ray.At(distance)), inverse, signs, distance,
                         -extent, extent, nodeStack, collector);
    return candidates;
}

std::span<ColliderProxy* const> PhysicsWorld::Within(const Bounds& bounds) {
    CatchUp();
    LeafCollector collector(candidates);
    tree.collideTV(tree.m_root, btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max)), collector);
    // Sorted by serial, as the order of the tree's leaves depends on how it was built up. `Along`
    // leaves its result unsorted.
    std::ranges::sort(candidates, {}, &ColliderProxy::serial);
    return candidates;
}

}  // namespace vq
