#pragma once

#include "engine/math/curve.h"
#include "engine/physics/collider.h"
#include "game/world/grass/rend_cell.h"

namespace vq {

/// A scatter area: says where some instances of one of the grass renderer's sets stand. It belongs above the ground.
class IndirectInstance : public Component {
public:
    int index = 0;  ///< Of the render set.
    int count = 0;
    int rowcount = 0;      ///< Points in each row of a grid; 0 scatters them at random.
    float size = 0;        ///< Scale of the random scatter, from 0.1 to 100.
    bool raycast = false;  ///< Drops the points onto the ground.
    int randval = 0;       ///< The seed.
    Vec2 spacing{1};
    Vec2 random{1};         ///< The grid's jitter, or the scatter's extent.
    bool oncircle = false;  ///< Scatters over a disc instead of that rectangle.
    float perlinscale = 0;  ///< Frequency of the noise that `curve` turns into the scatter's shape.
    Curve curve = Curve::Linear(0, 0, 1, 1);
    int sizex = 0;  ///< With this and `sizey`, the ground is sampled on that grid and the GPU places the instances.
    int sizey = 0;
    std::shared_ptr<Texture> heighttex;
    Vec2 heightsize{0};            ///< Metres that the grid covers along x and z.
    LayerMask ground{~(1u << 2)};  ///< What the rays stop at: by default all but the water's layer.
    COMPONENT(IndirectInstance, index, count, rowcount, size, raycast, randval, spacing, random, oncircle, perlinscale,
              curve, sizex, sizey, heighttex, heightsize, ground);

    std::shared_ptr<RendCell> c;  ///< Its cell; null when it has none.
    bool updated = false;         ///< Whether it has generated.

    /// "Update": generates the cell, provided that a grass renderer is enabled.
    void up();
    /// Generates the cell as a texture of heights.
    void GenTex();
    OPERATIONS(up, GenTex);

    /// Generates the cells of all those that have not, or of all of them when `force` is set, as `up` does each; the
    /// heights under every grid are cast in one batch.
    static void UpdateAll(std::span<IndirectInstance* const> areas, bool force);

private:
    void OnCreate() override;

    bool SamplesGrid() const { return sizex >= 1 && sizey >= 1; }
    std::vector<Vec3> GridSamples() const;
    /// `hits` holds the ground under each of `GridSamples()`.
    void GenTexFrom(std::span<const std::optional<RayHit>> hits);
    Vec3 GridPoint(int i) const;
    Vec3 ScatteredPoint() const;
    std::vector<std::optional<RayHit>> GroundBelow(std::span<const Vec3> points) const;
    const rendData* RenderSet() const;

    std::vector<uint8_t> height_;  ///< The texels, which a ray that misses leaves as they were.
};

}  // namespace vq
