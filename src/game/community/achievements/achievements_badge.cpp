/*
 * Keeps the badge's count in step with the server: it asks on each enable, and again when the
 * module reports a completed achievement, a completed tier or a paid reward.
 */
#include "game/community/achievements/achievements_badge.h"

#include "game/backend/ui/window_request.h"
#include "game/community/achievements/quob_achievements_module.h"

namespace vq {

void AchievementsBadge::OnEnable() {
    IAchievements& module = QuobModule::Get<IAchievements>();
    Listen(module.OnCompleteAchievement, [this](const QuobTask&) { AskServer(); });
    Listen(module.OnCompleteAchievementTier, [this](const QuobTask&) { AskServer(); });
    Listen(module.OnProfileRewarded, [this](const GrantRewardResult&) { AskServer(); });
    AskServer();
}

void AchievementsBadge::AskServer() {
    const auto counted = [this](const QuobBadgeResult& result) {
        if (result.IsSuccess) UpdateCount(result.Count);
    };
    // A failed request leaves the last count standing and opens no popup, and an answer that comes
    // after the badge is hidden still updates it.
    QuobModule::Get<IAchievements>().GetAchievementsBadge(Ask(this, counted, LateAnswer::Take, OnFailure::Handle));
}

}  // namespace vq
