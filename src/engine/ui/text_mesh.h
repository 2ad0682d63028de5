#pragma once

#include "engine/render/renderer.h"
#include "engine/ui/theme.h"

namespace vq {

/// Text in the world, in the object's xy plane: name tags, damage numbers, signs. Its colour is the renderer's `color`.
class TextMesh : public Renderer {
public:
    TextMesh() { castShadows = ShadowCasting::Off; }

    const std::string& GetText() const { return text_; }
    void SetText(const std::string& text);
    Color GetColor() const { return color.value_or(kWhite); }
    void SetColor(Color value) { color = value; }
    /// Moves the text from the object's origin, in metres along the plane that it is drawn in, so that a text that
    /// faces the camera stays beside another one on the same origin from every side.
    void SetOffset(Vec2 metres);
    /// The width of the text as it is drawn, in metres.
    float Width() const { return CurrentMesh().LocalBounds().Size().x; }

    Bounds WorldBounds() const override;

    COMPONENT(TextMesh, text_, size_, bold_, markup_, alignment_, width_, outline_, outlineColor_, facesCamera_);

private:
    void Collect(const View& view, const Bounds& bounds, DrawList& list) override;
    const std::shared_ptr<Material>& DefaultMaterial() const override;
    const Mesh& CurrentMesh() const;

    std::string text_;
    float size_ = 0.4f;  ///< Of an em, in metres.
    bool bold_ = true;
    bool markup_ = false;
    Vec2 alignment_{0.5f};
    Vec2 offset_{0};
    float width_ = 0;        ///< Metres at which it wraps; 0 for never.
    float outline_ = 0.09f;  ///< In ems.
    Color outlineColor_ = ThemeColor("ink");
    bool facesCamera_ = true;  ///< Whatever the object's rotation.

    mutable Mesh mesh_;
    mutable std::optional<std::pair<Color, int>> builtFor_;  ///< The colour, and the atlas's generation.
};

}  // namespace vq
