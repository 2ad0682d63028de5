#pragma once

#include "game/economy/appearance/shopfetcher.h"

namespace vq {

/// The button that claims the reward for crossing the lava.
class UnlockUI : public Component {
public:
    COMPONENT(UnlockUI);

    void open() {
        if (shopfetcher::instance) shopfetcher::instance->grantitem("Lava");
    }
    OPERATIONS(open);
};

}  // namespace vq
