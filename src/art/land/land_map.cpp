/*
 * Paints each pixel from the land's height and ground colour at the matching place, brightening
 * slopes that face north-west.
 */
#include "art/land/land_map.h"

#include "base/error.h"

namespace vq::art {
namespace {

// The sea is half way to its deep colour at 6 m.
constexpr float kDeepMetres = 12;

}  // namespace

std::shared_ptr<Texture> LandMap::Build() const {
    if (!land) throw InputError("a map needs a land");
    const Grid& heights = land->heights;
    const Texture& ground = *land->colors;
    const float step = heights.Size() / float(size);
    return Texture::Paint({size, size}, [&](int x, int y) {
        const Vec2 place = heights.Corner() + (Vec2(x, y) + 0.5f) * step;
        const float height = heights.Sample(place);
        // Lit from the north-west, as maps are.
        const float rise = (height - heights.Sample(place + Vec2(-step, step))) / step;
        const Color soil = ground.GetPixel(x * ground.Width() / size, y * ground.Height() / size).WithAlpha(1);
        const Color sea = Lerp(shallow, deep, -height / kDeepMetres);
        // Sea alone shows at -0.6 m and lower, soil alone from 0.4 m up, with a blend across the
        // waterline.
        return Lerp(sea, soil * (1.08f + 0.25f * Clamp(rise, -1, 1)), SmoothStep(-0.6f, 0.4f, height));
    });
}

}  // namespace vq::art
