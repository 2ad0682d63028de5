/*
 * Lists, opens and unlocks the lootboxes in a profile's inventory, and checks the title's lootbox
 * table at startup. Opening finds the instance, makes sure that it is a container whose wait is
 * over, takes one use or the whole instance, rolls the loot with the call's dice and grants it.
 * The loot comes either from the weighted slots of the drop table or from the contents of the
 * catalog's container. Unlocking early charges for the time left and sets a flag on the instance,
 * which a later opening reads.
 */
#include "server/cloud/economy/inventory.h"
#include "server/cloud/economy/rewards.h"
#include "server/cloud/economy/wallet.h"
#include "server/cloud/feature.h"

namespace vq::server {
namespace {

// Limits the id list that GetLootboxes unpacks to 65536 bytes.
constexpr size_t kMaxIDListBytes = 64 << 10;

// Gives 0 when the weighted table yields no row, which the caller treats as no drop.
int RollAmount(Dice& dice, const DropCurrency& drop) {
    if (drop.DropType == CurrencyDropType::MIN_MAX_VALUE) return dice.Between(drop.Min, drop.Max);
    const CurrencyDropSlot* row = dice.ByWeight(drop.DropTable);
    return row ? row->Amount : 0;
}

// Rolls each slot on its own, so one box can give several items and currencies, or nothing at all.
RewardObject Roll(Dice& dice, const LootBoxEntity& box) {
    RewardObject loot;
    for (const DropSlot& slot : box.Slots) {
        // Only a slot of this behaviour is left to chance; the others always go on to roll. With a
        // DropChance of 25, a fraction of 0.10 makes 10 and drops, while 0.25 makes 25 and is
        // skipped.
        if (slot.DropBehavior == DropBehavior::BY_CHANGE && dice.Fraction() * 100 >= slot.DropChance) continue;
        if (slot.SlotDropType == SlotDropType::ITEM) {
            if (const DropItem* item = dice.ByWeight(slot.ItemsToDrop)) loot.BundledItems.push_back(item->ItemID);
            continue;
        }
        for (const DropCurrency& drop : slot.CurrenciesToDrop) {
            const int amount = RollAmount(dice, drop);
            // Drops of the same currency add up, so 10 and 5 become 15. The test keeps a currency
            // with nothing to give out of the result.
            if (amount > 0) loot.BundledVirtualCurrencies[drop.CurrencyCode] += amount;
        }
    }
    return loot;
}

// Gives all the container's currencies but just one of its items, picked by index. The check for
// an empty list matters because size() - 1 would wrap around there.
RewardObject Roll(Dice& dice, const CatalogContainer& box) {
    RewardObject loot{.BundledVirtualCurrencies = box.VirtualCurrencyContents};
    const std::vector<std::string>& items = box.ResultTableContents;
    if (!items.empty()) loot.BundledItems = {items[dice.Between(0, items.size() - 1)]};
    return loot;
}

/// In whole seconds, as the game counts: it offers to open a box once less than one is left.
bool IsLocked(const LootBoxEntity& entity, const ItemInstance& box, Date now) {
    // A box without an unlock date is not locked, since an empty optional compares as less than
    // any date. With half a second left the box counts as open, and with exactly one second left
    // it is still locked.
    return entity.UnlockDate(box) >= now + std::chrono::seconds(1) && !box.Flag(ItemDataKeys::TimerUnlockKey);
}

// The reference leads into the catalog and not into the instance, so Open can still use it once
// the box is gone from the inventory.
const CatalogContainer& RequireContainer(Call& call, const ItemInstance& instance) {
    const CatalogEntry& item = call.Get<Catalog>().Require(instance.ItemId);
    if (!item.Container) Refuse(ErrorCode::LOOTBOX_NOT_AVAILABLE, "That is not a lootbox");
    return *item.Container;
}

FunctionGetInventoryResult GetLootboxes(Call& call, const FunctionGetLootboxesRequest& request) {
    const auto wanted =
        JsonPlugin::FromJsonDecompress<std::vector<std::string>>(request.LootBoxesIDsRaw, kMaxIDListBytes);
    std::vector<ItemInstance> boxes = Inventory(call, call.profile).Items();
    // Keeps boxes that the request names and that the catalog still knows as containers. An empty
    // list of ids therefore finds none.
    std::erase_if(boxes, [&](const ItemInstance& instance) {
        const CatalogEntry* item = call.Get<Catalog>().Find(instance.ItemId);
        return !item || !item->Container || std::ranges::find(wanted, instance.ItemId) == wanted.end();
    });
    return {std::move(boxes)};
}

FunctionBadgeResult GetBadge(Call& call, const FunctionGetLootboxesRequest& request) {
    // Counts instances, so a stack of 5 boxes adds 1, and locked boxes count too.
    return {static_cast<int>(GetLootboxes(call, request).Instances.size())};
}

FunctionGrantItemsResult Open(Call& call, const OpenLootBoxRequest& request) {
    Inventory inventory(call, call.profile);
    ItemInstance box = inventory.RequireUsable(request.ItemInstanceID);
    if (box.ItemId != request.ItemID) Refuse(ErrorCode::ITEM_INSTANCE_NOT_FOUND, "That is another item");
    const CatalogContainer& container = RequireContainer(call, box);

    const LootBoxEntity* entity = call.Get<Catalog>().Published().LootboxTable.LootBoxDropTable.Find(box.ItemId);
    // A box that has no entry in the drop table has no wait to check.
    if (entity && IsLocked(*entity, box, call.now))
        Refuse(ErrorCode::LOOTBOX_NOT_AVAILABLE, "That box is still locked");
    // Tests whether the box is counted at all, not how many are left: a stack of 3 becomes 2, and
    // ChangeUses deletes a stack of 1.
    if (box.RemainingUses)
        inventory.ChangeUses(box, -1);
    else
        inventory.Remove(box);

    // The slots are used only when the title has chosen that solution and the box has an entry.
    // Otherwise the loot comes from the container.
    const bool byTable = entity && call.Get<QuobLootboxGeneralData>().Solution == LootboxSolution::Quob_CUSTOM;
    GrantRewardResult loot =
        GrantGoods(call, call.profile, byTable ? Roll(call.dice, *entity) : Roll(call.dice, container));
    return {call.profile, std::move(loot.GrantedInstances), std::move(loot.GrantedCurrencies)};
}

/// An early end of a wait is paid by the time that was left.
FunctionUnlockLootboxTimerResult UnlockTimer(Call& call, const FunctionKeyRequest& request) {
    Inventory inventory(call, call.profile);
    ItemInstance box = inventory.RequireUsable(request.Key);
    RequireContainer(call, box);
    const QuobLootboxTable& table = call.Get<Catalog>().Published().LootboxTable;
    const LootBoxEntity* entity = table.LootBoxDropTable.Find(box.ItemId);
    // IsLocked is true only for a box with an unlock date, so the date can be dereferenced below.
    // A box that is not locked costs nothing and still gets the flag.
    if (entity && IsLocked(*entity, box, call.now)) {
        const QuobPrice price = table.EarlyUnlock.For(*entity->UnlockDate(box) - call.now);
        if (price.CurrencyValue > 0) Wallet(call, call.profile).Spend(price.CurrencyID, price.CurrencyValue);
    }
    // With this flag IsLocked lets the box through whatever its date. It is set on a local copy,
    // so it lasts only once Save has stored it.
    box.SetFlag(ItemDataKeys::TimerUnlockKey, true);
    inventory.Save(box);
    return {std::move(box)};
}

// Throws InputError on a table that breaks its rules, before any lootbox function is registered.
void CheckTable(const Features& features) {
    const EarlyUnlockPrice& early = features.Get<Catalog>().Published().LootboxTable.EarlyUnlock;
    CheckCurrencies(features, {{early.CurrencyCode, early.Amount}}, "early unlock of lootboxes");
    if (early.Amount < 0 || early.StepMinutes <= 0)
        throw InputError("the early unlock of lootboxes needs an amount of 0 or more and a step of a minute or more");
    for (const auto& [id, box] : features.Get<Catalog>().Published().LootboxTable.LootBoxDropTable) {
        const std::string where = fmt::format("lootbox '{}'", id);
        // Gathers whatever the box could drop into one reward, so a single CheckReward covers the
        // outcomes of all its slots.
        RewardObject everything{.Lootboxes = {id}};
        for (const DropSlot& slot : box.Slots) {
            for (const DropItem& item : slot.ItemsToDrop) everything.BundledItems.push_back(item.ItemID);
            for (const DropCurrency& drop : slot.CurrenciesToDrop) {
                if (drop.Min > drop.Max) throw InputError("the title's {} has a Min above its Max", where);
                everything.BundledVirtualCurrencies[drop.CurrencyCode] = drop.Max;
            }
        }
        CheckReward(features, everything, where);
    }
}

}  // namespace

void AddLootboxes(Features& features) {
    // Needs the Catalog to be among the features already.
    CheckTable(features);
    features.Load<QuobLootboxGeneralData>("QuobLootboxGeneralData");
    features.Read(ServerFunctions::GetProfileLootboxesMethod, Right::Player, GetLootboxes);
    features.Read(ServerFunctions::GetLootboxesBadgeMethod, Right::Player, GetBadge);
    features.Write(ServerFunctions::UnlockContainerMethod, Right::Owner, Open);
    features.Write(ServerFunctions::UnlockLootboxTimerMethod, Right::Operator, UnlockTimer);
}

}  // namespace vq::server
