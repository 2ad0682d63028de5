#pragma once

#include <functional>

#include "base/files.h"
#include "base/json.h"
#include "engine/render/texture.h"

namespace vq::art {

/// The texture that `paint` makes, read from the cache when an earlier run painted it for the same `name` and
/// `parameters`, as `LoadOrMake` does for arrays.
std::shared_ptr<Texture> LoadOrPaint(std::string_view name, const Json& parameters,
                                     const std::function<std::shared_ptr<Texture>()>& paint,
                                     const Path& folder = CacheFolder());

}  // namespace vq::art
