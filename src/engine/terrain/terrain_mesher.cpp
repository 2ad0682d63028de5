/*
 * Measures once, in the constructor, how much each height point matters, then uses those figures
 * to refine a view's mesh from two root triangles. Measuring runs from fine to coarse, because a
 * point takes in the error, radius and top of points already measured. `Build` recurses the other
 * way, from coarse to fine, and `Refine` stops wherever the stored figures show that a triangle is
 * hidden, out of view or fine enough. The view, the target mesh and the build number are members
 * that the recursion shares, so one mesher can run one build at a time.
 */
#include "engine/terrain/terrain_mesher.h"

#include <bit>

#include "base/error.h"

namespace vq {
namespace {

/// Haze and light are worked out at the corners, so even flat ground is split once it looks this large (radians).
constexpr float kWidestTriangle = 0.9f;

}  // namespace

TerrainMesher::TerrainMesher(const Grid& heights) : heights_(heights), points_(heights.Values().size()) {
    const int last = heights.Resolution() - 1;
    VQ_ASSERT(std::has_single_bit(unsigned(last)));
    for (int step = 1; step < last; step *= 2) {
        // From fine to coarse: the middles of the sides of squares 2 * step wide, then the centres of those squares.
        const int half = step / 2;
        // At step 1 `half` is 0, so a point's dependents are the point itself, which changes
        // nothing.
        for (int row = 0; row <= last; row += step) {
            const bool onRowSide = row / step % 2 == 0;
            for (int column = onRowSide ? step : 0; column <= last; column += 2 * step)
                Measure({column, row}, onRowSide ? Int2(step, 0) : Int2(0, step),
                        {{half, half}, {-half, half}, {half, -half}, {-half, -half}});
        }
        for (int row = step; row < last; row += 2 * step) {
            for (int column = step; column < last; column += 2 * step) {
                // Diagonals alternate like a chessboard, as the halving in `Refine` does. With
                // step 1, the centre (1, 1) lies on the diagonal from (0, 0) to (2, 2), and (3, 1)
                // on the one from (2, 2) to (4, 0).
                const bool rising = (row + column) / (2 * step) % 2 == 1;
                Measure({column, row}, {step, rising ? step : -step}, {{step, 0}, {-step, 0}, {0, step}, {0, -step}});
            }
        }
    }
}

Vec3 TerrainMesher::Position(Int2 at) const {
    const Vec2 place = heights_.Place(at.x, at.y);
    return {place.x, heights_.At(at.x, at.y), place.y};
}

void TerrainMesher::Measure(Int2 at, Int2 toEnd, std::initializer_list<Int2> toDependents) {
    const Vec3 position = Position(at), from = Position(at - toEnd), to = Position(at + toEnd);
    Point& point = PointAt(at);
    // Between ends of height 2 and 6 the coarse side passes at 4, so a point of height 5 has an
    // error of 1.
    point.error = std::abs(position.y - (from.y + to.y) / 2);
    point.radius = std::max(Distance(position, from), Distance(position, to));
    point.top = std::max({position.y, from.y, to.y});
    for (Int2 offset : toDependents) {
        const Int2 other = at + offset;
        if (glm::clamp(other, 0, heights_.Resolution() - 1) != other) continue;
        const Point& dependent = PointAt(other);
        point.error = std::max(point.error, dependent.error);
        // Grows the sphere around this point until it holds the dependent's sphere too.
        point.radius = std::max(point.radius, dependent.radius + Distance(position, Position(other)));
        point.top = std::max(point.top, dependent.top);
    }
}

void TerrainMesher::Build(const TerrainView& view, MeshData& mesh) {
    view_ = view;
    mesh_ = &mesh;
    // Outdates the vertex stamps of all points at once, so none has to be cleared.
    ++build_;
    mesh.Clear();
    farIndices_.clear();

    const int last = heights_.Resolution() - 1;
    Refine({0, last}, {last, last}, {0, 0}, false);
    Refine({last, 0}, {0, 0}, {last, last}, false);

    mesh.EndSubmesh();
    mesh.indices.insert(mesh.indices.end(), farIndices_.begin(), farIndices_.end());
    mesh.EndSubmesh();
}

void TerrainMesher::Refine(Int2 apex, Int2 left, Int2 right, bool wholeInView) {
    const Int2 sum = left + right;
    // An odd sum means that the long side is the diagonal of a single cell, with no grid point in
    // its middle to split at.
    if (sum.x % 2 != 0) return Emit(apex, left, right, Distance(Position(apex), view_.eye) < view_.closeDistance + 5);

    const Int2 middle = sum / 2;
    const Point& point = PointAt(middle);
    const Vec3 position = Position(middle);
    if (point.top < view_.hiddenBelow) return;
    // Once a sphere lies inside all planes, the halves below it skip the plane tests.
    if (!wholeInView) {
        float inside = kInfinity;
        for (const Plane& plane : view_.frustum.planes) inside = std::min(inside, plane.DistanceTo(position));
        if (inside < -point.radius) return;
        wholeInView = inside > point.radius;
    }

    // The nearest that the sphere can come to the eye. From inside the sphere this is negative,
    // which fails the test below and forces a split. A radius of 9 needs a distance of at least 10
    // here.
    const float distance = Distance(position, view_.eye) - point.radius;
    if (point.error <= view_.tolerance * distance && point.radius <= kWidestTriangle * distance)
        return Emit(apex, left, right, distance < view_.closeDistance);

    // Takes the half on the eye's side first, which gives the near to far order. Both calls list
    // their corners so that the winding stays that of the parent.
    const bool leftFirst = Dot(PlaceOf(view_.eye - position), Vec2(left - right)) > 0;
    if (leftFirst) Refine(middle, apex, left, wholeInView);
    Refine(middle, right, apex, wholeInView);
    if (!leftFirst) Refine(middle, apex, left, wholeInView);
}

void TerrainMesher::Emit(Int2 apex, Int2 left, Int2 right, bool close) {
    for (Int2 corner : {apex, left, right}) {
        Point& point = PointAt(corner);
        // Close and far triangles share vertices, and a corner gets its vertex when a build first
        // meets it.
        if (point.build != build_) {
            point.build = build_;
            point.vertex = mesh_->VertexCount();
            mesh_->positions.push_back(Position(corner));
        }
        (close ? mesh_->indices : farIndices_).push_back(point.vertex);
    }
}

}  // namespace vq
