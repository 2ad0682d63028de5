// What a clan owns: experience and levels, items and balances, and the moves of items between a member and the clan.

#include "base/log.h"
#include "server/cloud/accounts/profile_actions.h"
#include "server/cloud/community/clans.h"
#include "server/cloud/community/notifications.h"
#include "server/cloud/economy/catalog.h"
#include "server/cloud/economy/inventory.h"
#include "server/cloud/economy/wallet.h"
#include "server/cloud/feature.h"

namespace vq::server {
namespace {

// Keeps a clan's experience, levels, items and balances, and carries out the actions that levels
// and tasks trigger. Experience is one row in clan_statistics, and the level is worked out from it
// on each read rather than stored. AddExperience leads to SetExperience, which stores the value
// and lets ReachLevels run the events and pay the rewards; those events go through RunAction and
// may add experience again, so the path is recursive. Items and balances use the same Inventory
// and Wallet as players do, opened with the clan's id. CheckClanActions and CheckClanFunctions vet
// configured actions beforehand, in two stages.
const ClanLevelTable& Levels(const Call& call) {
    return *call.Get<ClanMetaData>().LevelTable;
}

void SetStatistic(Call& call, std::string_view clanID, std::string_view statistic, int value) {
    call.db.Execute("REPLACE INTO clan_statistics (clan, name, value) VALUES (?, ?, ?)", clanID, statistic, value);
}

int64_t Multiplied(const ClanLevelTable& levels, int amount) {
    return static_cast<int64_t>(std::llround(double(amount) * levels.GetExpMultiply()));
}

/// Runs the events of the levels after `from` up to `to`, and pays each member each level's reward once.
std::optional<GrantRewardResult> ReachLevels(Call& call, const std::string& clanID, int from, int to) {
    // Level 1 sits at index 0, hence `level - 1`. Going from level 2 to 4 handles levels 3 and 4,
    // at indexes 2 and 3.
    const ClanLevelTable& levels = Levels(call);
    std::optional<GrantRewardResult> reached;
    for (int level = from + 1; level <= to; ++level) {
        const LevelDetail& row = levels.Table[level - 1];
        Clans::RunActions(call, clanID, levels.LevelEvents[level - 1]);
        if (!reached) reached.emplace();
        // The merged total describes the levels themselves. It grows even when no member is paid,
        // for instance because all of them had these rewards before.
        reached->OriginReward = reached->OriginReward.value_or(RewardObject{}).MergeReward(row.Reward);
        if (row.Reward.IsEmpty()) continue;
        for (const std::string& member : Clans::MemberIDs(call, clanID)) {
            // The insert is both test and mark: it changes no row when this player already has the
            // reward for this level, and the delivery is then skipped.
            if (call.db.Execute("INSERT OR IGNORE INTO clan_level_rewards VALUES (?, ?)", member, level) == 0) continue;
            Deliver(call, member, levels.RewardDelivery, row.Reward);
        }
    }
    return reached;
}

/// The experience becomes `value`, and the levels in between are reached.
FunctionAddExpirienceResult SetExperience(Call& call, const std::string& clanID, int value) {
    // The old level has to be read before the new value is stored, since LevelOf derives it from
    // the stored value.
    const int before = Clans::LevelOf(call, clanID).CurrentLevel;
    SetStatistic(call, clanID, ClanExperienceStatistic, value);
    const LevelInfo now = Clans::LevelOf(call, clanID);
    // A lower or equal level runs nothing. If a clan drops and climbs again, the events of the
    // regained levels run again, but clan_level_rewards keeps the rewards from being paid twice.
    // Because the value is already stored, an event that adds experience starts from the new level
    // and handles only the levels beyond it.
    std::optional<GrantRewardResult> reached =
        now.CurrentLevel > before ? ReachLevels(call, clanID, before, now.CurrentLevel) : std::nullopt;
    // The levels' own events may have added more.
    const LevelInfo after = Clans::LevelOf(call, clanID);
    return after.ToAddExpResult(reached.has_value(), std::move(reached));
}

// The statistic's name is not looked at here: both statistic actions change the experience.
// CheckClanActions refuses any other name beforehand.
void RunAction(Call& call, const std::string& clanID, const ClanEvent& action) {
    switch (action.EventType) {
        case ClanEventType::SET_CUSTOM_DATA: {
            const auto settings = action.GetContent<ClanSetCustomDataEvent>();
            TextMap<std::string> data = call.db.One<TextMap<std::string>>("SELECT data FROM clans WHERE id = ?", clanID)
                                            .value_or(TextMap<std::string>{});
            // Only this key is replaced. The whole map is read and written back, so the clan's
            // other custom data stays.
            data[settings.DataKey] = settings.DataValue;
            call.db.Execute("UPDATE clans SET data = ? WHERE id = ?", data, clanID);
            return;
        }
        case ClanEventType::ADD_STATISTIC_VALUE: {
            const auto settings = action.GetContent<ClanAddStatisticEvent>();
            // Goes through AddExperience, so the multiplier applies. Zero and negative values do
            // nothing.
            if (settings.StatisticValue > 0) Clans::AddExperience(call, clanID, settings.StatisticValue);
            return;
        }
        case ClanEventType::UPDATE_STATISTIC_VALUE: {
            const auto settings = action.GetContent<ClanUpdateStatisticEvent>();
            // Sets the value as given, without the multiplier, and turns a negative one into 0. It
            // can lower the clan's level.
            SetExperience(call, clanID, std::max(settings.StatisticValue, 0));
            return;
        }
        case ClanEventType::EXECUTE_FUNCTION: {
            const auto settings = action.GetContent<ClanExecuteFunctionEvent>();
            return RunFunction(call, settings.FunctionName, settings.RequestRaw);
        }
        default: Log::Warning("The server cannot carry out the clan action {}", NameOf(action.EventType));
    }
}

FunctionAddExpirienceResult AddExperienceToClan(Call& call, const FunctionAddClanExpRequest& request) {
    Clans::RequireClan(call, request.ClanID);
    return Clans::AddExperience(call, request.ClanID, RequirePositive(request.ExpToAdd));
}

LevelInfo GetExperience(Call& call, const FunctionClanRequest& request) {
    Clans::RequireClan(call, request.ClanID);
    return Clans::LevelOf(call, request.ClanID);
}

FunctionGetInventoryResult GetInventory(Call& call, const FunctionIDRequest& request) {
    Clans::RequireClan(call, request.ID);
    return {Inventory(call, request.ID).Items()};
}

FunctionCurrenciesResult GetCurrencies(Call& call, const FunctionIDRequest& request) {
    Clans::RequireClan(call, request.ID);
    return {request.ID, Wallet(call, request.ID).Currencies()};
}

FunctionGrantItemsResult GrantItems(Call& call, const GrantItemsToClanRequest& request) {
    Clans::RequireClan(call, request.ClanID);
    // One request may name up to 64 items, and at least one.
    RequireAtMost(64, request.ItemsIDs, "The list of items");
    if (request.ItemsIDs.empty()) Refuse(ServiceCode::InvalidParams, ErrorCode::INVALID_INPUT, "No item is named");
    return Inventory(call, request.ClanID).Grant(request.ItemsIDs);
}

FunctionChangeCurrencyResult AddCurrency(Call& call, const FunctionChangeClanCurrencyRequest& request) {
    Clans::RequireClan(call, request.ClanID);
    const int amount = RequirePositive(request.Amount);
    return {request.ClanID, amount, Wallet(call, request.ClanID).Add(request.Code, amount)};
}

FunctionChangeCurrencyResult SubtractCurrency(Call& call, const FunctionChangeClanCurrencyRequest& request) {
    Clans::RequireClan(call, request.ClanID);
    const int amount = RequirePositive(request.Amount);
    // The change is reported with its sign: spending 5 answers -5, where AddCurrency answers 5 for
    // the same request.
    return {request.ClanID, -amount, Wallet(call, request.ClanID).Spend(request.Code, amount)};
}

// The item is looked up in the caller's own inventory, so a member can only give what is theirs.
// The role right is checked first, and an item that is being worn is refused before anything
// moves.
FunctionClanTransferItemResult ToClan(Call& call, const FunctionClanTransferItemRequest& request) {
    Clans::RequireRight(call, request.ClanID, ClanRolePermission::PUT_TO_CLAN_INVENTORY);
    const ItemInstance instance = Inventory(call, call.profile).RequireUsable(request.ItemInstanceID);
    if (instance.Flag(ItemDataKeys::InventoryEquippedKey))
        Refuse(ErrorCode::ITEM_NOT_AVAILABLE, "Take that item off before you hand it over");
    Inventory(call, call.profile).GiveTo(instance, request.ClanID);
    return {call.profile, request.ClanID, instance.ItemInstanceId, NewId()};
}

// The reverse of ToClan, under a different right: the item is looked up in the clan's inventory
// and goes to the caller.
FunctionClanTransferItemResult ToProfile(Call& call, const FunctionClanTransferItemRequest& request) {
    Clans::RequireRight(call, request.ClanID, ClanRolePermission::CLAIM_CLAN_INVENTORY_ITEM);
    const ItemInstance instance = Inventory(call, request.ClanID).RequireUsable(request.ItemInstanceID);
    Inventory(call, request.ClanID).GiveTo(instance, call.profile);
    return {call.profile, request.ClanID, instance.ItemInstanceId, NewId()};
}

}  // namespace

namespace Clans {

// A clan without a row counts as 0, so new clans need no starting row.
int StatisticOf(Call& call, std::string_view clanID, std::string_view statistic) {
    return call.db.One<int>("SELECT value FROM clan_statistics WHERE clan = ? AND name = ?", clanID, statistic)
        .value_or(0);
}

// Clans with equal values are ordered by id, which keeps the ranking stable between calls. A clan
// with no row for the statistic is not listed.
std::vector<std::string> TopClans(Call& call, std::string_view statistic, int count) {
    return call.db.All<std::string>("SELECT clan FROM clan_statistics WHERE name = ? ORDER BY value DESC, clan LIMIT ?",
                                    statistic, count);
}

LevelInfo LevelOf(Call& call, std::string_view clanID) {
    LevelInfo level = Levels(call).StateAt(StatisticOf(call, clanID, ClanExperienceStatistic));
    level.TargetID = std::string(clanID);
    level.Type = QuobEntityType::CLAN;
    return level;
}

FunctionAddExpirienceResult AddExperience(Call& call, const std::string& clanID, int amount) {
    const int64_t total =
        int64_t(StatisticOf(call, clanID, ClanExperienceStatistic)) + Multiplied(Levels(call), amount);
    // The sum is made in 64 bits and refused above the range of int, before anything is stored, so
    // a refusal leaves the experience as it was.
    if (total > std::numeric_limits<int>::max())
        Refuse(ServiceCode::InvalidParams, ErrorCode::INVALID_INPUT, "That is more experience than a clan can hold");
    return SetExperience(call, clanID, static_cast<int>(total));
}

void RunActions(Call& call, const std::string& clanID, const ClanEventContainer& actions) {
    for (const ClanEvent& action : actions.Events) RunAction(call, clanID, action);
}

}  // namespace Clans

// Throws on the first action that RunAction could not carry out, so that a bad document is found
// when it is loaded and not when a clan reaches the level or task.
void CheckClanActions(const ClanEventContainer& actions, std::string_view where) {
    for (const ClanEvent& action : actions.Events) {
        switch (action.EventType) {
            case ClanEventType::SET_CUSTOM_DATA: action.GetContent<ClanSetCustomDataEvent>(); break;
            case ClanEventType::ADD_STATISTIC_VALUE:
            case ClanEventType::UPDATE_STATISTIC_VALUE: {
                // Both kinds are read as the adding one, since only the statistic's name matters
                // here.
                const auto settings = action.GetContent<ClanAddStatisticEvent>();
                if (settings.StatisticName != ClanExperienceStatistic)
                    throw InputError("{} changes the clan statistic '{}': only '{}' is kept", where,
                                     settings.StatisticName, ClanExperienceStatistic);
                break;
            }
            case ClanEventType::EXECUTE_FUNCTION: {
                // Whether the function is there is known once every feature has been added.
                const auto settings = action.GetContent<ClanExecuteFunctionEvent>();
                // The parsed value is dropped; parsing only shows that the text is JSON. An empty
                // request is allowed.
                if (!settings.RequestRaw.empty()) Json::Parse(settings.RequestRaw);
                break;
            }
            default:
                throw InputError("{} has a clan action ({}) that the server cannot carry out", where,
                                 NameOf(action.EventType));
        }
    }
}

// The second stage, for the point when all features are in place: a function may belong to a
// feature added after the one whose actions name it.
void CheckClanFunctions(const Features& features, const ClanEventContainer& actions, std::string_view where) {
    for (const ClanEvent& action : actions.Events) {
        if (action.EventType != ClanEventType::EXECUTE_FUNCTION) continue;
        const std::string name = action.GetContent<ClanExecuteFunctionEvent>().FunctionName;
        if (!features.Find(Endpoint(name).Path()))
            throw InputError("{} runs the function '{}', which the server lacks", where, name);
    }
}

void AddClanEconomy(Features& features) {
    // The key holds no clan, so a player gets each level's reward once across all clans. Someone
    // paid for level 3 in one clan gets nothing for level 3 in the next.
    features.Migrate("clan_level_rewards", {R"(
        CREATE TABLE clan_level_rewards (
            profile TEXT NOT NULL REFERENCES profiles ON DELETE CASCADE,
            level INTEGER NOT NULL,
            PRIMARY KEY (profile, level)
        ) WITHOUT ROWID)"});
    features.Write(ServerFunctions::AddExperienceToClanMethod, Right::Operator, AddExperienceToClan);
    features.Read(ServerFunctions::GetClanExperienceMethod, Right::Player, GetExperience);
    features.Read(ServerFunctions::GetClanInventoryMethod, Right::Player, GetInventory);
    features.Read(ServerFunctions::GetClanCurrencyMethod, Right::Player, GetCurrencies);
    features.Write(ServerFunctions::GrantItemsToClanMethod, Right::Operator, GrantItems);
    features.Write(ServerFunctions::AddClanCurrencyMethod, Right::Operator, AddCurrency);
    features.Write(ServerFunctions::SubtractClanCurrencyMethod, Right::Operator, SubtractCurrency);
    features.Write(ServerFunctions::TransferItemFromProfileToClanMethod, Right::Owner, ToClan);
    features.Write(ServerFunctions::TransferItemFromClanToProfileMethod, Right::Owner, ToProfile);
}

}  // namespace vq::server
