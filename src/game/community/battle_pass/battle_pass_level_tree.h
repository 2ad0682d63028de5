#pragma once

#include "engine/ui/canvas_modifier.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/backend/ui/lists/preload_scroller.h"
#include "game/community/battle_pass/battle_pass_reward_drawer.h"
#include "protocol/community/battle_pass.h"

namespace vq {

/// The pass's levels, which can be brought to a share of their length.
class BattlePassScroller : public PreloadScroller<BattlePassLevelInfo> {
public:
    COMPONENT(BattlePassScroller);
    float DeltaToPreload() const override { return 0.7f; }

    void SetPoolCount(int count) { PoolCount = count; }
    /// At the end of the frame, if the list is still on then: 0 is the start and 1 the end.
    void ScrollTo(float fraction);

private:
    static Routine ScrollAtEndOfFrame(Ref<BattlePassScroller> scroller, float fraction);
};

/// One level of the tree: its premium and default rewards, their marks and collect buttons, its experience, and the
/// countdown of the daily limit on the first level that it holds back.
class BattlePassLevelSlot : public Component, public IScrollableItem<BattlePassLevelInfo> {
public:
    float DisabledAlpha = 0;           ///< Of a kind that the level does not give.
    float LockAlpha = 0.6f;            ///< Of a reward that is taken, locked or held back.
    float DefaultAlpha = 1;            ///< Of one at full strength.
    float ExpandWidthPerReward = 190;  ///< Width of each picture of the larger reward, in canvas units.
    Ref<CanvasGroup> PremuimGroup, DefaultGroup;
    Ref<Text> LevelLabel, ExpToNextLevel, TimeLablel;
    Ref<Slider> ExpSlider;
    Ref<BattlePassRewardDrawer> PremiumRewardDrawer, DefaultRewardDrawer;
    Ref<SceneObject> CollectPremiumButton, CollectDefaultButton;
    Ref<vq::Image> SliderBackground;
    Ref<SceneObject> ExtraLevelFrame, TimeLocker;
    Color DefaultLineColor{0.55f, 0.82f, 0.42f, 1}, ExtraLineColor{0.98f, 0.62f, 0.36f, 1};
    COMPONENT(BattlePassLevelSlot, DisabledAlpha, LockAlpha, DefaultAlpha, ExpandWidthPerReward, PremuimGroup,
              DefaultGroup, LevelLabel, ExpToNextLevel, TimeLablel, ExpSlider, PremiumRewardDrawer, DefaultRewardDrawer,
              CollectPremiumButton, CollectDefaultButton, SliderBackground, ExtraLevelFrame, TimeLocker,
              DefaultLineColor, ExtraLineColor);

    void Display(const BattlePassLevelInfo& info) override;
    void GrantPremiumReward() { Grant(true); }
    void GrantDefaultReward() { Grant(false); }
    OPERATIONS(GrantPremiumReward, GrantDefaultReward);
    void SetTimerActivity(bool val);

    const std::optional<BattlePassLevelInfo>& LevelInfo() const { return levelInfo_; }
    bool IsTimerSlot() const { return isTimerSlot_; }
    std::optional<Date> TimerDate() const { return timerDate_; }

private:
    void OnCreate() override;
    void OnAfterFrame() override;
    void DrawKind(BattlePassRewardType kind, CanvasGroup& group, BattlePassRewardDrawer& drawer, SceneObject& collect);
    void Grant(bool premium);

    float defaultFrameWith_ = 0;  ///< The slot's width when it was made.
    bool isTimerSlot_ = false;
    std::optional<Date> timerDate_;
    std::optional<BattlePassLevelInfo> levelInfo_;
};

/// The LEVELS tab: the pass's name, description, the player's level and time left, the tree, and two buttons that
/// add experience.
class BattlePassLevelTreeDrawer : public Component {
public:
    Ref<Text> DisplayName, Timer, Level, Description;
    Ref<BattlePassScroller> Scroller;
    SceneEvent<> ReloadRequest;  ///< The window reloads.
    COMPONENT(BattlePassLevelTreeDrawer, DisplayName, Timer, Level, Description, Scroller, ReloadRequest);

    void Draw(const BattlePassInstance& instance, std::vector<BattlePassLevelInfo> levelTree,
              const BattlePassUserInfo& state);
    void Add10Exp() { AddExp(10); }
    void Add150Exp() { AddExp(150); }
    OPERATIONS(Add10Exp, Add150Exp);

    const std::string& BattlePassID() const { return battlePassID_; }

private:
    void OnAfterFrame() override;
    void AddExp(int exp);

    std::string battlePassID_;
    bool isActive_ = false;
    std::optional<Date> endDate_;
    std::optional<BattlePassInstance> passInstance_;
};

}  // namespace vq
