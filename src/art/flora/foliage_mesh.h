#pragma once

#include <array>

#include "art/flora/foliage_atlas.h"
#include "engine/render/mesh.h"
#include "engine/terrain/terrain_prop.h"

namespace vq::art {

/// Puts together geometry for the foliage shader. `extras` holds a vertex's share of the wind in x and, for a card,
/// in z and w how far its corner lies to the right and above as the camera sees it.
class FoliageMesh {
public:
    /// A square of the atlas that always faces the camera, and is lit as a ball that leans towards `normal`.
    void AddCard(FoliageTile tile, Vec3 centre, float radius, float roll, Vec3 normal, Color color);

    /// Adds `part` with its uvs moved into the tile, coloured by `colorAt(position, normal, uv)`. Its share of the wind
    /// grows from 0 to `sway` as v goes from 0 to 1.
    void AddSolid(MeshData part, FoliageTile tile, const std::function<Color(Vec3, Vec3, Vec2)>& colorAt,
                  float sway = 0);

    /// A trunk or branch along (x, y, z, radius) points.
    void AddLimb(std::span<const Vec4> path, int sides, Color color);

    std::shared_ptr<Mesh> Finish();

private:
    MeshData data_;
    Bounds cardBounds_;
};

/// Levels of detail, from the one seen close by.
enum class Detail { Fine, Middle, Coarse };

/// What the generators of props share.
struct PropGenerator {
    int seed = 1;
    Vec3 distances{75, 210, 1200};  ///< Up to which each level of detail is shown.
    /// Metres from which a picture of the coarsest level, on one card, stands in for it; 0 for never.
    float cardDistance = 0;
    RECORD(PropGenerator, seed, distances, cardDistance);

    /// A prop with the three meshes that `shape` makes, and the card after them if it has one.
    std::shared_ptr<TerrainProp> WithLevels(const std::function<void(FoliageMesh&, Detail)>& shape) const;
};

/// One of a prop's meshes, for one that stands in a scene as an object of its own.
struct PropMesh {
    std::shared_ptr<TerrainProp> prop;
    int level = 0;  ///< Which of its levels of detail, 0 the finest.
    RECORD(PropMesh, prop, level);

    std::shared_ptr<Mesh> Build() const;
};

}  // namespace vq::art
