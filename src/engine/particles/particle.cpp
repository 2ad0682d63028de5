/*
 * Picks a particle's starting point and direction from a shape, and the texture frame for its
 * progress through life.
 */
#include "engine/particles/particle.h"

#include "engine/math/random.h"

namespace vq {

Ray EmitterShape::Pick(Random& random) const {
    if (kind == Kind::Sphere) {
        const Vec3 inside = random.InUnitSphere();
        return {inside * radius, Normalize(inside)};
    }
    if (kind == Kind::Box) return {(Vec3{random.Value(), random.Value(), random.Value()} - 0.5f) * size, kUp};

    const Vec2 disc = random.InUnitCircle();
    const Vec3 outward{disc.x, 0, disc.y};
    // The lean grows from the centre outward: with `angle` 25, a point halfway to the rim leaves
    // at 12.5°.
    const float lean = Radians(angle) * Length(disc);
    return {outward * radius, kUp * std::cos(lean) + Normalize(outward) * std::sin(lean)};
}

Rect TextureSheet::FrameAt(float progress) const {
    const Int2 grid = glm::max(tiles, 1);
    const int count = grid.x * grid.y;
    const float played = Repeat(progress * cycles, 1);
    // On a 4 by 4 sheet, half way through row 1 is 2 + 4 = frame 6.
    const int frame = (row ? FloorToInt(played * grid.x) + *row * grid.x : FloorToInt(played * count)) % count;
    const Vec2 corner(frame % grid.x, frame / grid.x);
    return {corner / Vec2(grid), (corner + 1.0f) / Vec2(grid)};
}

}  // namespace vq
