#pragma once

#include "protocol/constants.h"
#include "protocol/economy/inventory.h"
#include "protocol/economy/store.h"
#include "support/test_cloud.h"

namespace vq {

/// A player with short ways to buy, and to look at what the server says they have.
struct Shopper : TestPlayer {
    Shopper(TestPlayer player) : TestPlayer(std::move(player)) {}

    Outcome<PurchaseItemResult> Buy(std::string item, int price, std::string store = {}, std::string code = "GD") const;

    QuobCurrency Currency(std::string_view code) const;
    int Coins() const { return Currency("GD").Value; }

    /// These two list the newest first.
    std::vector<ItemInstance> Items() const;
    std::vector<ItemInstance> InstancesOf(std::string_view item) const;
    /// The id of the newest instance.
    std::string InstanceOf(std::string_view item) const { return InstancesOf(item).at(0).ItemInstanceId; }
    /// Uses of a consumable, instances of anything else.
    int Count(std::string_view item) const;
};

/// Gives the player items and coins, as an operator would.
void Give(server::CloudService& service, const TestPlayer& player, const std::vector<std::string>& items,
          int coins = 0);

}  // namespace vq
