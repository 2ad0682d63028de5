#pragma once

#include "protocol/conditions.h"
#include "protocol/custom_data.h"

namespace vq {

namespace StoreUtils {
/// Names an item of a store: the two ids joined, without any blank.
std::string GetStoreItemID(std::string_view storeID, std::string_view itemID);
}  // namespace StoreUtils

/// Who sees a store.
struct QuobStoreMeta : ICustomData {
    bool Enable = true;
    bool HasClanLimit = false;  ///< Only members of a clan.
    bool HasLevelLimit = false;
    int LevelLimit = 0;
    IntFilter LevelFilter = IntFilter::EQUAL_OR_GREATER;
    bool HasStatisticLimit = false;
    std::string StatisticLimitName;
    int StatisticLimitValue = 0;
    IntFilter StatisticFilter = IntFilter::EQUAL_OR_GREATER;
    RECORD(QuobStoreMeta, Enable, HasClanLimit, HasLevelLimit, LevelLimit, LevelFilter, HasStatisticLimit,
           StatisticLimitName, StatisticLimitValue, StatisticFilter);
};

/// How a store sells one item.
struct QuobStoreItemMeta : ICustomData {
    bool Enable = true;
    std::string SlotDisplayName;  ///< Empty for the item's own name...
    std::string Description;      ///< ...and description.
    bool HasQuantityLimit = false;
    DatePeriod QuanityLimitPeriod = DatePeriod::Day;  ///< The period of `QuantityLimit`.
    int QuantityLimit = 0;
    TextMap<int> Discounts;  ///< Percent by currency code.
    std::string InstanceID;  ///< Of an offer to everyone: a player buys each instance once.
    bool HasDuration = false;
    int OfferDuration = 0;  ///< Seconds from when the offer is started or granted.
    std::optional<Date> EndDate;
    RECORD(QuobStoreItemMeta, Enable, SlotDisplayName, Description, HasQuantityLimit, QuanityLimitPeriod, QuantityLimit,
           Discounts, InstanceID, HasDuration, OfferDuration, EndDate);
};

struct StoreLimitationMeta {
    DatePeriod LimitPeriod = DatePeriod::Day;
    int MaxQuantity = 0;
    RECORD(StoreLimitationMeta, LimitPeriod, MaxQuantity);
};

/// The title's stores, in the order in which they are shown.
struct StoresContainer {
    static constexpr std::string_view GLOBAL_OFFER_STORE_ID = "QuobStoreGlobalOffer";    ///< Offers to everyone.
    static constexpr std::string_view PROFILE_OFFER_STORE_ID = "QuobStoreProfileOffer";  ///< Offers that are granted.

    std::vector<std::string> StoresIDs;
    TextMap<StoreLimitationMeta> LimitationMeta;  ///< By `StoreUtils::GetStoreItemID`.
    RECORD(StoresContainer, StoresIDs, LimitationMeta);

    const std::vector<std::string>& GetStoreIDs() const { return StoresIDs; }
    /// An id that is there already is not added again.
    void AddStoreID(const std::string& id);
    void RemoveID(const std::string& id);

    void AddOrUpdateLimitation(std::string_view storeID, std::string_view itemID, StoreLimitationMeta meta);
    bool ContainLimitationMeta(std::string_view storeID, std::string_view itemID) const {
        return GetLimitationMeta(storeID, itemID) != nullptr;
    }
    /// Null when the item has no limit there.
    const StoreLimitationMeta* GetLimitationMeta(std::string_view storeID, std::string_view itemID) const;
    /// Removes the limit, if there is one.
    void CheckForRemoveLimitation(std::string_view storeID, std::string_view itemID);
};

}  // namespace vq
