#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/icon.h"
#include "engine/ui/type/paragraph.h"

namespace vq {

/// A label; see "engine/ui/markup.h" for its tags. One that is too long for its rectangle is set smaller, and then cut
/// off with an ellipsis.
class Text : public Graphic {
public:
    Text();

    const std::string& GetText() const { return text_; }
    void SetText(const std::string& text);
    /// Shows `text` as it is, whatever tags it holds: for what a player has written.
    void SetLiteral(std::string_view text) { SetText(markup_ ? EscapeMarkup(text) : std::string(text)); }
    /// What the reader sees.
    std::string PlainText() const { return markup_ ? StripMarkup(text_) : text_; }
    void SetIcon(Icon icon);

    float FontSize() const { return size_; }
    void SetFontSize(float size);

    /// Of the longest line, unwrapped.
    float PreferredWidth() override;
    /// Wrapped to the rectangle's present width.
    float PreferredHeight() { return HeightAt(RectTransform::Of(*this).Size().x); }
    float HeightAt(float width) override;

    /// Those of the text, with their widths in ems.
    std::span<const StyledCharacter> Characters() { return GetParagraph().Characters(); }

    COMPONENT(Text, text_, icon_, size_, bold_, alignment_, wrap_, markup_, outline_, outlineColor_, drop_);
    OPERATIONS(SetText, SetIcon);

private:
    void FillMesh(UiMesh& mesh, const Rect& area, float pixelsPerUnit) override;

    Paragraph& GetParagraph();
    /// Wraps for a rectangle of that width with letters of that size.
    Paragraph& WrappedTo(float width, float size);
    void OnContentChanged();

    std::string text_;
    Icon icon_;  ///< Stands before the text.
    float size_ = 22;
    bool bold_ = false;
    Vec2 alignment_{0, 0.5f};  ///< (0, 0) is the bottom left; content writes `align: center`.
    bool wrap_ = true;
    bool markup_ = true;
    float outline_ = 0;
    Color outlineColor_;
    float drop_ = 0;  ///< How far the outline is let down, to read as a shadow.
    Paragraph paragraph_;
    bool paragraphRead_ = false;  ///< Whether `paragraph_` holds `text_` as it stands.
};

}  // namespace vq
