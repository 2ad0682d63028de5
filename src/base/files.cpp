/*
 * Reads and replaces whole files through POSIX calls, and finds or makes the folders that the
 * program uses. A replacement is written beside its target, forced to disk and only then renamed
 * over it, so a reader sees the old bytes or the new ones. Folders come from the environment, from
 * the running executable's own path, or from `mkdtemp`.
 */
#include "base/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "base/error.h"
#include "base/log.h"

namespace vq {
namespace {

struct OpenFile {
    int descriptor;
    ~OpenFile() {
        if (descriptor >= 0) close(descriptor);
    }
};

// `write` may take only part of the bytes or be interrupted by a signal, so the loop drops what
// was taken and tries again.
bool WriteDurably(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return fdatasync(descriptor) == 0;
}

Path UserFolder(const char* variable, const char* belowHome) {
    // A variable that is set but empty counts as unset.
    if (const char* folder = std::getenv(variable); folder && *folder) return Path(folder) / "vosqueth";
    const char* home = std::getenv("HOME");
    return Path(home ? home : ".") / belowHome / "vosqueth";
}

}  // namespace

std::optional<std::string> ReadFile(const Path& path) {
    const OpenFile file{open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.descriptor < 0) return std::nullopt;
    std::string bytes;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t count = read(file.descriptor, buffer, sizeof buffer);
        if (count == 0) return bytes;
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) bytes.append(buffer, count);
    }
}

void ReplaceFile(const Path& path, std::string_view bytes) {
    std::error_code reportedByOpening;
    // An error here is left to `mkostemp`, which fails in a missing folder and sets `errno`.
    std::filesystem::create_directories(path.parent_path(), reportedByOpening);
    std::string temporary = path.string() + ".XXXXXX";
    const OpenFile file{mkostemp(temporary.data(), O_CLOEXEC)};
    if (file.descriptor >= 0 && WriteDurably(file.descriptor, bytes) && rename(temporary.c_str(), path.c_str()) == 0) {
        return;
    }
    // Taken before `unlink`, which may overwrite `errno`.
    const int reason = errno;
    if (file.descriptor >= 0) unlink(temporary.c_str());
    throw InputError("cannot write {}: {}", path.string(), std::strerror(reason));
}

void SetAside(const Path& path, std::string_view reason) {
    Log::Warning("{} is damaged and was set aside: {}", path.string(), reason);
    std::error_code ignored;
    std::filesystem::rename(path, path.string() + ".damaged", ignored);
}

Path DefaultDataFolder() {
    return UserFolder("XDG_DATA_HOME", ".local/share");
}

Path CacheFolder() {
    return UserFolder("XDG_CACHE_HOME", ".cache");
}

Path ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

const Path& ContentFolder() {
    static const Path found = [] {
        // Stops before the root, whose path has no relative part. Should the search throw, `found`
        // stays unset and the next call searches again.
        for (Path folder = ProgramFolder(); folder.has_relative_path(); folder = folder.parent_path()) {
            if (std::filesystem::is_directory(folder / "content")) return folder / "content";
        }
        throw InputError("there is no content folder above {}", ProgramFolder().string());
    }();
    return found;
}

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "vosqueth-XXXXXX";
    // `mkdtemp` puts the chosen name in place of the X's in `name`.
    if (!mkdtemp(name.data())) throw InputError("cannot make {}: {}", name, std::strerror(errno));
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace vq
