#pragma once

#include "engine/physics/bullet/contact_tracker.h"
#include "engine/physics/bullet/joint_proxy.h"

namespace vq {

/// Two views of the running colliders: the simulation, which sees each body as one shape, and a tree of single
/// colliders, which answers casts, overlaps and triggers.
class PhysicsWorld {
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;

public:
    static PhysicsWorld& Get();

    btDiscreteDynamicsWorld dynamics{&dispatcher_, &broadphase_, &solver_, &configuration_};
    btDbvt tree;
    std::vector<ColliderProxy*> stale;
    std::vector<BodyProxy*> bodies;
    std::vector<JointProxy*> joints;

    /// Brings every collider that has moved or changed up to date.
    void CatchUp();
    void Step();

    /// The colliders that may lie on a ray of that thickness, or in a box. Good until the next call of either on the
    /// same thread; once caught up, casts may run on several threads at once.
    std::span<ColliderProxy* const> Along(Ray ray, float radius, float distance);
    std::span<ColliderProxy* const> Within(const Bounds& bounds);

private:
    PhysicsWorld();

    ContactTracker contacts_;
};

}  // namespace vq
