/*
 * Offers the player's achievements as operations that answer later, through a callback with a
 * result record of their own. The three table reads share one internal method and differ only in
 * the state they pass; the three point changes share another and differ in points and method.
 * Other parts of the game follow progress through the events, which come from point changes and
 * pickups.
 */
#pragma once

#include "base/event.h"
#include "game/backend/core/quob_module.h"
#include "protocol/community/tasks.h"

namespace vq {

struct QuobGetAchievementsTableResult : QuobBaseResult {
    vq::AchievementsData AchievementsData;
};

// What one change of points led to: the achievement as the server returned it, whether it or one
// of its tiers was completed, and any reward paid along with it.
struct QuobModifyAchievementPointResult : QuobBaseResult {
    QuobTask Achievement;
    bool CompleteAchievement = false;
    bool CompleteTier = false;
    // Empty when the change paid nothing.
    std::optional<GrantRewardResult> ReceivedReward;
};

struct QuobPickupAchievementRewardResult : QuobBaseResult {
    QuobTask Achievement;
    // May be empty even though the pickup was answered, so test it before reading.
    std::optional<GrantRewardResult> ReceivedReward;
};

struct QuobResetAchievementResult : QuobBaseResult {
    QuobTask Achievement;
};

/// The player's achievements. It keeps nothing: every read asks the server. What a call pays is in the balances and
/// the inventory before its events and its callback.
class QuobAchievementsModule : public QuobModule {
public:
    // Raised from the answer to a point change, and only while the player who asked is still
    // signed in.
    Event<const QuobTask&> OnCompleteAchievement;
    Event<const QuobTask&> OnCompleteAchievementTier;
    // Raised for a reward that comes with a point change as well as for one picked up, but not
    // when the answer carries none.
    Event<const GrantRewardResult&> OnProfileRewarded;

    // The callback may be left out here, as in the other operations, by a caller that doesn't need
    // the answer.
    void GetAchievementsTable(Done<QuobGetAchievementsTableResult> done = {}) {
        InternalGetAchievements(TasksState::ALL, std::move(done));
    }
    void GetActiveAchievementsTable(Done<QuobGetAchievementsTableResult> done = {}) {
        InternalGetAchievements(TasksState::ACTIVE, std::move(done));
    }
    void GetCompletedAchievementsTable(Done<QuobGetAchievementsTableResult> done = {}) {
        InternalGetAchievements(TasksState::COMPLETED, std::move(done));
    }
    void AddAchievementPoint(std::string id, Done<QuobModifyAchievementPointResult> done = {}) {
        InternalModifyPoints(std::move(id), 1, ModifyMethod::ADD, std::move(done));
    }
    // The points go to the server as given: 5 asks for five in one request, where the overload
    // above asks for one.
    void AddAchievementPoint(std::string id, int points, Done<QuobModifyAchievementPointResult> done = {}) {
        InternalModifyPoints(std::move(id), points, ModifyMethod::ADD, std::move(done));
    }
    // Takes the same path as adding and is told apart only by the method sent along.
    void UpdateAchievementPoint(std::string id, int points, Done<QuobModifyAchievementPointResult> done = {}) {
        InternalModifyPoints(std::move(id), points, ModifyMethod::UPDATE, std::move(done));
    }
    void PickupAchievementReward(std::string id, Done<QuobPickupAchievementRewardResult> done = {});
    void ResetAchievement(std::string id, Done<QuobResetAchievementResult> done = {});
    void GetAchievementsBadge(Done<QuobBadgeResult> done = {});

private:
    void InternalGetAchievements(TasksState state, Done<QuobGetAchievementsTableResult> done);
    void InternalModifyPoints(std::string id, int points, ModifyMethod method,
                              Done<QuobModifyAchievementPointResult> done);
};

using IAchievements = QuobAchievementsModule;

}  // namespace vq
