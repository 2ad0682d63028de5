#pragma once

#include <memory>

#include "base/md5.h"
#include "game/backend/core/device_storage.h"

namespace vq {

class Texture;

/// Downloaded pictures, kept in the data folder under a hash of their address. They never expire.
class CacheUtils {
public:
    static std::string GetMd5Hash(std::string_view text) { return Md5Hex(text); }

    static bool IsInCache(std::string_view url) { return DeviceStorage::FileExists(GetMd5Hash(url)); }
    static void Save(std::string_view url, std::string_view bytes) { DeviceStorage::WriteFile(GetMd5Hash(url), bytes); }
    static std::optional<std::string> Get(std::string_view url) { return DeviceStorage::ReadFile(GetMd5Hash(url)); }
    /// Null when nothing is cached there, or it is no picture.
    static std::shared_ptr<Texture> GetTexture(std::string_view url);
};

}  // namespace vq
