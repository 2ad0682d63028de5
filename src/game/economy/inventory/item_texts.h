#pragma once

#include "game/backend/ui/texts/text_utils.h"

namespace vq {

class QuobInventoryItem;

namespace TextUtils {

std::string GetCustomDataAsReadableText(const QuobInventoryItem& item, Color titleColor, Color valueColor);
std::string GetCurrentUpgradeCustomDataAsReadableText(const QuobInventoryItem& item, Color titleColor,
                                                      Color valueColor);
/// Each number is followed by what it gains or loses. Empty when there is no next level.
std::string GetNextUpgradeCustomDataAsReadableText(const QuobInventoryItem& item, Color titleColor, Color valueColor);

}  // namespace TextUtils
}  // namespace vq
