#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace vq {

/// Values at the points of a square lattice that is laid over the ground. Columns run along x and
/// rows along z, and the outermost points lie on the square's edge.
class Grid {
public:
    Grid() = default;
    Grid(Vec2 corner, float size, int resolution, float value = 0)
        : corner_(corner),
          spacing_(size / float(resolution - 1)),
          resolution_(resolution),
          values_(size_t(resolution) * size_t(resolution), value) {}

    Vec2 Corner() const { return corner_; }
    float Size() const { return spacing_ * float(resolution_ - 1); }
    float Spacing() const { return spacing_; }
    int Resolution() const { return resolution_; }  ///< Points along one side.
    std::vector<float>& Values() { return values_; }
    const std::vector<float>& Values() const { return values_; }

    float& At(int column, int row) { return values_[size_t(row * resolution_ + column)]; }
    float At(int column, int row) const { return values_[size_t(row * resolution_ + column)]; }
    Vec2 Place(int column, int row) const { return corner_ + Vec2(column, row) * spacing_; }

    /// The four points round a place, and where it lies between them.
    struct Cell {
        int column, row;
        Vec2 share;
    };
    /// Places outside the square count as on its edge.
    Cell Locate(Vec2 place) const {
        const Vec2 at = glm::clamp((place - corner_) / spacing_, 0.0f, float(resolution_) - 1.001f);
        const int column = int(at.x), row = int(at.y);
        return {column, row, at - Vec2(column, row)};
    }
    float Sample(const Cell& cell) const {
        const float* south = &values_[size_t(cell.row * resolution_ + cell.column)];
        const float* north = south + resolution_;
        return glm::mix(glm::mix(south[0], south[1], cell.share.x), glm::mix(north[0], north[1], cell.share.x),
                        cell.share.y);
    }
    float Sample(Vec2 place) const { return Sample(Locate(place)); }

    /// Rise per metre along x and z.
    Vec2 Gradient(int column, int row) const;

    /// Calls `visit(column, row)` for every point in the square of half-side `reach` round `centre`.
    template <class Visit>
    void ForEachNear(Vec2 centre, float reach, Visit visit) const {
        const Cell low = Locate(centre - reach), high = Locate(centre + reach);
        for (int row = low.row; row <= high.row + 1; ++row)
            for (int column = low.column; column <= high.column + 1; ++column) visit(column, row);
    }

private:
    Vec2 corner_{0};
    float spacing_ = 1;
    int resolution_ = 0;
    std::vector<float> values_;
};

/// A world position seen from above: its x and z.
inline Vec2 PlaceOf(Vec3 position) {
    return {position.x, position.z};
}

}  // namespace vq
