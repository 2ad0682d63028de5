#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"

namespace vq {

/// The files below content/. A path that would lead out of its folder names nothing.
class ContentFiles {
public:
    /// content/<folder>/<path>.yaml, parsed once and kept; null when there is no such file.
    static const Json* FindYaml(std::string_view folder, std::string_view path);
    /// The paths that `FindYaml` knows in a folder, sorted.
    static std::vector<std::string> ListYaml(std::string_view folder);
    /// The bytes of content/<folder>/<file>.
    static std::optional<std::string> ReadText(std::string_view folder, std::string_view file);
};

}  // namespace vq
