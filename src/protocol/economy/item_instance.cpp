#include "protocol/economy/item_instance.h"

#include <algorithm>

#include "base/text.h"

namespace vq {

bool ItemInstance::Flag(std::string_view key) const {
    const std::string* text = CustomData.Find(key);
    return text && ToLower(Trim(*text)) == "true";
}

int ItemInstance::UpgradeIndex() const {
    const std::string* text = CustomData.Find(ItemDataKeys::UpgradeIndexKey);
    return text ? std::max(ParseNumber<int>(Trim(*text)).value_or(0), 0) : 0;
}

}  // namespace vq
