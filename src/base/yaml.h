#pragma once

#include <string>
#include <string_view>

#include "base/files.h"
#include "base/json.h"

namespace vq {

/// Reads YAML into values that know their line in `fileName`. Quoted scalars are always texts. Throws `InputError`.
Json ParseYaml(const std::string& text, std::string_view fileName);
Json ReadYamlFile(const Path& path);

}  // namespace vq
