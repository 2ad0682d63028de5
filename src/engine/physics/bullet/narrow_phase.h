#pragma once

// Exact tests against one collider. Directions are unit vectors.

#include "engine/physics/bullet/collider_proxy.h"

namespace vq {

std::optional<RayHit> CastRay(const ColliderProxy& target, Ray ray, float distance);
std::optional<RayHit> CastSphere(const ColliderProxy& target, Ray ray, float radius, float distance);
bool Touch(const btCollisionObject& a, const btCollisionObject& b);

}  // namespace vq
