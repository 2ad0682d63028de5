/*
 * Decodes a cached picture into a texture, and skips decoding when the cache has no bytes.
 */
#include "game/backend/core/cache_utils.h"

#include "engine/render/texture.h"

namespace vq {

std::shared_ptr<Texture> CacheUtils::GetTexture(std::string_view url) {
    const std::optional<std::string> bytes = Get(url);
    return bytes ? Texture::Decode(*bytes) : nullptr;
}

}  // namespace vq
