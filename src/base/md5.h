#pragma once

#include <string>
#include <string_view>

namespace vq {

/// 32 lower-case hexadecimal digits. Good for naming files, and for nothing that must be secure.
std::string Md5Hex(std::string_view bytes);

}  // namespace vq
