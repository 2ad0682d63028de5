#pragma once

#include "game/backend/ui/widgets/reward_view.h"

namespace vq {

class SimpleIcon;

/// Lays a reward out as icons: its items, its lootboxes, then its currencies.
class RewardDrawer : public RewardView {
public:
    Ref<SceneObject> RewardPrefab;  ///< A `SimpleIcon`; by default the one of `CommonPrefabs`.
    Ref<SceneObject> BundleRoot;
    COMPONENT(RewardDrawer, RewardPrefab, BundleRoot);

    void Display(const std::optional<RewardObject>& reward) override;
    void Clear();

protected:
    virtual const SceneObject& IconTemplate() const;
    /// Every icon made so far, shown or not.
    const std::vector<Ref<SimpleIcon>>& Icons() const { return LootPool; }

private:
    SimpleIcon& ShowIcon(size_t index);

    std::vector<Ref<SimpleIcon>> LootPool;  ///< Every icon made so far.
};

}  // namespace vq
