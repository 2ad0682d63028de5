#pragma once

#include <string>

#include "base/ordered_map.h"
#include "engine/terrain/terrain_prop.h"

namespace vq {

class Texture;

struct PlacedProp {
    Vec3 position{0};
    float yaw = 0;  ///< Degrees.
    float scale = 1;
    uint32_t kind = 0;  ///< Index into `TerrainData::kinds`.
};

/// A square of land, in world coordinates.
class TerrainData : public Asset {
public:
    /// Cells along one side: one fewer than there are height points.
    int LayerResolution() const { return heights.Resolution() - 1; }
    /// How much of a cell's ground is of that layer, 0 to 1. Rows follow z and columns x.
    float LayerWeight(int row, int column, int layer) const {
        return weights[size_t(row * LayerResolution() + column) * layers.size() + layer] / 255.0f;
    }
    /// The same at a world (x, z); 0 for a layer that this land does not have.
    float LayerWeightAt(Vec2 place, std::string_view layer) const;

    /// The height that the collider has at a world (x, z).
    float HeightAt(Vec2 place) const;

    Grid heights;
    std::vector<std::string> layers;
    std::vector<uint8_t> weights;     ///< By row, column and layer.
    std::shared_ptr<Texture> colors;  ///< The ground from above; alpha picks its grain.

    std::vector<std::shared_ptr<TerrainProp>> kinds;
    std::vector<PlacedProp> props;

    /// The surfaces of its rivers and ponds by name, for `WaterMesh` to hand to a renderer.
    TextMap<std::shared_ptr<Mesh>> waters;
};

}  // namespace vq
