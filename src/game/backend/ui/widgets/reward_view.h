#pragma once

#include "engine/scene/component.h"
#include "protocol/economy/reward.h"

namespace vq {

/// What shows a reward in the reward popup. The economy draws it, since it knows what each item is.
class RewardView : public Component {
public:
    COMPONENT(RewardView);

    /// Only clears for none.
    virtual void Display(const std::optional<RewardObject>& reward) = 0;
};

}  // namespace vq
