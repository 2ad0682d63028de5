#pragma once

#include "base/json.h"
#include "engine/math/color.h"

namespace vq {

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
/// The same, with each number of `data` followed by what it gains or loses against `before`.
std::string DescribeCustomDataChange(const Json::Map& data, const Json::Map& before, Color titleColor,
                                     Color valueColor);

}  // namespace TextUtils
}  // namespace vq
