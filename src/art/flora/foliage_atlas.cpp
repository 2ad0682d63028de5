/*
 * Paints the grey foliage pictures into one texture and tells meshes where each lies. Build()
 * starts from a transparent sheet and gives each tile a TilePainter, which blends in dabs or fills
 * the tile from a function of its coordinates. CellOf() serves both the painting and AtlasUv(), so
 * the two agree on the layout.
 */
#include "art/flora/foliage_atlas.h"

#include "art/cache/cached_texture.h"
#include "art/land/land_noise.h"
#include "engine/math/random.h"

namespace vq::art {
namespace {

// Must hold every FoliageTile: eight cells for eight tiles.
constexpr Int2 kTiles{4, 2};
constexpr float kMargin = 0.03f;  ///< Share of a tile left unused, so that its neighbours do not bleed in.
constexpr float kMiddleGrey = 0.85f;

// Clamping lets callers pass a signed distance to an edge times a sharpness: with a factor of 200,
// the edge softens over 1/200 of a tile, a little more than a texel at size 256.
Color Grey(float value, float alpha = 1) {
    return {value, value, value, Clamp01(alpha)};
}

// Cells follow the enum's order, row by row: Leaves is (0, 0) and Bark, the fifth, (0, 1).
Int2 CellOf(FoliageTile tile) {
    return {int(tile) % kTiles.x, int(tile) / kTiles.x};
}

/// Paints into one tile, in that tile's own coordinates.
class TilePainter {
public:
    TilePainter(Texture& atlas, FoliageTile tile)
        : atlas_(atlas), size_(atlas.Width() / kTiles.x), origin_(CellOf(tile) * size_) {}

    /// Lays `colorAt(offset from the centre)` over the square of half-side `reach`.
    template <class ColorAt>
    void Dab(Vec2 centre, float reach, ColorAt colorAt) {
        // Clamping to the tile cuts off a dab that reaches past its border, so it cannot mark the
        // neighbours.
        const Int2 low = glm::max(Int2((centre - reach) * float(size_)), 0);
        const Int2 high = glm::min(Int2((centre + reach) * float(size_)), size_ - 1);
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                const Color over = colorAt((Vec2(x, y) + 0.5f) / float(size_) - centre);
                if (over.a <= 0) continue;
                const Color under = atlas_.GetPixel(origin_.x + x, origin_.y + y);
                // The paint's alpha is the blend factor, and the target alpha is 1, so later dabs
                // can add coverage but not remove it.
                atlas_.SetPixel(origin_.x + x, origin_.y + y, Lerp(under, over.WithAlpha(1), over.a));
            }
        }
    }

    template <class ColorAt>
    void Fill(ColorAt colorAt) {
        // With the centre at zero, the offset handed to `colorAt` is the tile coordinate itself.
        Dab(Vec2(0), 1, colorAt);
    }

private:
    Texture& atlas_;
    // Declared before `origin_`, whose initializer uses it.
    int size_;
    Int2 origin_;
};

/// A round tuft, built from its rim inwards out of `dab(centre, direction, grey)`.
template <class Dab>
void Tuft(TilePainter& tile, int count, Dab dab) {
    Random random(count);
    // A solid disc behind the dabs closes the gaps between them in the middle.
    tile.Dab(Vec2(0.5f), 0.35f, [](Vec2 at) { return Grey(0.8f, (0.33f - Length(at)) * 90); });
    // Counting down paints the rim first, so inner dabs overlap outer ones. The square root
    // spreads them evenly by area instead of crowding the centre.
    for (int i = count; i > 0; --i) {
        const float angle = float(i) * 2.4f, out = std::sqrt(float(i) / float(count));
        const Vec2 outward(std::cos(angle), std::sin(angle));
        const Vec2 offset = outward * out * random.Range(0.34f, 0.41f);
        const Vec2 direction = Normalize(outward * out + Vec2(0, -0.35f) + random.InUnitCircle() * 0.55f);
        dab(0.5f + offset, direction, kMiddleGrey + 0.12f * offset.y + random.Range(-0.055f, 0.075f));
    }
}

void PaintLeaves(TilePainter tile) {
    Tuft(tile, 170, [&](Vec2 centre, Vec2 direction, float grey) {
        constexpr float kLength = 0.062f, kWidth = 0.033f;
        tile.Dab(centre, kLength, [&](Vec2 at) {
            // `along` runs from -1 to 1 between the leaf's ends; the half-width is full at 0 and
            // shrinks to nothing at both.
            const float along = Dot(at, direction) / kLength, across = at.x * direction.y - at.y * direction.x;
            return Grey(grey + 0.035f * along, (kWidth * (1 - along * along) - std::abs(across)) * 200);
        });
    });
}

Color FivePetals(Vec2 at, float radius, float turn, float grey) {
    // The absolute cosine of 2.5 times the angle peaks five times in a full turn, once for each
    // petal.
    const float rim = radius * (0.62f + 0.38f * std::abs(std::cos(2.5f * std::atan2(at.y, at.x) + turn)));
    return Grey(grey - 0.13f * SmoothStep(0.45f * radius, 0, Length(at)), (rim - Length(at)) * 200);
}

void PaintPetals(TilePainter tile) {
    Tuft(tile, 150, [&](Vec2 centre, Vec2 direction, float grey) {
        tile.Dab(centre, 0.05f, [&](Vec2 at) { return FivePetals(at, 0.05f, direction.x * 3, grey + 0.03f); });
    });
}

/// Rows of hanging sprays; the lowest row is the ragged hem.
Color Needles(Vec2 uv) {
    // Upper rows are tried first and so hang over the lower ones. A point at 0.5 lies below row
    // 3's hem and falls to row 2 or a lower one. Row 0 takes what is left, and its alpha clamps to
    // 0 below the hem.
    for (int row = 3; row >= 0; --row) {
        // Thirteen whole sprays fit across the tile; odd rows are shifted by half a spray.
        const float across = uv.x * 13 + 0.5f * float(row);
        const float fromTip = std::abs(Repeat(across, 1) - 0.5f) * 2;
        const float hem = 0.06f + 0.2f * float(row) + 0.17f * fromTip * std::sqrt(fromTip) +
                          0.03f * Wobble({std::floor(across), row}, 0.7f, 1);
        if (uv.y > hem || row == 0) return Grey(0.94f - 0.55f * Clamp(uv.y - hem, 0, 0.3f), (uv.y - hem) * 200);
    }
    return kClear;
}

Color Frond(Vec2 uv) {
    const float out = std::abs(uv.x - 0.5f) * 2, leaflet = Repeat((uv.y - 0.09f * out) * 15, 1);
    // The small term keeps the base of the power positive where the sine rounds to just below zero
    // at the tip.
    const float width = 0.92f * std::pow(std::sin(kPi * Lerp(0.04f, 1.0f, uv.y)) + 1e-4f, 0.6f);
    // The nearer of two edges decides: the frond's outline or the gap between leaflets. The gap is
    // closed at the midrib and opens towards the outline.
    const float inside = std::min(width - out, (leaflet - 0.75f * out * out / (width * width + 1e-4f) + 0.08f) * 0.3f);
    return Grey(out < 0.05f ? 1 : 0.8f + 0.1f * leaflet, inside * 80);
}

}  // namespace

// For Bark, (0, 0) maps to (0.0075, 0.515): the margin is added within the cell before dividing by
// the grid.
Vec2 AtlasUv(FoliageTile tile, Vec2 uv) {
    return (Vec2(CellOf(tile)) + kMargin + uv * (1 - 2 * kMargin)) / Vec2(kTiles);
}

std::shared_ptr<Texture> FoliageAtlas::Build() const {
    return LoadOrPaint("foliage_atlas", ToJson(*this), [&] {
        const TextureShape shape{kTiles.x * tileSize, kTiles.y * tileSize, TextureFormat::Rgba8,
                                 TextureFilter::Mipmapped};
        // Transparent texels start at middle grey, so soft edges blend with grey instead of black.
        const auto atlas = Texture::Paint(shape, [](int, int) { return Grey(kMiddleGrey, 0); });
        const auto tile = [&](FoliageTile which) { return TilePainter(*atlas, which); };
        PaintLeaves(tile(FoliageTile::Leaves));
        PaintPetals(tile(FoliageTile::Petals));
        tile(FoliageTile::Needles).Fill(Needles);
        tile(FoliageTile::Frond).Fill(Frond);
        tile(FoliageTile::Bark).Fill([](Vec2 uv) {
            // Squeezing v to a quarter stretches the noise into streaks along v; Stone does the
            // opposite and gets flat layers.
            return Grey(kMiddleGrey + 0.09f * Wobble(uv * Vec2(1, 0.25f), 0.05f, 2, 2));
        });
        tile(FoliageTile::Stone).Fill([](Vec2 uv) {
            return Grey(kMiddleGrey + 0.06f * Wobble(uv * Vec2(1, 3), 0.09f, 3, 4));
        });
        tile(FoliageTile::Flower).Fill([](Vec2 uv) { return FivePetals(uv - 0.5f, 0.45f, 0, 0.95f); });
        tile(FoliageTile::Plain).Fill([](Vec2) { return Grey(kMiddleGrey); });
        return atlas;
    });
}

}  // namespace vq::art
