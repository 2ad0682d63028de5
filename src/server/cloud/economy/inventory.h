#pragma once

#include "protocol/economy/inventory.h"
#include "server/cloud/economy/catalog.h"

namespace vq::server {

/// The items of a profile or a clan. An instance that has expired is not there. A change that cannot be made refuses
/// the whole call.
class Inventory {
public:
    Inventory(Call& call, std::string owner) : call_(call), owner_(std::move(owner)) {}

    /// The newest first.
    std::vector<ItemInstance> Items() const;
    /// The oldest first.
    std::vector<ItemInstance> InstancesOf(const std::string& itemID) const;
    /// None when the owner does not have it.
    std::optional<ItemInstance> Find(std::string_view instanceID) const;
    /// Refuses an instance that the owner does not have.
    ItemInstance Require(std::string_view instanceID) const;
    /// Also refuses one that is being traded.
    ItemInstance RequireUsable(std::string_view instanceID) const;

    /// One instance for each id, where a stackable item's is the stack that it joined. A pack is followed by its
    /// contents, and its currencies go to the owner's wallet.
    FunctionGrantItemsResult Grant(const std::vector<std::string>& itemIDs);
    /// The same, noting the price, which the caller has taken.
    FunctionGrantItemsResult GrantBought(const std::string& itemID, const QuobPrice& price);

    /// Stores the instance's uses and data.
    void Save(const ItemInstance& instance);
    /// Adds or takes uses, and deletes the instance when its last one goes. Returns the uses left.
    int ChangeUses(ItemInstance& instance, int64_t by);
    void Remove(const ItemInstance& instance);
    /// Hands the instance, as it is, to `receiver`, and returns it as theirs.
    ItemInstance GiveTo(const ItemInstance& instance, const std::string& receiver);

    /// For an owner that is deleted.
    void Erase();

private:
    template <class... Values>
    std::vector<ItemInstance> Select(Sql sql, const Values&... values) const;
    void GrantInto(FunctionGrantItemsResult& granted, const std::string& itemID, const QuobPrice& price);
    std::optional<ItemInstance> AddToStack(const CatalogEntry& item);
    ItemInstance Create(const CatalogEntry& item, const QuobPrice& price);

    Call& call_;
    std::string owner_;
};

}  // namespace vq::server
