/*
 * Keeps a proxy for as long as the component is enabled. Moves and rebuilds only mark that proxy,
 * and do nothing without one, so both queries call `CatchUp` before they read it.
 */
#include "engine/physics/collider.h"

#include "engine/physics/bullet/narrow_phase.h"
#include "engine/physics/bullet/physics_world.h"
#include "engine/physics/rigid_body.h"

namespace vq {

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::Rebuild() {
    if (proxy_) proxy_->MarkChanged();
}

RigidBody* Collider::AttachedBody() const {
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        // A body that is not running is passed over, and the search goes on to the next one above
        // it.
        if (auto* body = object->GetComponent<RigidBody>(); body && body->IsRunning()) return body;
    }
    return nullptr;
}

Bounds Collider::WorldBounds() const {
    PhysicsWorld::Get().CatchUp();
    return proxy_ ? proxy_->WorldBounds() : Bounds();
}

std::optional<RayHit> Collider::Raycast(Ray ray, float distance) const {
    PhysicsWorld::Get().CatchUp();
    if (!proxy_) return {};
    return CastRay(*proxy_, {ray.origin, Normalize(ray.direction)}, distance);
}

void Collider::OnEnable() {
    proxy_ = std::make_unique<ColliderProxy>(*this);
}

void Collider::OnDisable() {
    proxy_.reset();
}

void Collider::OnMoved() {
    if (proxy_) proxy_->MarkMoved();
}

}  // namespace vq
