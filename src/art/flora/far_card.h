#pragma once

#include "base/files.h"
#include "engine/render/instanced_renderer.h"

namespace vq::art {

/// Pictures of a prop from a few heights of view, shown on one card that faces the camera in place of its mesh.
namespace far_card {

inline constexpr int kViews = 4;  ///< From level to straight down, side by side in each picture.
inline constexpr int kSize = 64;  ///< Pixels along a view's side: about one a pixel for an oak 300 m off at 1080p.

/// Colour before light and coverage; and normals as each view saw them, with the share of leaves in alpha.
struct Pictures {
    std::shared_ptr<Texture> color;
    std::shared_ptr<Texture> normals;
};

/// Takes them of `mesh`, a foliage mesh, or reads them from `folder` where an earlier run took them of the same one.
Pictures Take(const Mesh& mesh, const Path& folder = CacheFolder());

/// The level that shows `mesh` as a card up to `distance`.
InstancedRenderer::Level Level(const Mesh& mesh, float distance, const Path& folder = CacheFolder());

}  // namespace far_card
}  // namespace vq::art
