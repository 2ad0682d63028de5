#pragma once

#include <memory>
#include <unordered_map>

#include "engine/math/rect.h"
#include "engine/ui/type/fonts.h"

namespace vq {

class Texture;

/// Where a picture lies in the atlas and, in pixels from the pen, where it is to be drawn.
struct Stamp {
    Rect area;
    Rect uv;
};

/// The bottom left corner of a rounded box, in pixels. The other three are its mirror images.
struct CornerShape {
    int radius = 0;
    int ring = 0;  ///< Thickness of a hollow box's rim; 0 is solid.
    int blur = 0;  ///< How far the edge fades to either side.
};

/// One single-channel texture with every glyph and corner in use, each drawn at the size it has on screen.
/// Panels, icons and text all come from it, so a window without pictures is a single batch.
class ShapeAtlas {
public:
    static ShapeAtlas& ForScreen();

    /// Spaced and mipmapped for text that is seen from any distance.
    static ShapeAtlas& ForWorld();

    Stamp Find(Glyph glyph, const GlyphRaster& raster);

    /// The pen is the corner of the box. The stamp's far edges can be stretched along the box's sides.
    Stamp Find(const CornerShape& corner);

    /// A full atlas starts again from empty, which moves this number on and outdates every stamp.
    int Generation() const { return generation_; }

    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }

private:
    ShapeAtlas(int side, bool mipmapped);

    template <class Draw>
    Stamp FindOrAdd(uint64_t key, Draw draw);
    Stamp Add(const Coverage& coverage);
    void Clear();

    const int side_;
    const bool mipmapped_;
    std::unordered_map<uint64_t, Stamp> stamps_;
    Int2 cursor_{0};
    int shelfHeight_ = 0;
    int generation_ = 0;
    std::shared_ptr<Texture> texture_;
};

}  // namespace vq
