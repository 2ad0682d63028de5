/*
 * Takes slopes from neighbouring points, two cells apart inside the grid but one at its edge, so
 * that no read leaves the lattice.
 */
#include "engine/terrain/grid.h"

#include <algorithm>

namespace vq {

Vec2 Grid::Gradient(int column, int row) const {
    const int last = resolution_ - 1;
    const int west = std::max(column - 1, 0), east = std::min(column + 1, last);
    const int south = std::max(row - 1, 0), north = std::min(row + 1, last);
    return Vec2((At(east, row) - At(west, row)) / float(east - west),
                (At(column, north) - At(column, south)) / float(north - south)) /
           spacing_;
}

}  // namespace vq
