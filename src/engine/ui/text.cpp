/*
 * Reads a label's text and icon into one cached paragraph, which measuring and drawing share. The
 * paragraph is measured in ems, so each method divides widths by the letter size and multiplies
 * results by it. A change of content drops the paragraph and invalidates the layout. FillMesh
 * wraps it at ever smaller sizes until it fits, and otherwise cuts a copy short.
 */
#include "engine/ui/text.h"

#include "engine/ui/draw/shapes.h"
#include "engine/ui/theme.h"

namespace vq {
namespace {

/// The sizes that are tried in turn, as shares of the label's own.
constexpr float kFittingSizes[] = {1, 0.92f, 0.84f, 0.76f, 0.68f};
/// The part of a line's height, in ems, that holds no ink and so may stick out of the rectangle.
constexpr float kLeading = 0.3f;
constexpr float kGapAfterIcon = 0.3f;

}  // namespace

Text::Text() {
    blocksPointer = false;
    SetColor(ThemeColor("ink"));
}

void Text::SetText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    OnContentChanged();
}

void Text::SetIcon(Icon icon) {
    icon_ = icon;
    OnContentChanged();
}

void Text::SetFontSize(float size) {
    if (std::exchange(size_, size) != size) OnContentChanged();
}

void Text::OnContentChanged() {
    paragraphRead_ = false;
    MarkDirty();
    RectTransform::Of(*this).Invalidate();
}

Paragraph& Text::GetParagraph() {
    if (std::exchange(paragraphRead_, true)) return paragraph_;
    paragraph_.Refill([&](std::vector<StyledCharacter>& characters) {
        if (markup_)
            ParseMarkup(text_, bold_, characters);
        else
            ParsePlainText(text_, bold_, characters);
        if (icon_.glyph) {
            StyledCharacter icon{.character = kIconCharacter, .glyph = *icon_.glyph, .icon = true};
            // The gap widens the icon's own advance, so an icon that stands alone gets none.
            if (!characters.empty()) icon.glyph.advance += kGapAfterIcon;
            characters.insert(characters.begin(), icon);
        }
    });
    return paragraph_;
}

Paragraph& Text::WrappedTo(float width, float size) {
    Paragraph& paragraph = GetParagraph();
    // A width of 220 at size 22 wraps at 10 ems. The shared paragraph is wrapped in place, so a
    // result holds only until the next call.
    paragraph.Wrap(wrap_ && width > 0 ? width / size : kInfinity);
    return paragraph;
}

float Text::PreferredWidth() {
    return WrappedTo(kInfinity, size_).Size().x * size_;
}

float Text::HeightAt(float width) {
    return WrappedTo(width, size_).Size().y * size_;
}

void Text::FillMesh(UiMesh& mesh, const Rect& area, float pixelsPerUnit) {
    if (size_ <= 0 || GetColor().a <= 0 || area.IsEmpty()) return;
    Lettering lettering{area.PointAt(alignment_), alignment_, size_, GetColor(), outline_, outlineColor_, drop_};
    ShapeWriter shapes(mesh, ShapeAtlas::ForScreen(), pixelsPerUnit);
    // Takes lettering by reference and so follows the size being tried: a height of 44 at size 22
    // allows 2 + 0.3 ems.
    const auto box = [&] { return area.Size() / lettering.size + Vec2(0, kLeading); };

    for (const float share : kFittingSizes) {
        lettering.size = size_ * share;
        const Paragraph& paragraph = WrappedTo(area.Size().x, lettering.size);
        if (paragraph.FitsIn(box())) return shapes.Add(paragraph, lettering);
    }
    // Copied because truncating loses characters that later measuring needs. It is still wrapped
    // for the smallest size, which lettering also holds.
    Paragraph shortened = GetParagraph();
    shortened.Truncate(box());
    shapes.Add(shortened, lettering);
}

}  // namespace vq
