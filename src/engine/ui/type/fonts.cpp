#include "engine/ui/type/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <string>
#include <unordered_map>

#include "base/error.h"
#include "engine/ui/type/utf8.h"

namespace vq {
namespace {

enum Face : uint8_t { kRegular, kBold, kFallback, kFallbackBold, kIcons, kFaceCount };

constexpr const char* kFaceFiles[kFaceCount] = {
    "/usr/share/fonts/truetype/quicksand/Quicksand-Medium.ttf",
    "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf",
};

/// The icon font has no glyph names; its package lists them here as `"name": hex,` lines.
constexpr const char* kIconNamesFile = "/usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss";

FT_Pos ToFixed(float pixels) {
    return std::lround(pixels * 64);
}

class FontFiles {
public:
    FontFiles() { FT_Init_FreeType(&library); }
    FontFiles(const FontFiles&) = delete;
    ~FontFiles() { FT_Done_FreeType(library); }

    FT_Face Open(uint8_t face) {
        if (!faces_[face] && FT_New_Face(library, kFaceFiles[face], 0, &faces_[face]) != 0)
            throw InputError("cannot open the font {}", kFaceFiles[face]);
        return faces_[face];
    }

    std::optional<Glyph> Find(Face face, char32_t character) {
        const FT_Face file = Open(face);
        const FT_UInt index = FT_Get_Char_Index(file, character);
        if (index == 0) return std::nullopt;
        FT_Fixed advance = 0;
        FT_Get_Advance(file, index, FT_LOAD_NO_SCALE, &advance);
        return Glyph{face, static_cast<uint16_t>(index), static_cast<float>(advance) / file->units_per_EM};
    }

    FT_Library library = nullptr;

private:
    std::array<FT_Face, kFaceCount> faces_{};
};

FontFiles& Files() {
    static FontFiles files;
    return files;
}

std::map<std::string, char32_t, std::less<>> ReadIconNames() {
    std::ifstream file(kIconNamesFile);
    if (!file) throw InputError("cannot open the icon names {}", kIconNamesFile);
    std::map<std::string, char32_t, std::less<>> names;
    for (std::string line; std::getline(file, line);) {
        const size_t open = line.find('"');
        const size_t close = line.find("\": ");
        if (close != std::string::npos && open < close)
            names[line.substr(open + 1, close - open - 1)] = std::strtoul(&line[close + 3], nullptr, 16);
    }
    return names;
}

void Fatten(FT_Glyph& shape, float pixels) {
    FT_Stroker stroker = nullptr;
    FT_Stroker_New(Files().library, &stroker);
    FT_Stroker_Set(stroker, ToFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&shape, stroker, false, true);
    FT_Stroker_Done(stroker);
}

}  // namespace

Glyph FindGlyph(char32_t character, bool bold) {
    static std::unordered_map<char32_t, Glyph> known[2];
    const auto [entry, isNew] = known[bold].try_emplace(character);
    if (isNew) {
        const Face fallback = bold ? kFallbackBold : kFallback;
        auto glyph = Files().Find(bold ? kBold : kRegular, character);
        if (!glyph) glyph = Files().Find(fallback, character);
        if (!glyph) glyph = Files().Find(fallback, kReplacementCharacter);
        entry->second = glyph.value_or(Glyph{});
    }
    return entry->second;
}

std::optional<Glyph> FindIcon(std::string_view name) {
    static const auto names = ReadIconNames();
    const auto found = names.find(name);
    return found == names.end() ? std::nullopt : Files().Find(kIcons, found->second);
}

Coverage Rasterise(Glyph glyph, const GlyphRaster& raster) {
    const FT_Face face = Files().Open(glyph.face);
    FT_Glyph shape = nullptr;
    if (FT_Set_Char_Size(face, 0, ToFixed(raster.size), 72, 72) != 0 ||
        FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &shape) != 0)
        return {};

    if (raster.outline > 0) Fatten(shape, raster.outline);
    Coverage coverage;
    FT_Vector pen{ToFixed(raster.shift), 0};
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, &pen, true) == 0) {
        const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(shape);
        const FT_Bitmap& bitmap = drawn->bitmap;
        coverage.width = static_cast<int>(bitmap.width);
        coverage.height = static_cast<int>(bitmap.rows);
        coverage.offset = Vec2(drawn->left, drawn->top - coverage.height);
        for (int row = coverage.height - 1; row >= 0; --row)
            std::copy_n(bitmap.buffer + row * bitmap.pitch, coverage.width, std::back_inserter(coverage.pixels));
    }
    FT_Done_Glyph(shape);
    return coverage;
}

}  // namespace vq
