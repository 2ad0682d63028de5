/*
 * Keeps one collider's shape, world pose and bounds in step with its scene object, and enters it
 * in the query tree and the simulation. Marking only queues the proxy on the world's stale list;
 * `CatchUp` later does the work, going through `Leave` and `Join` when the shape or scale has
 * changed and just moving the leaf otherwise. A collider on a running body is handed to that body,
 * while one without, unless it is a trigger, enters the dynamics world by itself.
 */
#include "engine/physics/bullet/collider_proxy.h"

#include "engine/physics/bullet/physics_world.h"

namespace vq {
namespace {

int lastSerial = 0;

/// Slack around a leaf, which spares the tree most updates of what moves. In metres.
constexpr float kLeafMargin = 0.2f;

btDbvtVolume VolumeOf(const Bounds& bounds) {
    return btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max));
}

/// Beyond what rounding does to a pose that has been through world space.
bool Differ(const btTransform& a, const btTransform& b) {
    constexpr float kTolerance = 2e-3f;
    const auto apart = [](const btVector3& u, const btVector3& v) { return u.distance2(v) > kTolerance * kTolerance; };
    // Two rows are enough, as the third row of a rotation is the cross product of the first two.
    return apart(a.getOrigin(), b.getOrigin()) || apart(a.getBasis()[0], b.getBasis()[0]) ||
           apart(a.getBasis()[1], b.getBasis()[1]);
}

}  // namespace

ColliderProxy::ColliderProxy(Collider& collider) : owner(collider), serial(++lastSerial) {
    solid_.setUserPointer(this);
    MarkMoved();
}

ColliderProxy::~ColliderProxy() {
    Leave();
    // A queued proxy must come off the list, or the next catch-up would call into freed memory.
    if (queued_) std::erase(PhysicsWorld::Get().stale, this);
}

void ColliderProxy::MarkMoved() {
    // The exchange returns the old flag, so several marks between two catch-ups queue the proxy
    // once.
    if (!std::exchange(queued_, true)) PhysicsWorld::Get().stale.push_back(this);
}

void ColliderProxy::MarkChanged() {
    changed_ = true;
    MarkMoved();
}

void ColliderProxy::CatchUp() {
    queued_ = false;
    const SceneObject& object = owner.Object();
    const Vec3 position = object.Position();
    if (std::exchange(changed_, false) || object.Scale() != scale_) {
        // Leaving comes before the shape is replaced, because the dynamics world and the body may
        // still refer to the old one.
        Leave();
        scale_ = object.Scale();
        shape_ = {};
        owner.Build(shape_, scale_);
    }
    if (!shape_.solid) return;

    solid_.setWorldTransform(ToBullet(position + object.DirectionToWorld(shape_.offset), object.Rotation()));
    bounds_ = BoundsOf(*shape_.solid, solid_.getWorldTransform());
    PhysicsWorld& world = PhysicsWorld::Get();
    if (leaf_) {
        btDbvtVolume volume = VolumeOf(bounds_);
        world.tree.update(leaf_, volume, kLeafMargin);
    } else {
        Join();
    }
    // Only a collider that is simulated by itself has a broadphase handle. Its box has to be
    // refreshed here, since the world does not do it for sleeping objects.
    if (solid_.getBroadphaseHandle()) world.dynamics.updateSingleAabb(&solid_);
    FollowBody();
}

void ColliderProxy::ApplyMaterial(btCollisionObject& target) const {
    static const PhysicsMaterial kUsual;
    const PhysicsMaterial& material = owner.material ? *owner.material : kUsual;
    target.setFriction(material.staticFriction);
    target.setRestitution(material.bounciness);
}

void ColliderProxy::Join() {
    PhysicsWorld& world = PhysicsWorld::Get();
    solid_.setCollisionShape(shape_.solid.get());
    leaf_ = world.tree.insert(VolumeOf(bounds_), this);
    body_ = owner.AttachedBody();
    if (BodyProxy* body = BodyProxy::Of(body_)) {
        body->Add(*this);
    } else if (!owner.isTrigger) {
        ApplyMaterial(solid_);
        // Asleep, it is skipped when the world refreshes the boxes of active objects in each step.
        solid_.setActivationState(ISLAND_SLEEPING);
        world.dynamics.addCollisionObject(&solid_);
    }
}

void ColliderProxy::Leave() {
    // The leaf doubles as the sign of having joined, so a second call does nothing.
    if (!leaf_) return;
    PhysicsWorld& world = PhysicsWorld::Get();
    world.tree.remove(std::exchange(leaf_, nullptr));
    if (solid_.getBroadphaseHandle()) world.dynamics.removeCollisionObject(&solid_);
    if (BodyProxy* body = BodyProxy::Of(body_)) body->Remove(*this);
    body_ = nullptr;
    bounds_ = {};
}

void ColliderProxy::FollowBody() {
    BodyProxy* body = BodyProxy::Of(body_);
    if (!body) return;
    const SceneObject& carrier = body_->Object();
    const btTransform pose =
        &carrier == &owner.Object()
            ? ToBullet(shape_.offset, kIdentity)
            : ToBullet(carrier.Position(), carrier.Rotation()).inverseTimes(solid_.getWorldTransform());
    // Without the tolerance, rounding alone would have a moving body reshaped over and over.
    if (!Differ(pose, poseInBody_)) return;
    poseInBody_ = pose;
    if (!owner.isTrigger) body->MarkReshaped();
}

}  // namespace vq
