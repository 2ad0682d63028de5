#pragma once

#include "engine/physics/height_field_collider.h"

namespace vq {

/// Adds a square of land around the origin, `side` metres wide, with a height at every second metre.
inline HeightFieldCollider& AddLand(int side, float (*height)(float x, float z)) {
    const int count = side / 2 + 1;
    const float half = side / 2.0f;
    std::vector<float> heights;
    for (int z = 0; z < count; ++z) {
        for (int x = 0; x < count; ++x) heights.push_back(height(2 * x - half, 2 * z - half));
    }
    SceneObject& object = SceneObject::Create("Land");
    object.SetPosition({-half, 0, -half});
    auto& land = object.AddComponent<HeightFieldCollider>();
    land.SetHeights(count, count, Vec2(2), std::move(heights));
    return land;
}

}  // namespace vq
