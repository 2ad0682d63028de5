/*
 * Draws a level's reward with icons that can carry a taken mark and a lock, and passes each mark
 * on to the icons it holds.
 */
#include "game/community/battle_pass/battle_pass_reward_drawer.h"

#include "game/community/community_prefabs.h"

namespace vq {

void BattlePassRewardIcon::MarkAsRewarded(bool isRewarded) {
    if (RewardedObject) RewardedObject->SetActive(isRewarded);
}

void BattlePassRewardIcon::MarkAsLocked(bool isLocked) {
    if (LockObject) LockObject->SetActive(isLocked);
}

void BattlePassRewardDrawer::MarkAsRewarded(bool isRewarded) {
    // An icon that is not a BattlePassRewardIcon has no marks to set and is passed over.
    for (SimpleIcon* icon : Icons())
        if (auto* mark = dynamic_cast<BattlePassRewardIcon*>(icon)) mark->MarkAsRewarded(isRewarded);
}

void BattlePassRewardDrawer::MarkAsLocked(bool isLocked) {
    for (SimpleIcon* icon : Icons())
        if (auto* mark = dynamic_cast<BattlePassRewardIcon*>(icon)) mark->MarkAsLocked(isLocked);
}

const SceneObject& BattlePassRewardDrawer::IconTemplate() const {
    const Ref<SceneObject>& icon = QuobScriptable::Get<BattlePassPrefabs>().RewardDrawer;
    // Without a prefab for the pass, the base class's icon is used.
    return icon ? *icon : RewardDrawer::IconTemplate();
}

}  // namespace vq
