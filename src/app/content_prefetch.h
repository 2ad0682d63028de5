#pragma once

#include <string>
#include <vector>

#include "base/files.h"
#include "engine/content/content_files.h"

namespace vq {

/// Has the content files that the last start of a scene read parsed on threads of their own as the game starts, so
/// that building the scene waits for fewer of them. The list is kept in the cache folder, one scene a file.
class ContentPrefetch {
public:
    explicit ContentPrefetch(const std::string& scene, const Path& folder = CacheFolder() / "content");

    /// Keeps the files read so far for the next start, where they differ from those of the last.
    void Save() const;

private:
    Path list_;
    std::vector<ContentFiles::Place> last_;
};

}  // namespace vq
