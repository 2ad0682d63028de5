#include "engine/ui/type/paragraph.h"

#include <algorithm>
#include <optional>

namespace vq {
namespace {

/// A text given exactly its own width must not wrap over a rounding error.
constexpr float kSlack = 1e-3f;
constexpr char32_t kEllipsis = 0x2026;

}  // namespace

Paragraph::Paragraph(std::vector<StyledCharacter> characters) : characters_(std::move(characters)) {
    Wrap(kInfinity);
}

void Paragraph::Wrap(float width) {
    lines_.clear();
    Line line;
    std::optional<Line> upToBlank;
    const auto finish = [&](Line done, size_t next) {
        lines_.push_back(done);
        line = {next, next, 0};
        upToBlank.reset();
    };

    while (line.end < characters_.size()) {
        const StyledCharacter& next = characters_[line.end];
        if (next.character == ' ' && line.end > line.begin) upToBlank = line;

        if (next.character == '\n') {
            finish(line, line.end + 1);
        } else if (line.end == line.begin || line.width + next.glyph.advance <= width + kSlack) {
            line.width += next.glyph.advance;
            ++line.end;
        } else if (upToBlank) {
            finish(*upToBlank, upToBlank->end + 1);
        } else {
            finish(line, line.end);
        }
    }
    lines_.push_back(line);
}

void Paragraph::Truncate(Vec2 box) {
    const size_t room = static_cast<size_t>(std::max(1.0f, box.y / kLineHeight + kSlack));
    const bool dropsLines = lines_.size() > room;
    if (dropsLines) lines_.resize(room);

    const Glyph ellipsis = FindGlyph(kEllipsis, true);
    for (Line& line : lines_) {
        const bool shortened = line.width > box.x + kSlack || (dropsLines && &line == &lines_.back());
        if (!shortened) continue;
        while (line.end > line.begin && line.width + ellipsis.advance > box.x)
            line.width -= characters_[--line.end].glyph.advance;
        StyledCharacter& last = characters_[line.end++];
        last = {kEllipsis, ellipsis, false, false, last.color};
        line.width += ellipsis.advance;
    }
}

bool Paragraph::FitsIn(Vec2 box) const {
    return glm::all(glm::lessThanEqual(Size(), box + kSlack));
}

Vec2 Paragraph::Size() const {
    return {std::ranges::max(lines_, {}, &Line::width).width, static_cast<float>(lines_.size()) * kLineHeight};
}

}  // namespace vq
