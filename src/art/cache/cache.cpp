#include "art/cache/cache.h"

#include <algorithm>
#include <cstring>

#include "art/cache/stamp.h"
#include "base/crypto.h"
#include "base/error.h"
#include "base/log.h"

namespace vq::art {
namespace {

namespace fs = std::filesystem;

/// Entries kept for each name however large they are; the least recently used go first.
constexpr size_t kKeptEntries = 32;
/// Beyond those, entries are kept while they and all newer ones of their name take fewer bytes than this, so that a
/// scene's many small sounds and icons all stay.
constexpr uintmax_t kKeptBytes = 32 << 20;

// An entry is the arrays, each after its length in bytes, and then a checksum of all that.
using Word = uint64_t;

Word Checksum(std::string_view bytes) {
    return std::hash<std::string_view>()(bytes);
}

Word WordAt(std::string_view bytes) {
    Word word = 0;
    bytes.copy(reinterpret_cast<char*>(&word), sizeof word);
    return word;
}

void Append(std::string& entry, Word word) {
    entry.append(reinterpret_cast<const char*>(&word), sizeof word);
}

bool Unpack(std::string_view entry, std::initializer_list<CachedArray> arrays) {
    if (entry.size() < sizeof(Word)) return false;
    std::string_view rest = entry.substr(0, entry.size() - sizeof(Word));
    if (Checksum(rest) != WordAt(entry.substr(rest.size()))) return false;
    for (const CachedArray& array : arrays) {
        const Word length = WordAt(rest);
        array.Resize(length);
        rest.copy(reinterpret_cast<char*>(array.Bytes().data()), array.Bytes().size(), sizeof length);
        rest = rest.substr(sizeof length + length);
    }
    return true;
}

std::string Pack(std::initializer_list<CachedArray> arrays) {
    std::string entry;
    for (const CachedArray& array : arrays) {
        Append(entry, array.Bytes().size());
        entry.append(reinterpret_cast<const char*>(array.Bytes().data()), array.Bytes().size());
    }
    Append(entry, Checksum(entry));
    return entry;
}

void DropOldEntries(const Path& folder) {
    std::error_code ignored;
    std::vector<std::tuple<fs::file_time_type, Path, uintmax_t>> entries;
    for (const auto& entry : fs::directory_iterator(folder, ignored))
        entries.emplace_back(entry.last_write_time(ignored), entry.path(), entry.file_size(ignored));
    std::ranges::sort(entries, std::greater());
    uintmax_t bytes = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        bytes += std::get<2>(entries[i]);
        if (i >= kKeptEntries && bytes > kKeptBytes) fs::remove(std::get<1>(entries[i]), ignored);
    }
}

}  // namespace

void LoadOrMake(std::string_view name, const Json& parameters, std::initializer_list<CachedArray> arrays,
                const std::function<void()>& make, const Path& folder) {
    const Path file = folder / name / ToHex(Digest(kArtStamp + parameters.Text()).substr(0, 16));
    if (const auto entry = ReadFile(file); entry && Unpack(*entry, arrays)) {
        std::error_code ignored;
        fs::last_write_time(file, fs::file_time_type::clock::now(), ignored);
        return;
    }
    make();
    try {
        ReplaceFile(file, Pack(arrays));
        DropOldEntries(file.parent_path());
    } catch (const InputError& error) {
        Log::Warning("The {} will be made again at the next start: {}", name, error.what());
    }
}

}  // namespace vq::art
