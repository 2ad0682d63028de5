#pragma once

#include <string>
#include <string_view>

namespace vq::server {

/// A text that a player wrote for others to read, as it is kept: without the characters that show nothing or turn the
/// direction of the text, but with the joiners and selectors of its words and emoji (`WithoutStrayInvisibles`).
/// Refuses, as `what`, one that holds a control character (C0, DEL or C1), a line break or a line or paragraph
/// separator, which would break the line that shows it or show as nothing.
std::string RequirePlainText(std::string_view text, std::string_view what);

}  // namespace vq::server
