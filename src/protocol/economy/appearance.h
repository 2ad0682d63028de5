#pragma once

#include <map>
#include <string>
#include <string_view>

namespace vq {

/// The variant in each of the animal's mesh slots, or in each of its material slots.
using AppearanceMap = std::map<int, int>;

/// Reads a text like "0:2,5:1". A later pair replaces an earlier one of its slot, and a malformed one is skipped.
AppearanceMap ParseAppearance(std::string_view text);
std::string FormatAppearance(const AppearanceMap& variants);

}  // namespace vq
