/*
 * Works out where a running total of experience stands in a level table, and keeps the server's
 * rows and their events paired. `StateAt` finds the level and its bounds, and `Progress` turns
 * those into a share.
 */
#include "protocol/accounts/levels.h"

namespace vq {
namespace {

void RemoveAt(auto& list, int index) {
    if (index >= 0 && index < std::ssize(list)) list.erase(list.begin() + index);
}

}  // namespace

float LevelInfo::Progress() const {
    // At the last level both bounds are equal, so this also keeps the division below from a zero
    // divisor.
    if (NextLevelExp <= PrevLevelExp) return ReachMaxLevel() ? 1 : 0;
    return std::clamp(float(CurrentExp - PrevLevelExp) / float(NextLevelExp - PrevLevelExp), 0.f, 1.f);
}

FunctionAddExpirienceResult LevelInfo::ToAddExpResult(bool reachNewLevel,
                                                      std::optional<GrantRewardResult> newLevelReward) const {
    return {*this, reachNewLevel, std::move(newLevelReward)};
}

void LevelTable::RemoveLevelDetailAt(int index) {
    RemoveAt(Table, index);
}

LevelInfo LevelTable::StateAt(int experience) const {
    // Needs the rows in rising order. With levels beginning at 100 and 250, 175 gives level 1 with
    // those two bounds, and so a progress of 0.5; exactly 250 is already level 2.
    const auto next = std::ranges::upper_bound(Table, experience, {}, &LevelDetail::Expirience);
    LevelInfo info{.CurrentLevel = int(next - Table.begin()), .CurrentExp = experience};
    if (next != Table.begin()) info.PrevLevelExp = std::prev(next)->Expirience;
    info.NextLevelExp = next == Table.end() ? info.PrevLevelExp : next->Expirience;
    if (next != Table.end()) info.NextLevelReward = next->Reward;
    return info;
}

void ProfileLevelTable::AddLevelDetail(LevelDetail level) {
    LevelTable::AddLevelDetail(std::move(level));
    LevelEvents.emplace_back();
}

void ProfileLevelTable::RemoveLevelDetailAt(int index) {
    LevelTable::RemoveLevelDetailAt(index);
    // The same index goes from both lists, or later levels would get their neighbours' events.
    RemoveAt(LevelEvents, index);
}

}  // namespace vq
