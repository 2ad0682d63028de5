/*
 * Meshes the right half of a flesh field from a grid of distance samples. The grid is filled block
 * by block, with a distance for each sample only in blocks near the skin. The mesher then walks
 * those blocks, and a grid edge whose ends lie on opposite sides of the skin yields a quad between
 * the four cells around it. A cell's point is made when a quad first asks for it and is shared
 * from then on.
 */
#include "art/creature/body/surface_net.h"

#include <unordered_map>

namespace vq::art {
namespace {

using Cell = glm::ivec3;
constexpr int kBlock = 4;  ///< Samples along the side of a block that is skipped or sampled as one.

Cell Unit(int axis) {
    return {axis == 0, axis == 1, axis == 2};
}

template <class Visit>
void ForEachCell(Cell count, Visit visit) {
    for (int z = 0; z < count.z; ++z)
        for (int y = 0; y < count.y; ++y)
            for (int x = 0; x < count.x; ++x) visit(Cell(x, y, z));
}

/// Samples of the field. The first layer of cells straddles the plane of symmetry.
class SampleGrid {
public:
    SampleGrid(const FleshField& field, float cellSize)
        : cellSize_(cellSize), origin_(field.Lowest() - Vec3(0.5f, 2, 2) * cellSize) {
        // The conversion rounds down, so one block is added to hold the highest corner and one as
        // margin: a corner 10 cells from the origin gives 2 + 2 blocks, or 16 samples.
        const Cell blocks = Cell((field.Highest() - origin_) / (cellSize * kBlock)) + 2;
        count_ = blocks * kBlock;
        samples_.resize(size_t(count_.x) * count_.y * count_.z);
        const float blockRadius = cellSize * kBlock;
        ForEachCell(blocks, [&](Cell block) {
            const Cell first = block * kBlock;
            const Vec3 centre = Position(first) + cellSize * (kBlock - 1) / 2;
            const float distance = field.Distance(centre);
            // The block's samples lie within 2.6 cells of its centre (1.5 times the root of 3) and
            // this limit is 4.8 cells, so a block this far off is all on one side of the skin and
            // just the sign of its samples matters.
            if (std::abs(distance) > 1.2f * blockRadius)
                return ForEachCell(Cell(kBlock), [&](Cell at) { samples_[Index(first + at)] = distance; });
            const FleshField local = field.Around(centre, 0.65f * blockRadius);
            ForEachCell(Cell(kBlock),
                        [&](Cell at) { samples_[Index(first + at)] = local.Distance(Position(first + at)); });
            busyBlocks_.push_back(first);
        });
    }

    /// Visits the samples near the skin.
    template <class Visit>
    void ForEachBusy(Visit visit) const {
        // Leaves out the grid's last layer, so that a visitor may look one sample further along
        // each axis.
        for (const Cell first : busyBlocks_)
            ForEachCell(glm::min(Cell(kBlock), count_ - 1 - first), [&](Cell at) { visit(first + at); });
    }

    int Index(Cell at) const { return (at.z * count_.y + at.y) * count_.x + at.x; }
    bool Inside(Cell at) const { return samples_[Index(at)] < 0; }

    /// The mean of the places where the skin cuts the cell's edges.
    Vec3 SkinPoint(Cell cell) const {
        Vec4 sum(0);
        ForEachCell(Cell(2), [&](Cell corner) {
            for (int axis = 0; axis < 3; ++axis) {
                const Cell a = cell + corner, b = a + Unit(axis);
                if (corner[axis] || Inside(a) == Inside(b)) continue;
                // The signs differ, so the divisor is never zero. Samples of -1 and 3 put the cut
                // a quarter of the way from `a` to `b`.
                const float share = samples_[Index(a)] / (samples_[Index(a)] - samples_[Index(b)]);
                sum += Vec4(glm::mix(Position(a), Position(b), share), 1);
            }
        });
        // Needs at least one cut edge, which holds for the cells that touch an edge found by
        // `BuildSurfaceNet`.
        Vec3 point = Vec3(sum) / sum.w;
        if (cell.x == 0) point.x = 0;
        return point;
    }

private:
    Vec3 Position(Cell at) const { return origin_ + Vec3(at) * cellSize_; }

    float cellSize_;
    Vec3 origin_;
    Cell count_;
    std::vector<float> samples_;
    std::vector<Cell> busyBlocks_;
};

}  // namespace

HalfShell BuildSurfaceNet(const FleshField& field, float cellSize) {
    const SampleGrid grid(field, cellSize);
    HalfShell shell;
    std::unordered_map<int, uint32_t> pointOfCell;
    const auto pointIn = [&](Cell cell) {
        const auto [entry, isNew] = pointOfCell.try_emplace(grid.Index(cell), uint32_t(shell.positions.size()));
        if (isNew) shell.positions.push_back(grid.SkinPoint(cell));
        return entry->second;
    };
    grid.ForEachBusy([&](Cell at) {
        // The quad reaches back to cells one step lower on two axes, and below index 0 there are
        // none.
        if (at.x == 0 || at.y == 0 || at.z == 0) return;
        for (int axis = 0; axis < 3; ++axis) {
            if (grid.Inside(at) == grid.Inside(at + Unit(axis))) continue;
            Cell u = Unit((axis + 1) % 3), v = Unit((axis + 2) % 3);
            // Swapping the two directions reverses the winding, so that triangles run
            // counterclockwise seen from outside whichever end of the edge is in the flesh.
            if (!grid.Inside(at)) std::swap(u, v);
            const uint32_t quad[] = {pointIn(at - u - v), pointIn(at - v), pointIn(at), pointIn(at - u)};
            shell.triangles.push_back({quad[0], quad[1], quad[2]});
            shell.triangles.push_back({quad[0], quad[2], quad[3]});
        }
    });
    return shell;
}

}  // namespace vq::art
