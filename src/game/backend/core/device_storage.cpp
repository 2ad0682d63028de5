/*
 * Turns names relative to the data folder into full paths, then reads, writes or deletes whole
 * files there. Each of those names passes through Inside before the disk is touched, while
 * PathExists takes a path as it stands.
 */
#include "game/backend/core/device_storage.h"

#include "base/error.h"
#include "engine/device/device.h"

namespace vq {
namespace {

Path Inside(std::string_view relativePath) {
    // Normalising comes first, so that "a/../b" passes as "b", while "a/../../b" becomes "../b"
    // and is refused by its first element.
    const Path path = Path(relativePath).lexically_normal();
    if (path.empty() || path.is_absolute() || *path.begin() == ".." || path == "." ||
        relativePath.find('\0') != relativePath.npos)
        throw InputError("'{}' names no file inside the data folder", relativePath);
    return Device::DataFolder() / path;
}

}  // namespace

std::string DeviceStorage::LocalFolderAbsolutePath() {
    // Joining with an empty name is what appends the trailing separator.
    return std::filesystem::absolute(Device::DataFolder()) / "";
}

void DeviceStorage::WriteFile(std::string_view relativePath, std::string_view bytes) {
    ReplaceFile(Inside(relativePath), bytes);
}

std::optional<std::string> DeviceStorage::ReadFile(std::string_view relativePath) {
    return FileExists(relativePath) ? vq::ReadFile(Inside(relativePath)) : std::nullopt;
}

bool DeviceStorage::FileExists(std::string_view relativePath) {
    return PathExists(Inside(relativePath));
}

void DeviceStorage::Delete(std::string_view relativePath) {
    std::error_code error;
    // For a missing file, remove returns false and leaves the error clear, so only a real failure
    // throws.
    std::filesystem::remove(Inside(relativePath), error);
    if (error) throw InputError("cannot delete {}: {}", relativePath, error.message());
}

bool DeviceStorage::PathExists(const Path& path) {
    std::error_code unreadable;
    return std::filesystem::is_regular_file(path, unreadable);
}

}  // namespace vq
