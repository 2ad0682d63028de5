/*
 * Fills the shop with buttons, first from the catalogue and then from what the player owns but the
 * catalogue does not list. Both passes gather items into titled groups, make a row for each group,
 * aim the row's first button at the slot it clears, and switch the row on when it gets an item.
 * The shop's item, store and inventory lists must be filled beforehand. Nothing here empties the
 * shelves, so a second call would add the buttons again.
 */
#include "game/economy/appearance/shop_shelves.h"

#include "base/log.h"
#include "engine/ui/text.h"
#include "game/economy/appearance/extra_item.h"
#include "game/economy/appearance/shopfetcher.h"
#include "game/economy/local/g_item.h"

namespace vq {
namespace {

using Groups = TextMap<std::vector<const QuobBaseItem*>>;

/// Where a row's items come from.
enum class Source { Catalogue, Inventory };

// Case counts: row titles are searched for "Horn" and item ids for "horn".
bool Has(std::string_view text, std::string_view word) {
    return text.find(word) != std::string_view::npos;
}

void Price(GItem& button, const QuobStoreItem& offer) {
    button.storeid = offer.StoreID;
    // Takes the first entry in the map's own order, as an int. Without prices the button keeps the
    // price it had.
    if (!offer.Prices.empty()) button.price = int(offer.Prices.begin()->second);
}

/// `offer` is null for an item that no store sells.
void AddButton(const QuobBaseItem& item, const QuobStoreItem* offer, SceneObject& parent) {
    const SceneObject* original = item.GetLinkedPrefab();
    if (!original) return Log::Warning("the shop has no button for '{}'", item.ItemID);
    GItem& button = Instantiate(*original, &parent).Require<GItem>();
    button.ia = item.ItemID;
    if (offer) Price(button, *offer);
}

SceneObject& AddRow(const shopfetcher& shop, const std::string& title) {
    SceneObject& row = Instantiate(*shop.Itemler, shop.Pets);
    row.name = title;
    if (Text* label = row.GetInChildren<Text>(Inactive::Include)) label->SetLiteral(title);
    // Each place is taken at the moment the row is made, so a later row put at or before it pushes
    // it down. A title with both "Horn" and "Mane" counts as a horn.
    if (Has(title, "Horn")) {
        row.SetSiblingIndex(1);
    } else if (Has(title, "Mane")) {
        row.SetSiblingIndex(0);
    } else if (Has(title, "Wing")) {
        row.SetSiblingIndex(2);
    }
    return row;
}

/// Points the row's first button at the slot that words in an item's id name. The bare variant is the template's,
/// except for horns and manes.
void AimClearButton(SceneObject& row, std::string_view id, Source source) {
    // Relies on the template's layout: the row's second child holds the buttons, and the first of
    // those is the clear button. AddToRow uses the same child.
    ExtraItem& clear = row.Child(1).Child(0).Require<ExtraItem>();
    const bool sold = source == Source::Catalogue;
    // The first match wins, so the order of these tests matters. "dragon_horn" goes to "Pet", not
    // "Horn". "dragon_wing" is a pet in the catalogue but a wing in the inventory, and
    // "dragon_mask" is a pet in the inventory only.
    if (Has(id, "dragon") && !Has(id, sold ? "mask" : "wing")) {
        clear.meshname = "Pet";
    } else if (Has(id, "horn")) {
        clear.meshname = "Horn";
        if (sold) clear.meshindex = 2;
    } else if (Has(id, "wing")) {
        clear.meshname = sold ? "Wing" : "wing";
    } else if (Has(id, "armor")) {
        clear.meshname = "armor";
    } else if (Has(row.name, "Magic")) {
        clear.meshname = "Magic";
    } else if (Has(id, "mask")) {
        clear.meshname = "Mask";
    } else if (Has(id, "mane")) {
        clear.meshname = "Mane";
        clear.meshindex = 1;
    } else {
        clear.meshname = "Pet2";
    }
}

void AddToRow(SceneObject& row, const QuobBaseItem& item, const QuobStoreItem* offer) {
    row.SetActive(true);
    AddButton(item, offer, row.Child(1));
}

void StockFromCatalogue(const shopfetcher& shop) {
    const std::vector<GItem*> readyMade = shop.Armor->GetAllInChildren<GItem>(Inactive::Include);
    // Borrows raw pointers from the shop's lists, which must not change during the pass.
    Groups groups;
    for (const ItemPtr& item : shop.items) {
        if (item->Category == "Pets" || item->Category == "Items") groups[item->DisplayName].push_back(item.get());
        // Only "Types" items are looked up. For others the offer stays null, and the ready-made
        // buttons are left as they are.
        const QuobStoreItem* offer = item->Category == "Types" ? shop.FindInStores(item->ItemID) : nullptr;
        for (GItem* button : readyMade) {
            // The shop is still closed, so it is the button's own switch that counts.
            if (offer && button->ia == item->ItemID && button->Object().IsActiveSelf()) Price(*button, *offer);
        }
    }
    // One that is sold nowhere, as the outfit that every rider starts with, can still be put back on.
    for (const PackPtr& outfit : shop.typegroup) AddButton(*outfit, shop.FindInStores(outfit->ItemID), *shop.Types);
    for (const auto& [title, group] : groups) {
        SceneObject& row = AddRow(shop, title);
        for (const QuobBaseItem* item : group) {
            // Runs before the store check, so an unsold item can aim the button too. Every call
            // sets the slot name, so the last item in the group decides it.
            AimClearButton(row, item->ItemID, Source::Catalogue);
            if (const QuobStoreItem* offer = shop.FindInStores(item->ItemID)) AddToRow(row, *item, offer);
        }
    }
}

void StockFromInventory(const shopfetcher& shop) {
    // Compares by id, not by object, because an owned item and its catalogue entry are separate
    // objects. The projection reads ItemID through the lists' pointers.
    const auto isIn = [](const auto& list, const QuobBaseItem& item) {
        return std::ranges::count(list, item.ItemID, &QuobBaseItem::ItemID) > 0;
    };
    // Keeps out what the catalogue still lists, since the first pass has dealt with it and a thing
    // could otherwise get two buttons.
    const auto isDropped = [&](const QuobBaseItem* item) { return !isIn(shop.items, *item); };
    Groups groups;
    for (const InventoryItemPtr& item : shop.CurrentItems) {
        if (item->Category == "Avatars") {
            if (isDropped(item.get()) && !isIn(shop.ItemModule->AllPacks(), *item))
                AddButton(*item, nullptr, *shop.Types);
        } else if (!item->Category.empty() && item->Category != "Types") {
            // Rows are titled by description here and by display name in the catalogue pass. Items
            // with no description share one row called "null".
            groups[item->Description.empty() ? "null" : item->Description].push_back(item.get());
        }
    }
    for (const auto& [title, group] : groups) {
        // Its row would never be switched on.
        if (std::ranges::none_of(group, isDropped)) continue;
        SceneObject& row = AddRow(shop, title);
        for (const QuobBaseItem* item : group) {
            AimClearButton(row, item->ItemID, Source::Inventory);
            // A group may be mixed: of three items with one missing from the catalogue, only that
            // one gets a button.
            if (isDropped(item)) AddToRow(row, *item, nullptr);
        }
    }
}

}  // namespace

// The passes keep separate groups, so a title that occurs in both makes two rows.
void StockShelves(const shopfetcher& shop) {
    StockFromCatalogue(shop);
    StockFromInventory(shop);
}

}  // namespace vq
