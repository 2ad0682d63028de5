#pragma once

#include "protocol/economy/currency.h"
#include "protocol/server_call.h"

namespace vq {

enum class ItemType { ITEMS, PACKS, LOOT_BOXES };

struct CatalogConsumable {
    std::optional<uint32_t> UsageCount;
    std::optional<uint32_t> UsagePeriod;  ///< Seconds until an instance expires.
    RECORD(CatalogConsumable, UsageCount, UsagePeriod);
};

/// What a pack holds.
struct CatalogBundle {
    std::vector<std::string> BundledItems;
    Amounts BundledVirtualCurrencies;
    RECORD(CatalogBundle, BundledItems, BundledVirtualCurrencies);
};

/// What a lootbox drops when it does not follow the lootbox table: one of the items, and all of the currencies.
struct CatalogContainer {
    std::vector<std::string> ResultTableContents;
    Amounts VirtualCurrencyContents;
    RECORD(CatalogContainer, ResultTableContents, VirtualCurrencyContents);
};

/// The service's record of something that can be owned: a plain item, a pack or a lootbox.
struct CatalogItem {
    std::string ItemId;
    std::string DisplayName;
    std::string Description;
    std::string ItemClass;  ///< The class of `CustomData`.
    std::string ItemImageUrl;
    std::string CustomData;  ///< Compressed JSON.
    std::vector<std::string> Tags;
    Amounts VirtualCurrencyPrices;  ///< What it costs outside any store.
    bool IsStackable = false;       ///< Further grants add uses to the instance that is there.
    bool IsTradable = false;
    std::optional<CatalogConsumable> Consumable;
    std::optional<CatalogBundle> Bundle;
    std::optional<CatalogContainer> Container;
    RECORD(CatalogItem, ItemId, DisplayName, Description, ItemClass, ItemImageUrl, CustomData, Tags,
           VirtualCurrencyPrices, IsStackable, IsTradable, Consumable, Bundle, Container);

    /// The first tag, or empty.
    std::string Category() const { return Tags.empty() ? "" : Tags.front(); }
    /// The uses of a new instance; 0 when it has none.
    uint32_t Uses() const { return Consumable ? Consumable->UsageCount.value_or(0) : 0; }
    std::optional<uint32_t> LifeSeconds() const { return Consumable ? Consumable->UsagePeriod : std::nullopt; }
    bool Is(ItemType type) const {
        return type == ItemType::PACKS        ? Bundle.has_value()
               : type == ItemType::LOOT_BOXES ? Container.has_value()
                                              : type == ItemType::ITEMS && !Bundle && !Container;
    }
};

struct CatalogListing {
    std::vector<CatalogItem> Catalog;
    RECORD(CatalogListing, Catalog);
};

/// Of the service call that lists a whole catalogue.
struct GetCatalogItemsRequest {
    std::string CatalogVersion;
    RECORD(GetCatalogItemsRequest, CatalogVersion);
};

}  // namespace vq

namespace vq::ServiceCalls {

inline constexpr auto GetCatalogItems = ServiceCallOf<GetCatalogItemsRequest, CatalogListing>("GetCatalogItems");

}  // namespace vq::ServiceCalls
