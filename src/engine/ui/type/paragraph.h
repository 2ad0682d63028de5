#pragma once

#include <span>
#include <vector>

#include "engine/math/scalar.h"
#include "engine/ui/markup.h"

namespace vq {

/// Styled text broken into lines. All lengths are in ems.
class Paragraph {
public:
    static constexpr float kLineHeight = 1.25f;
    static constexpr float kBaseline = 0.975f;  ///< Below a line's top; centres the capitals in the line.

    struct Line {
        size_t begin = 0;
        size_t end = 0;
        float width = 0;
    };

    explicit Paragraph(std::vector<StyledCharacter> characters = {});

    /// Takes new characters in place of the old, which `fill` is given emptied, keeping the room of both lists.
    template <class Fill>
    void Refill(Fill fill) {
        fill(characters_);
        Wrap(kInfinity);
    }

    /// Breaks at line feeds and blanks, and inside a word only when it is wider than `width` by itself.
    void Wrap(float width);

    /// Drops what lies outside the box, which must have a width, and ends each shortened line with an ellipsis. Keeps
    /// one line at least.
    void Truncate(Vec2 box);

    Vec2 Size() const;
    bool FitsIn(Vec2 box) const;
    std::span<const Line> Lines() const { return lines_; }
    std::span<const StyledCharacter> Characters() const { return characters_; }

    /// Calls `place(character, pen)` for each visible character. The pen is on the baseline, measured from a point
    /// of the text's box: `alignment` (0, 0) is its bottom left corner and (1, 1) its top right one.
    template <class Place>
    void ForEachGlyph(Vec2 alignment, Place place) const {
        Vec2 pen(0, Size().y * (1 - alignment.y) - kBaseline);
        for (const Line& line : lines_) {
            pen.x = -line.width * alignment.x;
            for (const StyledCharacter& styled : Characters().subspan(line.begin, line.end - line.begin)) {
                if (styled.character > ' ') place(styled, styled.icon ? pen - Vec2(0, kIconDrop) : pen);
                pen.x += styled.glyph.advance;
            }
            pen.y -= kLineHeight;
        }
    }

private:
    static constexpr float kIconDrop = 0.15f;  ///< Brings an icon level with the capitals beside it.

    std::vector<StyledCharacter> characters_;
    std::vector<Line> lines_;
};

}  // namespace vq
