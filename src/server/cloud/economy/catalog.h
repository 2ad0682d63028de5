#pragma once

#include <unordered_map>

#include "protocol/economy/catalog.h"
#include "protocol/economy/item_custom_data.h"
#include "server/cloud/call.h"

namespace vq::server {

/// A catalogue record, with what the server's rules need of its custom data.
struct CatalogEntry : CatalogItem {
    std::string name;          ///< Its own, where `DisplayName` is that of a whole row of the shop.
    ItemsCustomDataQuob data;  ///< Names no slot unless the animal can wear the item.
    bool oneOfAKind = false;   ///< A player owns one at most, and is sold no second.
};

/// Everything that can be owned, as the title defines it. A call gets it with `call.Get<Catalog>()`.
class Catalog {
public:
    /// Throws `InputError` for a record that contradicts itself or names what does not exist.
    explicit Catalog(const Features& features);

    /// Null for an unknown id.
    const CatalogEntry* Find(const std::string& itemID) const;
    /// Refuses an unknown id.
    const CatalogEntry& Require(const std::string& itemID) const;
    /// For loading: throws `InputError` for an unknown id. `where` names the document.
    const CatalogEntry& Check(const std::string& itemID, std::string_view where) const;

    /// The items with their categories, recipes, upgrades and lootbox table, as the game gets them.
    const FunctionFetchItemsResult& Published() const { return published_; }
    const CatalogListing& CurrencyPacks() const { return currencyPacks_; }

    /// The currencies in a pack, those of the packs inside it included.
    Amounts CurrenciesIn(const CatalogItem& item) const;

private:
    void CheckContents(const Features& features, const CatalogItem& item, int depth) const;

    std::unordered_map<std::string, CatalogEntry> entries_;
    FunctionFetchItemsResult published_;
    CatalogListing currencyPacks_;
};

}  // namespace vq::server
