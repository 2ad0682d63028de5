/*
 * Converts colours between HSV, hex text, packed bytes and the values that content holds.
 * ReadColor takes a list of channels or a text, trying Parse first and then the lookup that
 * SetColorNames installed, and fails if neither knows the text.
 */
#include "engine/math/color.h"

#include <fmt/core.h>

namespace vq {
namespace {

std::optional<Color> (*lookUpName)(std::string_view) = nullptr;

}  // namespace

Color Color::FromHsv(float hue, float saturation, float value) {
    const auto channel = [&](float phase) {
        // Each channel is the same trapezoid over the hue, shifted by its phase. At hue 0 red gets
        // |0 - 3| - 1 = 2, clamped to 1, while green and blue get |±1| - 1 = 0.
        const float pure = Clamp01(std::abs(Repeat(hue + phase, 1) * 6 - 3) - 1);
        return value * Lerp(1, pure, saturation);
    };
    return {channel(0), channel(2 / 3.0f), channel(1 / 3.0f)};
}

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Stopping before the end means a character that is no hex digit. Wrong lengths, a lone #
    // included, are left to the switch.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    switch (text.size() - 1) {
        // One digit spans 0 to 15, so #f80 gives 1, 0.533 and 0.
        case 3: return Color{(bits >> 8) / 15.0f, (bits >> 4 & 15) / 15.0f, (bits & 15) / 15.0f};
        case 6: return Hex(bits);
        case 8: return Hex(bits >> 8, (bits & 255) / 255.0f);
        default: return std::nullopt;
    }
}

uint32_t Color::Packed() const {
    // Adding a half rounds to the nearest byte: 0.5 becomes 128.
    const auto byte = [](float channel) { return uint32_t(Clamp01(channel) * 255 + 0.5f); };
    return byte(r) | byte(g) << 8 | byte(b) << 16 | byte(a) << 24;
}

void SetColorNames(std::optional<Color> (*lookUp)(std::string_view)) {
    lookUpName = lookUp;
}

void ReadColor(Color& value, const Json& source, Reader&) {
    if (source.IsList()) {
        // Alpha stays 1 unless the list has four numbers.
        Vec4 channels(1);
        ReadNumbers({&channels.x, source.AsList().size() == 4 ? 4u : 3u}, source);
        value = Color::From(channels);
        return;
    }
    // In YAML an unquoted # after a space starts a comment, which leaves no text here; hence the
    // hint about quotes.
    if (!source.IsText()) source.Fail("expected a colour, such as \"#88ccff\" with its quotes");
    std::optional<Color> color = Color::Parse(source.AsText());
    if (!color && lookUpName) color = lookUpName(source.AsText());
    if (!color) source.Fail(fmt::format("'{}' is no colour", source.AsText()));
    value = *color;
}

Json WriteColor(const Color& value) {
    return WriteVector(value.Rgba());
}

}  // namespace vq
