#pragma once

#include <string>
#include <string_view>

namespace vq::server {

/// A text that a player wrote for others to read, as it is kept: without the characters that show nothing or turn the
/// direction of the text. Refuses, as `what`, one that holds a control character, a line break or DEL, which would
/// break the line that shows it or show as nothing.
std::string RequirePlainText(std::string_view text, std::string_view what);

}  // namespace vq::server
