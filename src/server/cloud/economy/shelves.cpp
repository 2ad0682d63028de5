/*
 * Joins the title's two store documents into shelves that need no further lookups: names, prices,
 * discounts and limits are all settled in the constructor. Afterwards the shelves are only read,
 * so references from `Store` and `Item` stay good for as long as the `Shelves` object does. The
 * catalogue and the currencies must be loaded first.
 */
#include "server/cloud/economy/shelves.h"

#include "protocol/constants.h"
#include "server/cloud/economy/catalog.h"
#include "server/cloud/economy/wallet.h"

namespace vq::server {

// The empty place is for the limitation, which differs from player to player and so is not known
// here.
QuobStoreItem ShelfItem::Shown(std::string storeID) const {
    return {*this, ItemID, std::move(storeID), SlotDisplayName, Description, HasQuantityLimit, {}, Discounts, Prices};
}

Shelves::Shelves(const Features& features)
    : container_(features.Document<StoresContainer>(TitleKeys::Store)),
      shelves_(features.Document<TextMap<Shelf>>("QuobStoreShelves")) {
    for (const std::string& id : Listed()) {
        if (!shelves_.Contains(id)) throw InputError("the title lists the store '{}', but has no shelf for it", id);
    }
    // Indexing creates an empty shelf where the title has none, so that looking up either store of
    // offers is never refused.
    shelves_[StoresContainer::GLOBAL_OFFER_STORE_ID];
    shelves_[StoresContainer::PROFILE_OFFER_STORE_ID];
    for (auto& [id, shelf] : shelves_) {
        for (ShelfItem& item : shelf.Items) Complete(features, id, item);
    }
}

const Shelf& Shelves::Store(std::string_view storeID) const {
    const Shelf* shelf = shelves_.Find(storeID);
    if (!shelf) Refuse(ErrorCode::STORE_NOT_ENBALED, "There is no such store");
    return *shelf;
}

const ShelfItem& Shelves::Item(std::string_view storeID, std::string_view itemID) const {
    const std::vector<ShelfItem>& items = Store(storeID).Items;
    const auto found = std::ranges::find(items, itemID, &ShelfItem::ItemID);
    if (found == items.end())
        Refuse(ServiceCode::ItemNotFound, ErrorCode::STORE_ITEM_NOT_FOUND, "The store does not sell that");
    return *found;
}

// Must run once per item, as the discounts are taken off `Prices` in place and a second run would
// take them off again.
void Shelves::Complete(const Features& features, const std::string& storeID, ShelfItem& item) const {
    const std::string where = fmt::format("store '{}'", storeID);
    const CatalogEntry& entry = features.Get<Catalog>().Check(item.ItemID, where);
    if (item.SlotDisplayName.empty()) item.SlotDisplayName = entry.name;
    if (item.Description.empty()) item.Description = entry.Description;
    if (item.InstanceID.empty()) item.InstanceID = item.ItemID;
    if (item.Prices.empty()) item.Prices = entry.VirtualCurrencyPrices;
    CheckCurrencies(features, item.Prices, where);

    for (const auto& [code, percent] : item.Discounts) {
        uint32_t* price = item.Prices.Find(code);
        // A discount needs a price in the same currency to work on.
        if (!price || percent < 1 || percent > 99)
            throw InputError("the title's {} must take 1 to 99 percent off a price of '{}'", where, item.ItemID);
        *price -= uint64_t{*price} * percent / 100;
    }
    if (const StoreLimitationMeta* limit = container_.GetLimitationMeta(storeID, item.ItemID)) {
        item.HasQuantityLimit = true;
        item.QuanityLimitPeriod = limit->LimitPeriod;
        item.QuantityLimit = limit->MaxQuantity;
    }
}

}  // namespace vq::server
