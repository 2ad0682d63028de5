#pragma once

#include "base/fields.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace vq::art {

/// Heaped clouds, one above the other. Red is how much light a spot gets.
struct CloudTexture {
    static constexpr int kShapes = 4;

    int width = 512;
    int seed = 1;
    RECORD(CloudTexture, width, seed);

    std::shared_ptr<Texture> Build() const;
};

/// All that is infinitely far away, as three submeshes: the dome; the stars, sun and moon; the clouds. The sky's
/// shaders take each position as a direction.
struct SkyMesh {
    int stars = 450;
    int clouds = 44;  ///< When it is overcast; fair weather shows the first few.
    int seed = 1;
    CloudTexture picture;  ///< The clouds' picture, as their material has it: each panel is cut to its cover.
    RECORD(SkyMesh, stars, clouds, seed, picture);

    std::shared_ptr<Mesh> Build() const;
};

}  // namespace vq::art
