#pragma once

#include "base/json.h"
#include "engine/math/color.h"

namespace vq {

class QuobInventoryItem;

namespace TextUtils {

std::string GetDiscountText(int discount);

/// Whether any character is neither a letter nor a digit, in any script.
bool ContainSpecialSymbols(std::string_view input);
bool ContainUpperCase(std::string_view input);
/// Empties it and frees its memory.
inline void Clear(std::string& builder) {
    std::string().swap(builder);
}

/// Marked-up text with a line for each entry, and one for each element of a list.
std::string ConvertCustomDataToReadableText(const Json::Map& data, Color titleColor, Color valueColor);
std::string GetCustomDataAsReadableText(const QuobInventoryItem& item, Color titleColor, Color valueColor);
std::string GetCurrentUpgradeCustomDataAsReadableText(const QuobInventoryItem& item, Color titleColor,
                                                      Color valueColor);
/// Each number is followed by what it gains or loses. Empty when there is no next level.
std::string GetNextUpgradeCustomDataAsReadableText(const QuobInventoryItem& item, Color titleColor, Color valueColor);

}  // namespace TextUtils
}  // namespace vq
