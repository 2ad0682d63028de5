#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"

namespace vq {

/// One shape of one of the game's font files.
struct Glyph {
    uint8_t face = 0;
    uint16_t index = 0;
    float advance = 0;  ///< In ems, so a text measures the same on every screen.
};

/// A picture of one byte per pixel, bottom row first.
struct Coverage {
    int width = 0;
    int height = 0;
    Vec2 offset{0};  ///< From the pen to the bottom left corner, in pixels with y up.
    std::vector<uint8_t> pixels;
};

struct GlyphRaster {
    float size = 0;     ///< Pixels per em.
    float shift = 0;    ///< How far right of a whole pixel the pen stands.
    float outline = 0;  ///< Pixels by which the shape is fattened on every side.
};

/// Falls back to a wider font, and from there to the replacement character.
Glyph FindGlyph(char32_t character, bool bold);

/// An icon fills its em square, which stands on the baseline.
std::optional<Glyph> FindIcon(std::string_view name);

Coverage Rasterise(Glyph glyph, const GlyphRaster& raster);

}  // namespace vq
