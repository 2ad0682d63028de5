#pragma once

#include "base/fields.h"
#include "protocol/conditions.h"

namespace vq {

enum class RewardDeliveryType { GRANT_IMMEDIATELY, SEND_TO_INBOX };

/// How a reward that the server hands out by itself reaches the player.
struct RewardDelivery {
    RewardDeliveryType DeliveryType{};
    std::string NotificationTitle;
    std::string NotificationMessage;
    RECORD(RewardDelivery, DeliveryType, NotificationTitle, NotificationMessage);
};

enum class RewardValue { FIXED, RANGE };

struct LevelRewardItem {
    std::string ItemID;
    bool Once = false;
    vq::DropBehavior DropBehavior{};
    float DropChance = 0;
    RECORD(LevelRewardItem, ItemID, Once, DropBehavior, DropChance);
};

struct LevelRewardCurrency {
    std::string CurrencyCode;
    bool Once = false;
    vq::DropBehavior DropBehavior{};
    float DropChance = 0;
    RewardValue ValueType{};
    int FixedValue = 0;
    int MinValue = 0;
    int MaxValue = 0;
    RECORD(LevelRewardCurrency, CurrencyCode, Once, DropBehavior, DropChance, ValueType, FixedValue, MinValue,
           MaxValue);
};

/// A reward whose parts may drop by chance and vary in amount.
struct LevelRewardObject {
    std::vector<LevelRewardItem> BundledItems;
    std::vector<LevelRewardItem> Lootboxes;
    std::vector<LevelRewardCurrency> BundledVirtualCurrencies;
    bool AddExpirience = false;  ///< Whether it adds experience.
    bool ExpirienceOnce = false;
    int ExpirienceValue = 0;
    RECORD(LevelRewardObject, BundledItems, Lootboxes, BundledVirtualCurrencies, AddExpirience, ExpirienceOnce,
           ExpirienceValue);

    bool IsEmpty() const { return GetPositionCount() == 0 && !(AddExpirience && ExpirienceValue > 0); }
    /// Experience takes no position.
    int GetPositionCount() const { return BundledItems.size() + Lootboxes.size() + BundledVirtualCurrencies.size(); }
};

}  // namespace vq
