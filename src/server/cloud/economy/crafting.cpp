/*
 * Lets players craft items and upgrade them, paying with items and currencies. A handler finds the
 * recipe or the next level in the catalogue, and a `Workbench` both counts what the player could
 * pay with and takes it, so the state shown and the price taken follow the same choice of
 * ingredients. Payment comes before the crafted item is granted or the new level saved. The
 * documents are checked when the feature is added, which needs the catalogue to be there already.
 */
#include "protocol/economy/crafting.h"

#include "server/cloud/economy/inventory.h"
#include "server/cloud/economy/wallet.h"
#include "server/cloud/feature.h"

namespace vq::server {
namespace {

/// A player's means of paying for one craft or upgrade, and the receipt.
class Workbench {
public:
    /// `keptInstance` is the one being upgraded, which never pays for itself.
    explicit Workbench(Call& call, std::string keptInstance = {})
        : inventory_(call, call.profile), wallet_(call, call.profile), kept_(std::move(keptInstance)) {}

    // Counts uses, or one for an instance without them: a stack of 5 and two plain instances make
    // 7. The function returned holds `this`, so the bench must outlive it.
    CraftStateContainer::Stock ItemStock() const {
        return [this](const std::string& itemID) {
            int64_t count = 0;
            for (const ItemInstance& instance : Ingredients(itemID)) count += instance.RemainingUses.value_or(1);
            return count;
        };
    }
    CraftStateContainer::Stock CurrencyStock() const {
        return [this](const std::string& code) { return wallet_.Currency(code).Value; };
    }

    // Spends as it goes and, on a refusal midway, does not itself put back what it took. For 3
    // missing and instances with 2 and 5 uses, in that order, the first is removed and the second
    // is left with 4.
    void Pay(const QuobItemDependency& price) {
        wallet_.Spend(price.CurrencyDependecies);
        AddAmounts(receipt.SpendedCurrencies, price.CurrencyDependecies);
        for (auto [itemID, missing] : price.ItemsDependencies) {
            for (ItemInstance& instance : Ingredients(itemID)) {
                if (missing > 0) missing -= Take(instance, missing);
            }
            if (missing > 0) Refuse(ErrorCode::ITEM_NOT_AVAILABLE, "You don't have all the ingredients");
        }
    }

    /// Spends up to `most` uses, where an instance without uses counts as one. Returns how many it spent.
    uint32_t Take(ItemInstance& instance, uint32_t most) {
        // `most` must be at least 1: with 0, an instance without uses would go on to `ChangeUses`,
        // which refuses it.
        const uint32_t there = instance.RemainingUses.value_or(1);
        if (most < there) {
            // Widened before the minus sign, because negating an unsigned 32-bit number would
            // wrap.
            inventory_.ChangeUses(instance, -int64_t{most});
            receipt.ConsumedItems[instance.ItemInstanceId] += most;
            return most;
        }
        inventory_.Remove(instance);
        // An instance may have been used in part earlier on the same bench; once it is gone it
        // counts as spent, not as consumed.
        receipt.ConsumedItems.Remove(instance.ItemInstanceId);
        receipt.SpendedInstanesIDs.push_back(instance.ItemInstanceId);
        return there;
    }

    FunctionPayForDependencyResult receipt;

private:
    /// The least upgraded first, so that nobody's best gear goes into the fire while a plain one would do.
    std::vector<ItemInstance> Ingredients(const std::string& itemID) const {
        // Read afresh each time, so what this bench has already taken no longer shows up.
        std::vector<ItemInstance> instances = inventory_.InstancesOf(itemID);
        std::erase_if(instances, [&](const ItemInstance& instance) {
            return instance.ItemInstanceId == kept_ || instance.Flag(ItemDataKeys::InventoryEquippedKey) ||
                   instance.Flag(ItemDataKeys::InventoryTradeKey);
        });
        // Stable, so that among equals the lowest row id still goes first, as `InstancesOf` gave
        // them.
        std::ranges::stable_sort(instances, {}, &ItemInstance::UpgradeIndex);
        return instances;
    }

    Inventory inventory_;
    Wallet wallet_;
    std::string kept_;
};

// `itemID` is the recipe's own item, not the one it makes. The reference relies on the catalogue
// to keep the recipe alive.
const QuobItemRecipe& RequireRecipe(Call& call, const std::string& itemID) {
    const Shared<QuobItemRecipe> recipe = call.Get<Catalog>().Published().Recipes.GetRecipe(itemID);
    if (!recipe) throw Refusal(QuobError::RecipeNotFoundError());
    return *recipe;
}

FunctionGetRecipeDepencencyState GetRecipeState(Call& call, const FunctionIDRequest& request) {
    const QuobItemRecipe& recipe = RequireRecipe(call, request.ID);
    const Workbench bench(call);
    return {recipe.ItemIdToGraft, CraftStateContainer::Of(recipe, bench.ItemStock(), bench.CurrencyStock())};
}

FunctionCraftFromRecipeResult Craft(Call& call, Workbench& bench, const QuobItemRecipe& recipe) {
    bench.Pay(recipe);
    // The crafted item is at the front even if it is a pack, since a grant lists a pack before its
    // contents.
    return {bench.receipt, Inventory(call, call.profile).Grant({recipe.ItemIdToGraft}).GrantedInstances.front()};
}

// Here the request names an instance that the player owns, while `CraftWithoutRecipe` takes a
// catalogue id.
FunctionCraftFromRecipeResult CraftFromRecipe(Call& call, const FunctionIDRequest& request) {
    ItemInstance owned = Inventory(call, call.profile).RequireUsable(request.ID);
    const QuobItemRecipe& recipe = RequireRecipe(call, owned.ItemId);
    Workbench bench(call);
    // Taken before the ingredients are gathered, so this use of the recipe cannot also serve as
    // one of them.
    bench.Take(owned, 1);
    return Craft(call, bench, recipe);
}

FunctionCraftFromRecipeResult CraftWithoutRecipe(Call& call, const FunctionIDRequest& request) {
    Workbench bench(call);
    return Craft(call, bench, RequireRecipe(call, request.ID));
}

FunctionGetNextUpgradeStateResult NextUpgrade(Call& call, const Workbench& bench, const ItemInstance& instance) {
    const Shared<UpgradeLevels> levels = call.Get<Catalog>().Published().Upgrades.GetUpdgrades(instance.ItemId);
    if (!levels || levels->empty()) throw Refusal(QuobError::UpgradeNotFoundError());
    return FunctionGetNextUpgradeStateResult::Of(call.profile, instance, *levels, bench.ItemStock(),
                                                 bench.CurrencyStock());
}

FunctionGetNextUpgradeStateResult GetUpgradeState(Call& call, const FunctionIDRequest& request) {
    // `Require` rather than `RequireUsable`: an item that is being traded may still be looked at.
    const ItemInstance instance = Inventory(call, call.profile).Require(request.ID);
    return NextUpgrade(call, Workbench(call, instance.ItemInstanceId), instance);
}

FunctionUpgradeItemResult Upgrade(Call& call, const FunctionIDRequest& request) {
    Inventory inventory(call, call.profile);
    ItemInstance instance = inventory.RequireUsable(request.ID);
    Workbench bench(call, instance.ItemInstanceId);
    const FunctionGetNextUpgradeStateResult next = NextUpgrade(call, bench, instance);
    if (next.IsMax) Refuse(ErrorCode::MAX_UPGRADE_REACHED, "That item is at its highest level");

    bench.Pay(*next.NextUpgradeState);
    instance.CustomData[ItemDataKeys::UpgradeIndexKey] = std::to_string(next.NextUpgradeIndex);
    // The copy read before payment is still current, because the bench never takes the instance it
    // keeps.
    inventory.Save(instance);
    return {bench.receipt, call.profile, next.NextUpgradeIndex, std::move(instance)};
}

void CheckDependency(const Features& features, const QuobItemDependency& price, std::string_view where) {
    CheckCurrencies(features, price.CurrencyDependecies, where);
    for (const auto& [item, count] : price.ItemsDependencies) features.Get<Catalog>().Check(item, where);
}

void CheckDocuments(const Features& features) {
    const Catalog& catalog = features.Get<Catalog>();
    for (const auto& [item, recipe] : catalog.Published().Recipes.Recipes) {
        if (!catalog.Check(item, TitleKeys::ItemsRecipe).data.IsRecipe || !recipe)
            throw InputError("the title's recipe '{}' needs a body, and IsRecipe in its item's data", item);
        catalog.Check(recipe->ItemIdToGraft, TitleKeys::ItemsRecipe);
        CheckDependency(features, *recipe, TitleKeys::ItemsRecipe);
    }
    // The level is kept in the instance's own data, so on a stack it would cover all the uses at
    // once. An empty list of levels passes here and is refused by `NextUpgrade`.
    for (const auto& [item, levels] : catalog.Published().Upgrades.Upgrades) {
        if (catalog.Check(item, TitleKeys::ItemsUpgrades).IsStackable || !levels)
            throw InputError("the title's upgradable '{}' needs levels, and cannot be stackable", item);
        for (const QuobItemUpgradeState& level : *levels) CheckDependency(features, level, TitleKeys::ItemsUpgrades);
    }
}

}  // namespace

void AddCrafting(Features& features) {
    CheckDocuments(features);
    features.Read(ServerFunctions::GetRecipeDependencyStateMethod, Right::Player, GetRecipeState);
    features.Read(ServerFunctions::GetItemNextUpgradeStateMethod, Right::Player, GetUpgradeState);
    features.Write(ServerFunctions::CraftItemFromRecipeMethod, Right::Owner, CraftFromRecipe);
    features.Write(ServerFunctions::CraftItemWithoutRecipeMethod, Right::Operator, CraftWithoutRecipe);
    features.Write(ServerFunctions::UpgradeItemWithNextStateMethod, Right::Owner, Upgrade);
}

}  // namespace vq::server
