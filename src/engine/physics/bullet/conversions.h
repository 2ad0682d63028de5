#pragma once

// The headers of this folder are for engine/physics alone: they are the only ones that name Bullet's types.

#include <btBulletDynamicsCommon.h>

#include "engine/math/bounds.h"
#include "engine/math/rotation.h"

namespace vq {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}
inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quat FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

inline Bounds BoundsOf(const btCollisionShape& shape, const btTransform& pose) {
    btVector3 min, max;
    shape.getAabb(pose, min, max);
    return {FromBullet(min), FromBullet(max)};
}
inline Bounds BoundsOf(const btCollisionObject& object) {
    return BoundsOf(*object.getCollisionShape(), object.getWorldTransform());
}

}  // namespace vq
