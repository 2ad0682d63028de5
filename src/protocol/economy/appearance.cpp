/*
 * Converts between appearance text and a map from slot to variant. The map is ordered, so a text
 * that is read and written again comes out sorted by slot, without its skipped pairs.
 */
#include "protocol/economy/appearance.h"

#include <fmt/core.h>

#include "base/text.h"

namespace vq {
namespace {

std::optional<int> ParsePart(std::string_view text) {
    text = Trim(text);
    // Drops one leading plus sign, so "+3" is parsed as "3".
    return ParseNumber<int>(text.substr(text.starts_with('+')));
}

}  // namespace

AppearanceMap ParseAppearance(std::string_view text) {
    AppearanceMap variants;
    for (const std::string_view pair : Split(text, ',')) {
        const std::vector<std::string_view> parts = Split(pair, ':');
        // Parts after the second are ignored.
        if (parts.size() < 2) continue;
        const std::optional<int> slot = ParsePart(parts[0]);
        const std::optional<int> variant = ParsePart(parts[1]);
        if (slot && variant) variants[*slot] = *variant;
    }
    return variants;
}

std::string FormatAppearance(const AppearanceMap& variants) {
    std::string text;
    for (const auto& [slot, variant] : variants) text += fmt::format("{}{}:{}", text.empty() ? "" : ",", slot, variant);
    return text;
}

}  // namespace vq
