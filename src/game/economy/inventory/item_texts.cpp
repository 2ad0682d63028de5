/*
 * Turns an item's custom data into text for the player. Each function collects fields into a map
 * and has `DescribeCustomDataChange` word them, against an empty map when there is nothing to
 * compare.
 */
#include "game/economy/inventory/item_texts.h"

#include "game/economy/inventory/quob_inventory_item.h"

namespace vq::TextUtils {

std::string GetCustomDataAsReadableText(const QuobInventoryItem& item, Color titleColor, Color valueColor) {
    // What an item to wear does to the model is slot numbers, which mean nothing to the player.
    Json::Map fields = item.GetCustomDataAsDictionary();
    // The keys come from the record's own description, so a field added there is left out here
    // without further change.
    for (const Field& look : TypeOf<ItemsCustomDataQuob>().record.fields) fields.Remove(look.key);
    return DescribeCustomDataChange(fields, {}, titleColor, valueColor);
}

std::string GetCurrentUpgradeCustomDataAsReadableText(const QuobInventoryItem& item, Color titleColor,
                                                      Color valueColor) {
    return DescribeCustomDataChange(item.GetCurrentUpgradeCustomDataAsDictionary(), {}, titleColor, valueColor);
}

std::string GetNextUpgradeCustomDataAsReadableText(const QuobInventoryItem& item, Color titleColor, Color valueColor) {
    // Both tests are needed, since `IsMaxUpgrade` is false for an item without upgrades.
    if (!item.IsUpgradable || item.IsMaxUpgrade()) return "";
    return DescribeCustomDataChange(item.GetNextUpgradeCustomDataAsDictionary(),
                                    item.GetCurrentUpgradeCustomDataAsDictionary(), titleColor, valueColor);
}

}  // namespace vq::TextUtils
