#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/ui/type/fonts.h"

namespace vq {

inline constexpr char32_t kIconCharacter = 0xFFFC;

struct StyledCharacter {
    char32_t character = 0;
    Glyph glyph;
    bool italic = false;
    bool icon = false;
    std::optional<Color> color;  ///< Absent where the label's own colour applies.
};

/// Reads `<b>`, `<i>` and `<color=#RRGGBB>` (or a colour's name), which nest, `<icon=name>`, and `<lt>` for "<".
/// An open tag lasts to the end, a stray closing tag is dropped, and anything else in angle brackets is text.
std::vector<StyledCharacter> ParseMarkup(std::string_view text, bool bold);
std::vector<StyledCharacter> ParsePlainText(std::string_view text, bool bold);
/// The same into `into`, which is emptied first and keeps its room: a label that changes its text allocates nothing.
void ParseMarkup(std::string_view text, bool bold, std::vector<StyledCharacter>& into);
void ParsePlainText(std::string_view text, bool bold, std::vector<StyledCharacter>& into);

/// Makes a player's text show literally inside a marked-up line.
std::string EscapeMarkup(std::string_view text);

/// `<color=#RRGGBB>text</color>`.
std::string MarkColor(Color color, std::string_view text);

/// What the reader sees.
std::string StripMarkup(std::string_view text);

}  // namespace vq
