#pragma once

#include "game/backend/ui/widgets/simple_icon.h"
#include "game/economy/widgets/reward_drawer.h"

namespace vq {

/// A reward's picture in the pass, with a mark when it is taken and a lock while it cannot be.
class BattlePassRewardIcon : public SimpleIcon {
public:
    Ref<SceneObject> RewardedObject, LockObject;
    COMPONENT(BattlePassRewardIcon, RewardedObject, LockObject);

    void MarkAsRewarded(bool isRewarded);
    void MarkAsLocked(bool isLocked);
};

/// A level's reward, drawn with `BattlePassPrefabs.RewardDrawer`. The marks reach every icon that it holds, shown or
/// waiting in its pool, so that a recycled slot shows none of the last level's.
class BattlePassRewardDrawer : public RewardDrawer {
public:
    COMPONENT(BattlePassRewardDrawer);

    void MarkAsRewarded(bool isRewarded);
    void MarkAsLocked(bool isLocked);

protected:
    const SceneObject& IconTemplate() const override;
};

}  // namespace vq
