#include "game/backend/ui/base_badge.h"

#include "game/backend/ui/ui_view.h"

namespace vq {

void BaseBadge::UpdateCount(int count) {
    if (!Back) return;
    Back->SetActive(count > 0);
    Count->SetText(std::to_string(count));
}

void BaseBadge::StartUpdateInterval() {
    if (UpdateLogic != BadgeUpdateType::UPDATE_WITH_INTERVAL) return;
    ActiveUpdate = true;
    // The window manager runs it, since the badge's own routines would end when its window closes.
    if (!polling_.IsRunning()) polling_ = UIView::Instance().StartRoutine(Poll(this));
}

Routine BaseBadge::Poll(Ref<BaseBadge> badge) {
    while (badge && badge->ActiveUpdate) {
        co_await RealSeconds(badge->IntervalMiliseconds / 1000.0f);
        if (badge) badge->OnUpdateInterval();
    }
}

}  // namespace vq
