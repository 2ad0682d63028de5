#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"

namespace vq {

/// The files below content/. A path that would lead out of its folder names nothing.
class ContentFiles {
public:
    /// A YAML file: its folder, and its path below that without ".yaml".
    struct Place {
        std::string folder, path;
        bool operator==(const Place&) const = default;
    };

    /// content/<folder>/<path>.yaml, parsed once and kept; null when there is no such file. Throws `InputError` when
    /// it is not YAML, each time that it is asked for.
    static const Json* FindYaml(std::string_view folder, std::string_view path);
    /// Starts parsing those files on threads of their own, so that `FindYaml` finds them ready or waits for less. A
    /// place with no file, or one that is not YAML, changes nothing until it is asked for.
    static void Prefetch(std::span<const Place> places);
    /// The files that `FindYaml` was asked for, in the order first asked.
    static std::vector<Place> Asked();
    /// The paths that `FindYaml` knows in a folder, sorted.
    static std::vector<std::string> ListYaml(std::string_view folder);
    /// The bytes of content/<folder>/<file>.
    static std::optional<std::string> ReadText(std::string_view folder, std::string_view file);
};

}  // namespace vq
