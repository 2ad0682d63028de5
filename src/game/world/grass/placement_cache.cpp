/*
 * Keeps one array of floats in one file, named by a digest of the inputs, so that changed inputs
 * look for another file instead of finding a stale one. The file holds the raw floats and then
 * their checksum. Load fills its output only once length and checksum both fit, and Store replaces
 * the file and then trims the folder by write time.
 */
#include "game/world/grass/placement_cache.h"

#include <algorithm>
#include <cstring>

#include "base/crypto.h"
#include "base/error.h"
#include "base/log.h"

namespace vq {
namespace {

namespace fs = std::filesystem;

/// Entries kept, the most recently used first: one for each render set of each scene with grass (the island has three),
/// and a few to spare.
constexpr size_t kKeptEntries = 16;

using Checksum = uint64_t;

Checksum ChecksumOf(std::string_view bytes) {
    return std::hash<std::string_view>()(bytes);
}

void DropOldEntries(const Path& folder) {
    std::error_code ignored;
    std::vector<std::pair<fs::file_time_type, Path>> entries;
    for (const auto& entry : fs::directory_iterator(folder, ignored))
        entries.emplace_back(entry.last_write_time(ignored), entry.path());
    std::ranges::sort(entries, std::greater());
    // Of 18 files, those at indexes 16 and 17, the two written longest ago, are removed; 16 or
    // fewer all stay.
    for (size_t i = kKeptEntries; i < entries.size(); ++i) fs::remove(entries[i].second, ignored);
}

}  // namespace

PlacementCache::PlacementCache(std::string_view inputs, const Path& folder)
    : file_(folder / ToHex(Digest(inputs).substr(0, 16))) {}

bool PlacementCache::Load(std::vector<float>& places) const {
    const auto entry = ReadFile(file_);
    // A checksum and whole floats: 20 bytes hold three floats, while 22 are refused. Testing for
    // the checksum first keeps the subtraction from wrapping round.
    if (!entry || entry->size() < sizeof(Checksum) || (entry->size() - sizeof(Checksum)) % sizeof(float) != 0)
        return false;
    const std::string_view body = std::string_view(*entry).substr(0, entry->size() - sizeof(Checksum));
    Checksum stored = 0;
    std::memcpy(&stored, entry->data() + body.size(), sizeof stored);
    if (stored != ChecksumOf(body)) return false;
    places.resize(body.size() / sizeof(float));
    std::memcpy(places.data(), body.data(), body.size());
    std::error_code ignored;
    // A hit counts as a use: DropOldEntries sorts by this time, so an entry that is still read
    // outlasts idle ones.
    fs::last_write_time(file_, fs::file_time_type::clock::now(), ignored);
    return true;
}

void PlacementCache::Store(const std::vector<float>& places) const {
    std::string entry(reinterpret_cast<const char*>(places.data()), places.size() * sizeof(float));
    const Checksum checksum = ChecksumOf(entry);
    entry.append(reinterpret_cast<const char*>(&checksum), sizeof checksum);
    try {
        ReplaceFile(file_, entry);
        DropOldEntries(file_.parent_path());
    } catch (const InputError& error) {
        Log::Warning("The grass will be placed again at the next start: {}", error.what());
    }
}

}  // namespace vq
