/*
 * Stores a texture through LoadOrMake as two arrays, its shape and its pixels, and rebuilds it
 * from them on a hit. The shape sits in a vector of one because the cache takes only vectors.
 */
#include "art/cache/cached_texture.h"

#include "art/cache/cache.h"

namespace vq::art {

std::shared_ptr<Texture> LoadOrPaint(std::string_view name, const Json& parameters,
                                     const std::function<std::shared_ptr<Texture>()>& paint, const Path& folder) {
    std::vector<TextureShape> shape;
    std::vector<std::byte> pixels;
    std::shared_ptr<Texture> painted;
    LoadOrMake(
        name, parameters, {shape, pixels},
        [&] {
            painted = paint();
            shape.assign(1, painted->Shape());
            pixels.assign(painted->Pixels().begin(), painted->Pixels().end());
        },
        folder);
    // Set only when the cache had to call the painter, so the fresh texture is returned without a
    // copy.
    if (painted) return painted;
    if (shape.size() != 1 || pixels.empty()) return paint();
    return std::make_shared<Texture>(shape.front(), pixels);
}

}  // namespace vq::art
