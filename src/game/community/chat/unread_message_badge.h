#pragma once

#include "game/backend/ui/base_badge.h"

namespace vq {

/// The number of private dialogs with unread messages. It asks when it is switched on and whenever a dialog has been
/// read; a failed ask leaves it as it was.
class UnreadMessageBadge : public BaseBadge {
public:
    COMPONENT(UnreadMessageBadge);

private:
    void OnCreate() override;
    void OnEnable() override;
    void RequestCount();
};

}  // namespace vq
