#include "engine/terrain/terrain_data.h"

namespace vq {

float TerrainData::LayerWeightAt(Vec2 place, std::string_view layer) const {
    const auto found = std::ranges::find(layers, layer);
    const Grid::Cell cell = heights.Locate(place);
    return found == layers.end() ? 0 : LayerWeight(cell.row, cell.column, int(found - layers.begin()));
}

float TerrainData::HeightAt(Vec2 place) const {
    // A cell is two flat triangles, which meet on the diagonal from its south-east to its north-west corner.
    const auto [column, row, share] = heights.Locate(place);
    const float east = heights.At(column + 1, row), north = heights.At(column, row + 1);
    const float beyond = share.x + share.y - 1;
    return beyond < 0 ? east * share.x + north * share.y - heights.At(column, row) * beyond
                      : east * (1 - share.y) + north * (1 - share.x) + heights.At(column + 1, row + 1) * beyond;
}

}  // namespace vq
