#pragma once

#include <vector>

#include "engine/math/bounds.h"
#include "engine/render/mesh_data.h"
#include "engine/terrain/grid.h"

namespace vq {

/// What one camera needs of the ground.
struct TerrainView {
    Vec3 eye{0};
    Frustum frustum;
    float tolerance = 0;      ///< Height error allowed per metre of distance.
    float closeDistance = 0;  ///< What comes nearer than this goes into submesh 0, the rest into submesh 1.
    float hiddenBelow = -kInfinity;
};

/// Covers what a camera sees of a height grid with as few triangles as its tolerance allows.
///
/// The square is two right triangles, and a triangle is halved across its long side for as long as the point on that
/// side matters. Both triangles on a side ask the same point, and a point matters whenever one that depends on it
/// does, so the mesh has no cracks. Each triangle is also the chunk by which all its halves are culled.
class TerrainMesher {
public:
    /// `heights` must outlive the mesher and have a power of two, plus one, points along a side.
    explicit TerrainMesher(const Grid& heights);

    /// Replaces `mesh` by positions in the world, nearest triangles first.
    void Build(const TerrainView& view, MeshData& mesh);

private:
    /// What a point knows of itself and of every point that can only appear after it.
    struct Point {
        float error = 0;  ///< The most that leaving one of them out moves the ground.
        float radius = 0;
        float top = -kInfinity;
        uint32_t build = 0, vertex = 0;  ///< The last build that used it, and its vertex there.
    };

    Point& PointAt(Int2 at) { return points_[size_t(at.y * heights_.Resolution() + at.x)]; }
    Vec3 Position(Int2 at) const;
    void Measure(Int2 at, Int2 toEnd, std::initializer_list<Int2> toDependents);
    void Refine(Int2 apex, Int2 left, Int2 right, bool wholeInView);
    void Emit(Int2 apex, Int2 left, Int2 right, bool close);

    const Grid& heights_;
    std::vector<Point> points_;

    TerrainView view_;
    MeshData* mesh_ = nullptr;
    std::vector<uint32_t> farIndices_;
    uint32_t build_ = 0;
};

}  // namespace vq
