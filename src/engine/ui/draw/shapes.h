#pragma once

#include "engine/ui/draw/shape_atlas.h"
#include "engine/ui/type/paragraph.h"
#include "engine/ui/ui_mesh.h"

namespace vq {

struct RoundedBox {
    Rect area;
    float radius = 0;  ///< Limited to half the shorter side, so a large one makes a pill or a disc.
    float ring = 0;    ///< Thickness of a hollow box's rim; 0 is solid.
    float blur = 0;
    bool withCenter = true;  ///< Off where something opaque will cover the middle.
};

struct Lettering {
    Vec2 origin{0};
    Vec2 alignment{0.5f};  ///< The point of the text's box that stands at `origin`.
    float size = 0;        ///< Length of an em.
    Color color;
    float outline = 0;
    Color outlineColor;
    float drop = 0;  ///< How far the outline is let down.
};

/// Turns shapes into quads of an atlas, with their edges on whole pixels.
class ShapeWriter {
public:
    ShapeWriter(UiMesh& mesh, ShapeAtlas& atlas, float pixelsPerUnit)
        : mesh_(mesh), atlas_(atlas), pixelsPerUnit_(pixelsPerUnit) {}

    void Add(const RoundedBox& box, Color color);
    void Add(const Paragraph& text, const Lettering& lettering);

    /// `pen` is on the baseline.
    void Add(Glyph glyph, Vec2 pen, float size, Color color, float outline = 0, bool italic = false);

private:
    UiMesh& mesh_;
    ShapeAtlas& atlas_;
    float pixelsPerUnit_;
};

}  // namespace vq
