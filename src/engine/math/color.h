#pragma once

#include <optional>
#include <string_view>

#include "engine/math/vector.h"

namespace vq {

/// Channels from 0 to 1, as they are displayed. Content writes "#RRGGBB", "#RRGGBBAA" or a list of three or four.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
    }
    static constexpr Color From(Vec4 v) { return {v.x, v.y, v.z, v.w}; }
    /// All three from 0 to 1.
    static Color FromHsv(float hue, float saturation, float value);
    /// "#RGB", "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Vec3 Rgb() const { return {r, g, b}; }
    constexpr Vec4 Rgba() const { return {r, g, b, a}; }
    /// A byte for each channel, red lowest.
    uint32_t Packed() const;

    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    /// Brightens or darkens; alpha stays.
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

inline Color Lerp(Color a, Color b, float t) {
    return Color::From(Lerp(a.Rgba(), b.Rgba(), t));
}

/// Lets content give colours by name; `lookUp` answers none for a name that it does not know.
void SetColorNames(std::optional<Color> (*lookUp)(std::string_view name));

void ReadColor(Color& value, const Json& source, Reader&);
Json WriteColor(const Color& value);
template <>
struct Describe<Color> : DescribeLeaf<Color, ReadColor, WriteColor> {};

}  // namespace vq
