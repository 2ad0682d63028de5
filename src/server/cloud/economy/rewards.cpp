/*
 * Turns a reward into items, currency and experience for an owner, and reports all that was
 * granted. `GrantReward` builds on `GrantGoods` and adds what a new level brings. `CheckReward`
 * looks up the same names at loading, so the catalogue and the currencies have to be loaded before
 * it is called.
 */
#include "server/cloud/economy/rewards.h"

#include "server/cloud/accounts/levels.h"
#include "server/cloud/economy/inventory.h"
#include "server/cloud/economy/wallet.h"

namespace vq::server {
namespace {

std::vector<std::string> ItemsOf(const RewardObject& reward) {
    std::vector<std::string> items = reward.BundledItems;
    items.insert(items.end(), reward.Lootboxes.begin(), reward.Lootboxes.end());
    return items;
}

}  // namespace

GrantRewardResult GrantGoods(Call& call, const std::string& owner, const RewardObject& reward) {
    FunctionGrantItemsResult items = Inventory(call, owner).Grant(ItemsOf(reward));
    Wallet(call, owner).Add(reward.BundledVirtualCurrencies);
    GrantRewardResult granted{reward, std::move(items.GrantedInstances), reward.BundledVirtualCurrencies};
    // The wallet receives just the reward's own currencies here; those that came with the items
    // are added to the report alone.
    AddAmounts(granted.GrantedCurrencies, items.GrantedCurrencies);
    return granted;
}

GrantRewardResult GrantReward(Call& call, const std::string& profile, const RewardObject& reward) {
    GrantRewardResult granted = GrantGoods(call, profile, reward);
    // Without experience no level can be reached, so the goods are the whole result.
    if (reward.Experience() <= 0) return granted;
    if (const auto earned = AddExperience(call, profile, reward.Experience()).NewLevelReward) {
        std::ranges::copy(earned->GrantedInstances, std::back_inserter(granted.GrantedInstances));
        AddAmounts(granted.GrantedCurrencies, earned->GrantedCurrencies);
    }
    return granted;
}

void CheckReward(const Features& features, const RewardObject& reward, std::string_view where) {
    for (const std::string& item : ItemsOf(reward)) features.Get<Catalog>().Check(item, where);
    CheckCurrencies(features, reward.BundledVirtualCurrencies, where);
}

}  // namespace vq::server
