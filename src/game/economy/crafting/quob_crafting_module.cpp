/*
 * Answers what a craft or an upgrade takes, and carries both out through the server. The reads
 * come in two forms: one asks the server, the other works out the same kind of state from the
 * cached items and balances. Crafts and upgrades pass through Answer with a step that converts the
 * body and updates the caches, and a later step that raises the event. Both steps check that the
 * player concerned is still signed in, so a late answer doesn't touch another player's caches.
 */
#include "game/economy/crafting/quob_crafting_module.h"

#include "game/accounts/profile/signed_in.h"
#include "game/economy/crafting/fab_crafting.h"
#include "game/economy/currency/quob_currency_module.h"
#include "game/economy/inventory/quob_inventory_module.h"
#include "game/economy/items/catalog_utils.h"
#include "game/economy/items/quob_items_module.h"

namespace vq {
namespace {

using CatalogUtils::ToQuobInventoryItem;

FabCrafting& Fab() {
    return FabExecuter::Get<FabCrafting>();
}

QuobInventoryModule& Inventory() {
    return QuobModule::Get<QuobInventoryModule>();
}

/// What is equipped does not count, nor does `keptInstance`, the one being upgraded.
CraftStateContainer::Stock CachedItems(std::string keptInstance = {}) {
    // The list of unequipped items is taken once, when the counter is made, and then reused for
    // each item ID asked about. Make a new counter for each read, or it counts an old inventory.
    return [=, candidates = Inventory().GetInventoryFromCache().NonEquippedItems()](const std::string& itemID) {
        int64_t count = 0;
        for (const InventoryItemPtr& item : candidates) {
            if (item->ItemID != itemID || item->InstanceID == keptInstance) continue;
            // A consumable stack counts its uses and anything else counts as one: a stack of 5, a
            // consumable without a count and a plain instance of the same item make 5 + 1 + 1 = 7.
            count += item->IsConsumable ? item->Count.value_or(1) : 1;
        }
        return count;
    };
}

int64_t CachedBalance(const std::string& code) {
    return QuobModule::Get<QuobCurrencyModule>().GetFromCache(code).Value;
}

void TakeFromCaches(const FunctionPayForDependencyResult& spent) {
    // The balances are not reduced here: this asks the server for them again, and its answer
    // replaces the currency cache. An empty amount sends no request.
    QuobModule::Get<QuobCurrencyModule>().ChangeRequest(spent.SpendedCurrencies);
    Inventory().RevokeRequest(spent.SpendedInstanesIDs);
    Inventory().ConsumeSpendRequest(spent.ConsumedItems);
}

}  // namespace

void QuobCraftingModule::GetRecipeDependencyState(std::string itemID, Done<QuobGetRecipeDependencyStateResult> done) {
    Fab().GetRecipeDependencyState(SignedInID(), itemID, Answer(done));
}

void QuobCraftingModule::GetRecipeDependencyStateFromCache(std::string itemID,
                                                           Done<QuobGetRecipeDependencyStateResult> done) {
    const auto item = std::dynamic_pointer_cast<QuobItem>(Get<QuobItemsModule>().GetFromCache(itemID));
    // The cast gives null both for an unknown ID and for an entry of another type. The recipe data
    // is tested last, which makes the dereference below valid.
    if (!item || !item->IsRecipe || !item->RecipeData)
        return done(Failed<QuobGetRecipeDependencyStateResult>(QuobError::RecipeNotFoundError()));
    const QuobItemRecipe& recipe = *item->RecipeData;
    done({Succeeded(), {recipe.ItemIdToGraft, CraftStateContainer::Of(recipe, CachedItems(), CachedBalance)}});
}

void QuobCraftingModule::GetItemNextUpgradeState(std::string inventoryItemID,
                                                 Done<QuobGetNextUpgradeStateResult> done) {
    const auto take = [](auto& state, auto& result) { result = {Succeeded(), state, state.InventoryItemID}; };
    Fab().GetItemNextUpgradeState(SignedInID(), inventoryItemID, Answer(done, take));
}

void QuobCraftingModule::GetItemNextUpgradeStateFromCache(std::string inventoryItemID,
                                                          Done<QuobGetNextUpgradeStateResult> done) {
    const InventoryItemPtr item = Inventory().GetInventoryItemFromCache(inventoryItemID);
    if (!item || !item->IsUpgradable)
        return done(Failed<QuobGetNextUpgradeStateResult>(QuobError::UpgradeNotFoundError()));
    // The instance being upgraded is kept out of the stock, so it can't pay for itself: with two
    // unequipped copies of an item, upgrading one leaves a stock of 1.
    const auto state = FunctionGetNextUpgradeStateResult::Of(
        SignedInID(), item->BackendInstance, *item->GetUpgradeList(), CachedItems(inventoryItemID), CachedBalance);
    done({Succeeded(), state, inventoryItemID});
}

// The return type is deduced, so this definition has to stand above the two methods that call it.
auto QuobCraftingModule::AnnounceCraft(Done<QuobCraftResult> done) {
    // The player is noted when the request is made. If someone else is signed in by the time of
    // the answer, the result is still filled for the caller, but the caches stay as they are and
    // no event is raised.
    const std::string player = SignedInID();
    const auto take = [=](FunctionCraftFromRecipeResult& body, QuobCraftResult& result) {
        if (IsSignedIn(player)) TakeFromCaches(body);
        result = {Succeeded(), ToQuobInventoryItem(body.CraftedInstance), body.SpendedInstanesIDs,
                  body.SpendedCurrencies, body.ConsumedItems};
    };
    return Answer(done, take, [=, this](const QuobCraftResult& result) {
        if (IsSignedIn(player)) OnItemCrafted.Raise(result.CraftedItemInstance);
    });
}

void QuobCraftingModule::CraftItemFromRecipe(std::string recipeInventoryID, Done<QuobCraftResult> done) {
    Fab().CraftItemFromRecipe(SignedInID(), recipeInventoryID, AnnounceCraft(done));
}

void QuobCraftingModule::CraftItemFromRecipeTemplate(std::string recipeID, Done<QuobCraftResult> done) {
    Fab().CraftItemWithoutRecipe(SignedInID(), recipeID, AnnounceCraft(done));
}

void QuobCraftingModule::UpgradeItemToNextLevel(std::string inventoryItemID, Done<QuobUpgradeItemResult> done) {
    const auto take = [](FunctionUpgradeItemResult& body, QuobUpgradeItemResult& result) {
        result = {Succeeded(), body, body.ProfileID, body.UpgradedLevelIndex, ToQuobInventoryItem(body.UpgradedItem)};
        // The result is filled before this check, so the caller gets the upgrade even when its
        // profile is no longer the one signed in. Only the caches and the event depend on it.
        if (!IsSignedIn(body.ProfileID)) return;
        TakeFromCaches(body);
        // An upgraded item goes straight into the inventory's cache, unlike a crafted one.
        Inventory().UpdateRequest(ToQuobInventoryItem(body.UpgradedItem));
    };
    const auto announce = [this](const QuobUpgradeItemResult& result) {
        if (IsSignedIn(result.ProfileID)) OnItemUpgraded.Raise(result.UpgradedItem);
    };
    Fab().UpgradeItemWithNextState(SignedInID(), inventoryItemID, Answer(done, take, announce));
}

}  // namespace vq
