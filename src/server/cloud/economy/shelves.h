#pragma once

#include "protocol/economy/store.h"
#include "protocol/economy/store_settings.h"
#include "server/cloud/call.h"

namespace vq::server {

/// One item of a store.
struct ShelfItem : QuobStoreItemMeta {
    std::string ItemID;
    Amounts Prices;  ///< In the title, before discounts, and empty for the catalogue's; once loaded, what is to pay.
    RECORD(ShelfItem, ItemID, Prices);

    /// As every player sees it, without the state of its limit.
    QuobStoreItem Shown(std::string storeID) const;
};

/// A store as the title defines it.
struct Shelf : QuobStoreMeta {
    std::string DisplayName;
    std::string Description;
    std::vector<ShelfItem> Items;
    RECORD(Shelf, DisplayName, Description, Items);
};

/// The title's stores, the two of offers among them, with names, prices and limits filled in.
class Shelves {
public:
    /// Throws `InputError` for a store that names what does not exist.
    explicit Shelves(const Features& features);

    /// The ordinary stores, in the order in which they are shown.
    const std::vector<std::string>& Listed() const { return container_.GetStoreIDs(); }
    /// These two refuse an unknown id.
    const Shelf& Store(std::string_view storeID) const;
    const ShelfItem& Item(std::string_view storeID, std::string_view itemID) const;

private:
    void Complete(const Features& features, const std::string& storeID, ShelfItem& item) const;

    StoresContainer container_;
    TextMap<Shelf> shelves_;
};

}  // namespace vq::server
