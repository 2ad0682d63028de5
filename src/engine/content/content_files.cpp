#include "engine/content/content_files.h"

#include "base/files.h"
#include "base/yaml.h"

namespace vq {

std::optional<std::string> ContentFiles::ReadText(std::string_view folder, std::string_view file) {
    const Path below = Path(file).lexically_normal();
    if (below.empty() || below.is_absolute() || *below.begin() == "..") return std::nullopt;
    return ReadFile(ContentFolder() / folder / below);
}

const Json* ContentFiles::FindYaml(std::string_view folder, std::string_view path) {
    static std::map<std::string, std::optional<Json>> parsed;
    const std::string file = std::string(path) + ".yaml";
    const std::string name = Path("content") / folder / file;
    auto found = parsed.find(name);
    if (found == parsed.end()) {
        const std::optional<std::string> text = ReadText(folder, file);
        found = parsed.emplace(name, text ? std::optional(ParseYaml(*text, name)) : std::nullopt).first;
    }
    return found->second ? &*found->second : nullptr;
}

std::vector<std::string> ContentFiles::ListYaml(std::string_view folder) {
    const Path root = ContentFolder() / folder;
    std::vector<std::string> paths;
    std::error_code missingFolder;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root, missingFolder)) {
        if (entry.path().extension() == ".yaml")
            paths.push_back(entry.path().lexically_relative(root).replace_extension());
    }
    std::ranges::sort(paths);
    return paths;
}

}  // namespace vq
