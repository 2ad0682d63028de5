/*
 * Works out what a battle pass offers one player: its levels, its bank rewards, and whether a
 * level's reward can be taken at a given moment. Ordinary and extra levels are joined into one
 * tree, whose positions serve as level indices. A level view copies most of the values it tests
 * from the pass and the player's state, and shares both for the daily limit and for rebuilding.
 * Its checks build on each other: the timer feeds the lock, the lock feeds collectability, and
 * that feeds how the slot is drawn.
 */
#include "protocol/community/battle_pass.h"

namespace vq {

using namespace std::chrono;

// Flags can only be switched on here, so a weaker ticket takes nothing away. `ExpMultiply` stays
// as it was.
void BattlePassInstanceAccess::Grant(const BattlePassInstanceAccess& other) {
    PremiumAccess |= other.PremiumAccess;
    ExtraLevelAccess |= other.ExtraLevelAccess;
    BankAccess |= other.BankAccess;
    TasksAccess |= other.TasksAccess;
    DisableTimeLimit |= other.DisableTimeLimit;
}

std::string BattlePassTicket::GetCatalogID() const {
    return std::string(CatalogPrefix) + BattlePassID + "." + ID;
}

// Returns a copy in which extra levels continue the numbering: after 10 ordinary levels, the first
// extra one has index 10.
std::vector<BattlePassLevel> BattlePassInstance::GetLevelTree() const {
    std::vector<BattlePassLevel> tree = LevelTree.value_or(std::vector<BattlePassLevel>{});
    if (ExtraLevelsEnabled && ExtraLevelTree) tree.insert(tree.end(), ExtraLevelTree->begin(), ExtraLevelTree->end());
    return tree;
}

std::vector<BattlePassBankLevel> BattlePassInstance::GetBankLevels(int profilePassLevel, bool available) const {
    std::vector<BattlePassBankLevel> bank;
    const std::vector<BattlePassLevel> tree = GetLevelTree();
    // Levels without a bank reward still advance the index, so `TargetIndex` is a position in the
    // whole tree. With the player at level 3, indices 0 to 3 count as reached.
    for (int index = 0; std::cmp_less(index, tree.size()); ++index) {
        const std::optional<RewardObject>& reward = tree[index].BankReward;
        if (reward && !reward->IsEmpty()) bank.push_back({index, *reward, available, profilePassLevel >= index});
    }
    return bank;
}

// Must count the same levels as `GetLevelTree`: 10 ordinary and 5 enabled extra levels give 15, so
// with an `ExpStep` of 100 `GetMaxExpValue` is 1500.
int BattlePassInstance::GetMaxLevelCount() const {
    size_t count = LevelTree ? LevelTree->size() : 0;
    if (ExtraLevelsEnabled && ExtraLevelTree) count += ExtraLevelTree->size();
    return static_cast<int>(count);
}

BattlePassTicket& BattlePassInstance::GetFreeTicket() {
    // A missing ticket is created and stored in the pass. It sets the factor to 1 because the
    // field's default is 0.
    if (!FreeTicket) FreeTicket = BattlePassTicket{{.ExpMultiply = 1}, std::string(FreeTicketID), ID};
    return *FreeTicket;
}

std::vector<BattlePassTicket>& BattlePassInstance::GetPaidTickets() {
    if (!PaidTickets) PaidTickets.emplace();
    return *PaidTickets;
}

// The pointer leads into `PaidTickets`, so adding or removing tickets can invalidate it.
const BattlePassTicket* BattlePassInstance::FindPaidTicket(std::string_view ticketID) const {
    if (!PaidTickets) return nullptr;
    const auto found = std::ranges::find(*PaidTickets, ticketID, &BattlePassTicket::ID);
    return found == PaidTickets->end() ? nullptr : &*found;
}

void BattlePassInstance::RemoveTicket(std::string_view ticketID) {
    if (PaidTickets) std::erase_if(*PaidTickets, [&](const BattlePassTicket& each) { return each.ID == ticketID; });
}

void BattlePassUserData::AddPurchasedTicket(const std::string& id) {
    if (std::ranges::find(PurchasedTickets, id) == PurchasedTickets.end()) PurchasedTickets.push_back(id);
}

namespace {

bool Holds(const std::vector<int>& levels, int index) {
    return std::ranges::find(levels, index) != levels.end();
}

}  // namespace

// Both pointers must be non-null. Members initialise in declaration order, so `LevelDetail` has to
// stay declared before `IsExtraLevel`, and `PassInstance` and `State` after everything that reads
// the arguments they are moved from.
BattlePassLevelInfo::BattlePassLevelInfo(std::shared_ptr<const BattlePassInstance> instance,
                                         std::shared_ptr<const BattlePassUserInfo> state, BattlePassLevel level,
                                         int index, int maxIndex)
    : BattlePassID(state->BattlePassID),
      LevelDetail(std::move(level)),
      LevelIndex(index),
      ProfilePassLevel(state->PlayerLevel),
      ExpOfCurrentLevel(state->ExpOfCurrentLevel),
      ExpStep(instance->ExpStep),
      IsPassActive(state->IsActive),
      PremiumAccess(state->PremiumAccess),
      ExtraLevelAccess(state->ExtraLevelAccess),
      IsExtraLevel(LevelDetail.IsExtraLevel),
      IsPremiumRewardCollected(Holds(state->CollectedPremiumReward, index)),
      IsDefaultRewardCollected(Holds(state->CollectedSimpleReward, index)),
      IsLast(index == maxIndex),
      MaxIndex(maxIndex),
      PassInstance(std::move(instance)),
      State(std::move(state)) {}

bool BattlePassLevelInfo::IsRewardCollected(BattlePassRewardType type) const {
    switch (type) {
        case BattlePassRewardType::DEFAULT: return IsDefaultRewardCollected;
        case BattlePassRewardType::PREMIUM: return IsPremiumRewardCollected;
    }
    return false;
}

// Marks this copy only; `State` is untouched, and `RebuildLevel` reads the flags from it again.
void BattlePassLevelInfo::CollectReward(BattlePassRewardType type) {
    if (type == BattlePassRewardType::DEFAULT) IsDefaultRewardCollected = true;
    if (type == BattlePassRewardType::PREMIUM) IsPremiumRewardCollected = true;
}

const std::optional<RewardObject>& BattlePassLevelInfo::GetReward(BattlePassRewardType type) const {
    static const std::optional<RewardObject> none;
    switch (type) {
        case BattlePassRewardType::DEFAULT: return LevelDetail.DefaultReward;
        case BattlePassRewardType::PREMIUM: return LevelDetail.PremiumReward;
    }
    return none;
}

bool BattlePassLevelInfo::LimitApplies() const {
    // A default-constructed level has neither pointer. The zero test also guards the divisions by
    // `AvailableRewardsPerDay`.
    return PassInstance && State && PassInstance->AvailableRewardsPerDay != 0 &&
           PassInstance->TimeLimitedRewardEnabled && !State->DisableTimeLimit && State->LimitStartDate;
}

std::optional<Date> BattlePassLevelInfo::GetUnlockDate() const {
    if (!LimitApplies()) return std::nullopt;
    // Integer division groups the levels by day: at 2 per day, indices 0 and 1 open on the start
    // date, 2 and 3 one day later.
    return *State->LimitStartDate + days(LevelIndex / PassInstance->AvailableRewardsPerDay);
}

std::optional<Date> BattlePassLevelInfo::GetLimitDate() const {
    if (!LimitApplies()) return std::nullopt;
    return *State->LimitStartDate + days((LevelIndex + 1) / PassInstance->AvailableRewardsPerDay);
}

bool BattlePassLevelInfo::IsRewardLockedByTimer(Date requestDate) const {
    const std::optional<Date> unlock = GetUnlockDate();
    return unlock && *unlock > requestDate;
}

bool BattlePassLevelInfo::IsRewardLocked(BattlePassRewardType type, Date now) const {
    // An inactive pass reports no lock; `IsRewardAvailableToCollect` refuses it with its own
    // check.
    if (!IsPassActive) return false;
    const bool premium = type == BattlePassRewardType::PREMIUM;
    if (premium && !PremiumAccess) return true;
    if (IsExtraLevel && !ExtraLevelAccess) return true;
    return IsRewardLockedByTimer(now);
}

bool BattlePassLevelInfo::IsRewardAvailableToCollect(BattlePassRewardType type, Date now) const {
    if (IsRewardCollected(type)) return false;
    if (type == BattlePassRewardType::PREMIUM && !PremiumAccess) return false;
    if (LevelIndex > ProfilePassLevel || !IsPassActive) return false;
    return !IsRewardLocked(type, now);
}

bool BattlePassLevelInfo::RewardIsActive(BattlePassRewardType type, Date now) const {
    // A level that is reached or held by the timer is active only while collectable. A future
    // level without a timer lock passes on to the access checks: with the player at level 3, level
    // 5 can be active though not yet collectable.
    if ((ProfilePassLevel >= LevelIndex || IsRewardLockedByTimer(now)) && !IsRewardAvailableToCollect(type, now))
        return false;
    if (type == BattlePassRewardType::PREMIUM && !PremiumAccess) return false;
    if (!IsPassActive) return false;
    return !IsExtraLevel || ExtraLevelAccess;
}

void BattlePassLevelInfo::RebuildLevel(BattlePassLevel level, int index) {
    LevelDetail = std::move(level);
    LevelIndex = index;
    IsExtraLevel = LevelDetail.IsExtraLevel;
    IsDefaultRewardCollected = State && Holds(State->CollectedSimpleReward, index);
    IsPremiumRewardCollected = State && Holds(State->CollectedPremiumReward, index);
}

}  // namespace vq
