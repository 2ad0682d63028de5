#pragma once

#include <string_view>

namespace vq {

/// Whether a name or a line of chat holds a word that children should not be shown. It sees through case, digits
/// for letters, stretched letters and words spelt out with gaps, and leaves "Grass" and "Peacock" alone.
bool ContainsProfanity(std::string_view text);

}  // namespace vq
