/*
 * Copies the terrain's first layer into a static grid when the scene starts, and answers lookups
 * by world position from that grid. After each frame, `VcamSnowRadius` looks up its own object's
 * position there to choose the camera's collision radius.
 */
#include "game/world/snow/splat_pos.h"

#include "base/log.h"
#include "engine/terrain/terrain.h"
#include "kits/vcam/camera_collider.h"

namespace vq {

void SplatPOs::OnSceneStart() {
    const TerrainData& land = *Require<Terrain>().land;
    resolution_ = land.LayerResolution();
    snow.clear();
    for (int row = 0; row < resolution_; ++row) {
        for (int column = 0; column < resolution_; ++column)
            snow.push_back(std::pow(land.LayerWeight(row, column, 0), 10.0f));
    }
    scale = float(resolution_) / land.heights.Size();
    Log::Info("{}", scale);
}

float* SplatPOs::CellAt(float x, float z) {
    // The bounds are tested as floats, before any conversion to an index. Until a scene has filled
    // the map `size` is 0, so no position passes.
    const float column = std::trunc(x * scale), row = std::trunc(z * scale), size = float(resolution_);
    const bool onMap = column >= 0 && column < size && row >= 0 && row < size;
    return onMap ? &snow[size_t(row) * resolution_ + size_t(column)] : nullptr;
}

float SplatPOs::GetAlpha(float x, float y) {
    const float* cell = CellAt(x, y);
    return cell ? *cell : 0;
}

void SplatPOs::SetAlpha(float x, float y, float alpha) {
    if (float* cell = CellAt(x, y)) *cell = alpha;
}

void VcamSnowRadius::OnAfterFrame() {
    // The map holds tenth powers, so 0.05 is reached at a layer weight of about 0.74.
    const Vec3 place = Object().Position();
    Require<CameraCollider>().cameraRadius = SplatPOs::GetAlpha(place.x, place.z) > 0.05f ? snowscale : 0.1f;
}

}  // namespace vq
