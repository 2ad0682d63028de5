/*
 * Reads and parses the files below the content folder and keeps each parsed YAML file in one table
 * for the life of the process. `FindYaml` notes its file as asked for and parses it on the calling
 * thread, unless a worker started by `Prefetch` has got to the same entry first. The mutex guards
 * the table and the lists but is not held during a parse, so a slow file holds up just those who
 * want that file.
 */
#include "engine/content/content_files.h"

#include <atomic>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "base/files.h"
#include "base/yaml.h"

namespace vq {
namespace {

/// One file, parsed by whichever thread asks for it first.
struct Parse {
    std::string folder, file;
    bool asked = false;
    std::once_flag once;
    std::optional<Json> json;
    std::exception_ptr error;

    // A caller that comes second waits in `call_once` until the first is done, so `json` and
    // `error` can be read without a lock once this returns.
    void Run() {
        std::call_once(once, [this] {
            try {
                const std::optional<std::string> text = ContentFiles::ReadText(folder, file);
                if (text) json = ParseYaml(*text, (Path("content") / folder / file).string());
            } catch (...) {
                // An exception that left `call_once` would leave the flag unset, and on a worker
                // thread it would end the program. It is kept here for `FindYaml` to throw.
                error = std::current_exception();
            }
        });
    }
};

class ParsedFiles {
public:
    /// Notes it among those asked for.
    Parse& Ask(std::string_view folder, std::string_view path) {
        const std::lock_guard lock(mutex_);
        Parse& parse = FindLocked(folder, path);
        if (!std::exchange(parse.asked, true)) asked_.push_back({std::string(folder), std::string(path)});
        return parse;
    }

    void Prefetch(std::span<const ContentFiles::Place> places) {
        std::vector<Parse*> parses;
        {
            const std::lock_guard lock(mutex_);
            for (const auto& [folder, path] : places) parses.push_back(&FindLocked(folder, path));
        }
        // The workers share this counter, so each index is taken by one of them. The lambda's
        // copies own it, because `Prefetch` returns while they still run.
        const auto next = std::make_shared<std::atomic<size_t>>(0);
        const auto work = [parses, next](const std::stop_token& stop) {
            for (size_t i = (*next)++; i < parses.size() && !stop.stop_requested(); i = (*next)++) parses[i]->Run();
        };
        const std::lock_guard lock(mutex_);
        for (int i = 0; i < kWorkers; ++i) workers_.emplace_back(work);
    }

    std::vector<ContentFiles::Place> Asked() {
        const std::lock_guard lock(mutex_);
        return asked_;
    }

private:
    /// Few enough to leave the game's own threads their cores at start.
    static constexpr int kWorkers = 3;

    // The folder "scenes" and path "town/inn" give the key "scenes/town/inn" and the file
    // "town/inn.yaml". Entries are never erased and do not move, so the reference stays good after
    // the mutex is released.
    Parse& FindLocked(std::string_view folder, std::string_view path) {
        const std::string name = Path(folder) / path;
        auto found = files_.find(name);
        if (found == files_.end()) {
            auto parse = std::make_unique<Parse>();
            parse->folder = folder;
            parse->file = std::string(path) + ".yaml";
            found = files_.emplace(name, std::move(parse)).first;
        }
        return *found->second;
    }

    std::mutex mutex_;
    std::map<std::string, std::unique_ptr<Parse>, std::less<>> files_;
    std::vector<ContentFiles::Place> asked_;
    std::vector<std::jthread> workers_;  ///< Last, so that they stop before what they parse into goes.
};

ParsedFiles& Parsed() {
    static ParsedFiles parsed;
    return parsed;
}

}  // namespace

std::optional<std::string> ContentFiles::ReadText(std::string_view folder, std::string_view file) {
    // In normal form ".." can stand only at the front of a relative path: "a/../b" becomes "b" and
    // passes, while "a/../../b" becomes "../b" and is refused.
    const Path below = Path(file).lexically_normal();
    if (below.empty() || below.is_absolute() || *below.begin() == "..") return std::nullopt;
    return ReadFile(ContentFolder() / folder / below);
}

const Json* ContentFiles::FindYaml(std::string_view folder, std::string_view path) {
    Parse& parse = Parsed().Ask(folder, path);
    parse.Run();
    if (parse.error) std::rethrow_exception(parse.error);
    return parse.json ? &*parse.json : nullptr;
}

void ContentFiles::Prefetch(std::span<const Place> places) {
    Parsed().Prefetch(places);
}

std::vector<ContentFiles::Place> ContentFiles::Asked() {
    return Parsed().Asked();
}

std::vector<std::string> ContentFiles::ListYaml(std::string_view folder) {
    const Path root = ContentFolder() / folder;
    std::vector<std::string> paths;
    // With an error code, a missing folder gives an empty range and so an empty list, not an
    // exception.
    std::error_code missingFolder;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root, missingFolder)) {
        if (entry.path().extension() == ".yaml")
            paths.push_back(entry.path().lexically_relative(root).replace_extension());
    }
    // Directories are walked in no fixed order, and `Scenes::Index` numbers scenes by their place
    // in this list.
    std::ranges::sort(paths);
    return paths;
}

}  // namespace vq
