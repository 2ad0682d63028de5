#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vq {

using Path = std::filesystem::path;

/// The file's bytes, or none when it cannot be read.
std::optional<std::string> ReadFile(const Path& path);

/// Replaces the file whole or not at all, making its folder if need be. Only its owner can read it. Throws
/// `InputError` when it cannot be written.
void ReplaceFile(const Path& path, std::string_view bytes);

/// Renames a damaged file to "<name>.damaged" and warns, so that the program can go on with defaults.
void SetAside(const Path& path, std::string_view reason);

/// The user's folders for this game, by the XDG rules.
Path DefaultDataFolder();
Path CacheFolder();

/// The folder of the running program.
Path ProgramFolder();
/// The nearest "content" folder above the running program. Throws `InputError` when there is none.
const Path& ContentFolder();

/// A new, empty folder that is removed with all that it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const Path& Get() const { return path_; }
    Path operator/(const Path& name) const { return path_ / name; }

private:
    Path path_;
};

}  // namespace vq
