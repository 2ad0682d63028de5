/*
 * Turns UTF-8 text into a list of characters that each carry their glyph and style, with or
 * without reading tags. The text is decoded whole, then fed to a reader that keeps the open styles
 * and stamps them on what it appends. The decoded text and the open colours live in buffers shared
 * by all readings on a thread, so one reading must end before the next begins.
 */
#include "engine/ui/markup.h"

#include <algorithm>

#include "engine/ui/theme.h"
#include "engine/ui/type/utf8.h"

namespace vq {
namespace {

// Counts both brackets, and bounds the search for ">" after each "<", so a text full of "<" is not
// scanned to its end every time.
constexpr size_t kLongestTag = 64;

class MarkupReader {
public:
    MarkupReader(bool bold, std::vector<StyledCharacter>& into) : characters(into), bold_(bold) {
        characters.clear();
        colors_.clear();
    }

    void Add(char32_t character) {
        if (character == '\t') character = ' ';
        // Control characters, line breaks among them, keep their place in the list but have an
        // empty glyph.
        Add(character, character < ' ' ? Glyph{} : FindGlyph(character, bold_ || boldDepth_ > 0));
    }

    /// False when `tag` is not markup.
    bool Apply(std::string_view tag) {
        const bool closing = tag.starts_with('/');
        if (closing) tag.remove_prefix(1);

        if (tag == "b" || tag == "i") {
            int& depth = tag == "b" ? boldDepth_ : italicDepth_;
            // Stopping at 0 keeps a stray closing tag from cancelling a later opening one.
            depth = std::max(0, depth + (closing ? -1 : 1));
        } else if (closing) {
            if (tag != "color") return false;
            if (!colors_.empty()) colors_.pop_back();
        } else if (tag == "lt") {
            // Goes through Add and not back through the parser, so this "<" can't open a tag.
            Add('<');
        } else if (const auto color = tag.starts_with("color=") ? FindColor(tag.substr(6)) : std::nullopt) {
            colors_.push_back(*color);
        } else if (const auto icon = tag.starts_with("icon=") ? FindIcon(tag.substr(5)) : std::nullopt) {
            Add(kIconCharacter, *icon);
        } else {
            return false;
        }
        return true;
    }

    std::vector<StyledCharacter>& characters;

private:
    void Add(char32_t character, Glyph glyph) {
        const bool icon = character == kIconCharacter;
        characters.push_back({character, glyph, italicDepth_ > 0 && !icon, icon,
                              colors_.empty() ? std::nullopt : std::optional(colors_.back())});
    }

    bool bold_;
    int boldDepth_ = 0;
    int italicDepth_ = 0;
    /// The colours open, kept from one reading to the next for their room.
    static inline thread_local std::vector<Color> colors_;
};

/// The text being read, kept for its room like the colours.
std::u32string_view Decoded(std::string_view text) {
    // The view returned is good only until the next call on the same thread.
    static thread_local std::u32string decoded;
    DecodeUtf8(text, decoded);
    return decoded;
}

}  // namespace

void ParseMarkup(std::string_view text, bool bold, std::vector<StyledCharacter>& into) {
    MarkupReader reader(bold, into);
    for (std::u32string_view rest = Decoded(text); !rest.empty();) {
        const size_t close = rest.front() == '<' ? rest.substr(0, kLongestTag).find('>') : rest.npos;
        // When the tag is refused only the "<" becomes text and reading goes on right behind it.
        // So in "<x<b>" the tag "x<b" fails, "<" and "x" are shown, and "<b>" still works.
        if (close != rest.npos && reader.Apply(EncodeUtf8(rest.substr(1, close - 1)))) {
            rest.remove_prefix(close + 1);
        } else {
            reader.Add(rest.front());
            rest.remove_prefix(1);
        }
    }
}

void ParsePlainText(std::string_view text, bool bold, std::vector<StyledCharacter>& into) {
    MarkupReader reader(bold, into);
    for (const char32_t character : Decoded(text)) reader.Add(character);
}

std::vector<StyledCharacter> ParseMarkup(std::string_view text, bool bold) {
    std::vector<StyledCharacter> characters;
    ParseMarkup(text, bold, characters);
    return characters;
}

std::vector<StyledCharacter> ParsePlainText(std::string_view text, bool bold) {
    std::vector<StyledCharacter> characters;
    ParsePlainText(text, bold, characters);
    return characters;
}

std::string EscapeMarkup(std::string_view text) {
    std::string escaped;
    for (const char byte : text) {
        escaped += byte;
        // "a<b>" becomes "a<lt>b>"; a ">" alone opens nothing and can stay. Going byte by byte is
        // sound because UTF-8 never uses this byte inside a longer character.
        if (byte == '<') escaped += "lt>";
    }
    return escaped;
}

std::string MarkColor(Color color, std::string_view text) {
    // The lowest byte is written first and the top one left out: 0xFF0080FF gives #FF8000. Tags in
    // `text` stay active, so a player's text needs EscapeMarkup first.
    const uint32_t bytes = color.Packed();
    return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", bytes & 255, bytes >> 8 & 255, bytes >> 16 & 255, text);
}

std::string StripMarkup(std::string_view text) {
    std::u32string plain;
    for (const StyledCharacter& styled : ParseMarkup(text, false))
        if (!styled.icon) plain += styled.character;
    return EncodeUtf8(plain);
}

}  // namespace vq
