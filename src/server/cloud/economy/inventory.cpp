/*
 * Keeps players' items as rows of one table, and turns them into instances with names and classes
 * from the catalogue. Reads go through one query that hides expired rows. Grants walk through a
 * pack's contents, topping up a stack where there is one and creating a row otherwise, while
 * currencies go to the wallet. Creating a row and removing a single one are booked in the ledger;
 * a change of uses that leaves the row in place is not.
 */
#include "server/cloud/economy/inventory.h"

#include "protocol/constants.h"
#include "server/cloud/economy/ledger.h"
#include "server/cloud/economy/wallet.h"

/// The living instances of owner ?1 at time ?2, as `Inventory::Select` reads them.
#define OWNED_ITEMS                                                                \
    "SELECT id, item, uses, expires, purchased, currency, price, data FROM items " \
    "WHERE owner = ?1 AND (expires IS NULL OR expires > ?2) "

namespace vq::server {
namespace {

/// 0, which no row has, for a text that is no instance id.
int64_t RowOf(std::string_view instanceID) {
    return ParseNumber<int64_t>(instanceID).value_or(0);
}

}  // namespace

template <class... Values>
std::vector<ItemInstance> Inventory::Select(Sql sql, const Values&... values) const {
    // `?1` and `?2` are the owner and the time, so the extra values start at `?3`. The column
    // types below must stay in the order of `OWNED_ITEMS`.
    const Catalog& catalog = call_.Get<Catalog>();
    std::vector<ItemInstance> instances;
    for (auto& [id, item, uses, expires, purchased, currency, price, data] :
         call_.db.All<int64_t, std::string, std::optional<int>, std::optional<Date>, Date, std::string, uint32_t,
                      TextMap<std::string>>(sql, owner_, call_.now, values...)) {
        // An item that has left the catalogue stays in its owner's hands, without a name.
        const CatalogEntry* entry = catalog.Find(item);
        instances.push_back({.ItemId = std::move(item),
                             .ItemInstanceId = std::to_string(id),
                             .CatalogVersion = std::string(CatalogKeys::Items),
                             .DisplayName = entry ? entry->name : "",
                             .ItemClass = entry ? entry->ItemClass : "",
                             .Expiration = expires,
                             .PurchaseDate = purchased,
                             .RemainingUses = uses,
                             .UnitCurrency = std::move(currency),
                             .UnitPrice = price,
                             .CustomData = std::move(data)});
    }
    return instances;
}

std::vector<ItemInstance> Inventory::Items() const {
    return Select(OWNED_ITEMS "ORDER BY id DESC");
}

std::vector<ItemInstance> Inventory::InstancesOf(const std::string& itemID) const {
    return Select(OWNED_ITEMS "AND item = ?3 ORDER BY id", itemID);
}

// A malformed id, someone else's item and an expired one all end in the same refusal.
ItemInstance Inventory::Require(std::string_view instanceID) const {
    std::vector<ItemInstance> found = Select(OWNED_ITEMS "AND id = ?3", RowOf(instanceID));
    if (found.empty())
        Refuse(ServiceCode::ItemNotFound, ErrorCode::ITEM_INSTANCE_NOT_FOUND, "You don't have that item");
    return std::move(found.front());
}

ItemInstance Inventory::RequireUsable(std::string_view instanceID) const {
    ItemInstance instance = Require(instanceID);
    if (instance.Flag(ItemDataKeys::InventoryTradeKey))
        Refuse(ErrorCode::ITEM_NOT_AVAILABLE, "That item is being traded");
    return instance;
}

FunctionGrantItemsResult Inventory::Grant(const std::vector<std::string>& itemIDs) {
    FunctionGrantItemsResult granted{owner_};
    for (const std::string& id : itemIDs) GrantInto(granted, id, {});
    return granted;
}

FunctionGrantItemsResult Inventory::GrantBought(const std::string& itemID, const QuobPrice& price) {
    FunctionGrantItemsResult granted{owner_};
    // The price is recorded on a newly created row only: a stack that is topped up keeps its own,
    // and a pack's contents get none.
    GrantInto(granted, itemID, price);
    return granted;
}

// Writes the uses and the data and nothing else. Empty data is stored as NULL, which reads back as
// an empty map.
void Inventory::Save(const ItemInstance& instance) {
    const auto data = instance.CustomData.empty() ? std::nullopt : std::optional(instance.CustomData);
    call_.db.Execute("UPDATE items SET uses = ?, data = ? WHERE id = ? AND owner = ?", instance.RemainingUses, data,
                     RowOf(instance.ItemInstanceId), owner_);
}

int Inventory::ChangeUses(ItemInstance& instance, int64_t by) {
    if (!instance.RemainingUses) Refuse(ErrorCode::ITEM_NOT_AVAILABLE, "That item cannot be used up");
    // Added up in 64 bits, so the range can be tested before the result is narrowed.
    const int64_t left = *instance.RemainingUses + by;
    if (left < 0) Refuse(ErrorCode::ITEM_NOT_AVAILABLE, "You don't have that many");
    if (left > std::numeric_limits<int>::max()) Refuse(ErrorCode::INVALID_INPUT, "There is no room for that many");
    instance.RemainingUses = static_cast<int>(left);
    // A count that reaches zero takes the row with it: 5 changed by -5 deletes it, and the
    // caller's copy reads 0.
    left == 0 ? Remove(instance) : Save(instance);
    return *instance.RemainingUses;
}

void Inventory::Remove(const ItemInstance& instance) {
    const int64_t row = RowOf(instance.ItemInstanceId);
    // Booked only if a row went, so removing the same instance twice is counted once.
    if (call_.db.Execute("DELETE FROM items WHERE id = ? AND owner = ?", row, owner_) > 0)
        Ledger::Instance(call_, owner_, row, instance.ItemId, -1);
}

// Takes expired rows too, and writes nothing to the ledger.
void Inventory::Erase() {
    call_.db.Execute("DELETE FROM items WHERE owner = ?", owner_);
}

// Adds the item before its contents, and `Craft` relies on finding it at the front. Each nested
// pack credits its own currencies on the way, so adding the sum from `CurrenciesIn` as well would
// pay them twice.
void Inventory::GrantInto(FunctionGrantItemsResult& granted, const std::string& itemID, const QuobPrice& price) {
    const CatalogEntry& item = call_.Get<Catalog>().Require(itemID);
    std::optional<ItemInstance> stack = item.IsStackable ? AddToStack(item) : std::nullopt;
    // Topping up a stack of 5 twice by 3 lists the same instance twice, with 8 and then 11 uses.
    granted.GrantedInstances.push_back(stack ? std::move(*stack) : Create(item, price));
    if (!item.Bundle) return;

    for (const std::string& id : item.Bundle->BundledItems) GrantInto(granted, id, {});
    Wallet(call_, owner_).Add(item.Bundle->BundledVirtualCurrencies);
    AddAmounts(granted.GrantedCurrencies, item.Bundle->BundledVirtualCurrencies);
}

std::optional<ItemInstance> Inventory::AddToStack(const CatalogEntry& item) {
    for (ItemInstance& stack : InstancesOf(item.ItemId)) {
        // A stack that is being traded stays as it is; the grant goes to the next one, or to a new
        // row.
        if (!stack.RemainingUses || stack.Flag(ItemDataKeys::InventoryTradeKey)) continue;
        ChangeUses(stack, item.Uses());
        return std::move(stack);
    }
    return std::nullopt;
}

ItemInstance Inventory::Create(const CatalogEntry& item, const QuobPrice& price) {
    std::optional<int> uses;
    if (item.Uses() > 0) uses = item.Uses();
    std::optional<Date> expires;
    if (item.LifeSeconds()) {
        expires = call_.now + std::chrono::seconds(*item.LifeSeconds());
        // Expired rows of this item are cleared first. They are booked before the deletion, while
        // their ids can still be read, and `<=` matches just the rows that `OWNED_ITEMS` hides as
        // expired.
        for (const int64_t row : call_.db.All<int64_t>(
                 "SELECT id FROM items WHERE owner = ? AND item = ? AND expires <= ?", owner_, item.ItemId, call_.now))
            Ledger::Instance(call_, owner_, row, item.ItemId, -1);
        call_.db.Execute("DELETE FROM items WHERE owner = ? AND item = ? AND expires <= ?", owner_, item.ItemId,
                         call_.now);
    }
    call_.db.Execute(
        "INSERT INTO items (owner, item, uses, expires, purchased, currency, price) VALUES (?,?,?,?,?,?,?)", owner_,
        item.ItemId, uses, expires, call_.now, price.CurrencyID, price.CurrencyValue);
    // Looks for the last row inserted on this connection, so it must come before any other insert
    // and stays ahead of the ledger call. `front()` needs the row to be alive, which the catalogue
    // ensures by rejecting a life of zero.
    ItemInstance created = std::move(Select(OWNED_ITEMS "AND id = last_insert_rowid()").front());
    Ledger::Instance(call_, owner_, RowOf(created.ItemInstanceId), item.ItemId, 1);
    return created;
}

}  // namespace vq::server
