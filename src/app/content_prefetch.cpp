/*
 * Turns one run's content reads into the next run's head start. The constructor parses the scene's
 * list and passes it to ContentFiles::Prefetch; Save compares that list with what has been asked
 * for by then and rewrites the file only if the two differ.
 */
#include "app/content_prefetch.h"

#include "base/error.h"
#include "base/log.h"

namespace vq {

ContentPrefetch::ContentPrefetch(const std::string& scene, const Path& folder)
    : list_(folder / ((scene.empty() ? "menu" : scene) + ".txt")) {
    // A line is a folder and a path, apart by a tab; any other line is left out.
    const std::string text = ReadFile(list_).value_or("");
    for (std::string_view rest = text; !rest.empty();) {
        const std::string_view line = rest.substr(0, rest.find('\n'));
        // Drops the newline with the line; the cap matters for a last line without one, where size
        // + 1 would pass the end.
        rest.remove_prefix(std::min(rest.size(), line.size() + 1));
        const size_t tab = line.find('\t');
        if (tab == std::string_view::npos || tab == 0 || tab + 1 == line.size()) continue;
        last_.push_back({std::string(line.substr(0, tab)), std::string(line.substr(tab + 1))});
    }
    ContentFiles::Prefetch(last_);
}

void ContentPrefetch::Save() const {
    const std::vector<ContentFiles::Place> asked = ContentFiles::Asked();
    if (asked == last_) return;
    std::string text;
    for (const auto& [folder, path] : asked) text += folder + '\t' + path + '\n';
    try {
        ReplaceFile(list_, text);
    } catch (const InputError& error) {
        Log::Warning("{}", error.what());
    }
}

}  // namespace vq
