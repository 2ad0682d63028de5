#pragma once

#include <string_view>
#include <vector>

#include "base/files.h"

namespace vq {

/// The places that the placing kernel gave a render set's instances, kept in the user's cache folder under a digest
/// of everything that they follow from, so that a later start with the same ground reads them rather than placing
/// a million tufts again. A damaged or unwritable entry costs only time.
class PlacementCache {
public:
    /// `inputs` are the bytes of every input of the placement: the kernel's text, its settings and each cell's.
    explicit PlacementCache(std::string_view inputs, const Path& folder = CacheFolder() / "grass");

    /// Fills `places` as a run with the same inputs stored them, or leaves it alone and answers false.
    bool Load(std::vector<float>& places) const;
    void Store(const std::vector<float>& places) const;

private:
    Path file_;
};

}  // namespace vq
