/*
 * Fills the level tree of one pass and lets the player collect its rewards. Draw hands the levels
 * to the scroller, which displays them in pooled slots, then scrolls to the current level and may
 * start a countdown on one slot. A slot keeps the level it was given, and both its collect buttons
 * go through Grant, which marks that level and displays it again. Experience added here raises
 * ReloadRequest instead, so that the whole tree is drawn anew from fresh data.
 */
#include "game/community/battle_pass/battle_pass_level_tree.h"

#include "base/log.h"
#include "engine/device/device.h"
#include "engine/ui/rect_transform.h"
#include "game/backend/ui/window_request.h"
#include "game/community/battle_pass/battle_pass_utils.h"
#include "game/community/battle_pass/quob_battle_pass_module.h"
#include "game/community/community_prefabs.h"

namespace vq {

void BattlePassScroller::ScrollTo(float fraction) {
    // The routine is started only while the object is active, so a caller must have the scroller
    // on before it asks.
    if (Object().IsActive()) StartRoutine(ScrollAtEndOfFrame(this, fraction));
}

Routine BattlePassScroller::ScrollAtEndOfFrame(Ref<BattlePassScroller> scroller, float fraction) {
    // The routine is static and holds a Ref instead of `this`, since the scroller may be gone once
    // the wait is over.
    co_await EndOfFrame();
    if (!scroller) co_return;
    switch (scroller->Direction) {
        // A vertical position counts from the bottom, so the fraction is turned over: 0.25 of the
        // way down is position 0.75.
        case ScrollerSide::VERTICAL: scroller->GetScroll().SetVerticalPosition(1 - fraction); break;
        case ScrollerSide::HORISONTAL: scroller->GetScroll().SetHorizontalPosition(fraction); break;
        case ScrollerSide::NONE: break;
    }
}

void BattlePassLevelSlot::OnCreate() {
    defaultFrameWith_ = RectTransform::Of(*this).SizeDelta().x;
}

void BattlePassLevelSlot::DrawKind(BattlePassRewardType kind, CanvasGroup& group, BattlePassRewardDrawer& drawer,
                                   SceneObject& collect) {
    const BattlePassLevelInfo& info = *levelInfo_;
    const std::optional<RewardObject>& reward = info.GetReward(kind);
    if (!reward) {
        // A recycled slot keeps the last level's pictures and button under them: neither may stay live.
        group.alpha = DisabledAlpha;
        collect.SetActive(false);
        drawer.Clear();
        return;
    }
    // One moment serves all the checks below, so that the alpha, the button and the lock cannot
    // disagree at the instant a reward opens.
    const Date now = Device::Now();
    group.alpha = info.RewardIsActive(kind, now) ? DefaultAlpha : LockAlpha;
    collect.SetActive(info.IsRewardAvailableToCollect(kind, now));
    // The marks go to the icons that the drawer holds, so they are set after Display has put this
    // reward's icons in place.
    drawer.Display(reward);
    drawer.MarkAsRewarded(info.IsRewardCollected(kind));
    drawer.MarkAsLocked(info.IsRewardLocked(kind, now));
}

void BattlePassLevelSlot::Display(const BattlePassLevelInfo& info) {
    levelInfo_ = info;
    DrawKind(BattlePassRewardType::PREMIUM, *PremuimGroup, *PremiumRewardDrawer, *CollectPremiumButton);
    DrawKind(BattlePassRewardType::DEFAULT, *DefaultGroup, *DefaultRewardDrawer, *CollectDefaultButton);

    ExpSlider->SetMax(static_cast<float>(info.ExpStep));
    const bool current = info.IsCurrent();
    ExpToNextLevel->Object().SetActive(current);
    if (current) {
        ExpSlider->SetValueSilently(static_cast<float>(info.ExpOfCurrentLevel));
        ExpToNextLevel->SetLiteral(fmt::format("{}/{}", info.ExpOfCurrentLevel, info.ExpStep));
    } else {
        // A passed level shows a full bar and a coming one an empty bar; only the current level
        // shows a part, such as 40 of 100.
        ExpSlider->SetValueSilently(info.IsPassed() ? static_cast<float>(info.ExpStep) : 0.0f);
    }
    ExpSlider->Object().SetActive(!info.IsLast);

    LevelLabel->SetLiteral(std::to_string(info.LevelIndex));
    ExtraLevelFrame->SetActive(info.IsExtraLevel);
    SliderBackground->SetColor(info.IsExtraLevel ? ExtraLineColor : DefaultLineColor);

    const auto positions = [&](BattlePassRewardType kind) {
        const std::optional<RewardObject>& reward = info.GetReward(kind);
        return reward ? reward->GetPositionCount() : 0;
    };
    const int most = std::max(positions(BattlePassRewardType::PREMIUM), positions(BattlePassRewardType::DEFAULT));
    // The larger reward sets the width: at the default 190, 2 premium and 3 default pictures give
    // 3 * 190 = 570, but the slot never gets narrower than it was made.
    RectTransform::Of(*this).SetWidth(std::max(defaultFrameWith_, ExpandWidthPerReward * static_cast<float>(most)));
    // Clears the countdown of the level that the slot showed before; the tree's Draw turns it on
    // again where it is due.
    SetTimerActivity(false);
}

void BattlePassLevelSlot::SetTimerActivity(bool val) {
    isTimerSlot_ = val;
    TimeLocker->SetActive(val);
    // The countdown runs to the level's own opening.
    timerDate_ = val && levelInfo_ ? levelInfo_->GetUnlockDate() : std::nullopt;
}

void BattlePassLevelSlot::OnAfterFrame() {
    if (isTimerSlot_ && timerDate_) TimeLablel->SetLiteral(BattlePassUtils::GetRewardLimitLabel(*timerDate_));
}

void BattlePassLevelSlot::Grant(bool premium) {
    if (!levelInfo_) return;
    const auto granted = [this](const QuobGrantAwardToPlayerResult& result) {
        if (!levelInfo_) return;
        levelInfo_->CollectReward(result.IsPremium ? BattlePassRewardType::PREMIUM : BattlePassRewardType::DEFAULT);
        Display(*levelInfo_);
    };
    QuobModule::Get<IBattlePass>().GrantAwardToProfile(levelInfo_->BattlePassID, levelInfo_->LevelIndex, premium,
                                                       Ask(this, granted));
}

void BattlePassLevelTreeDrawer::Draw(const BattlePassInstance& instance, std::vector<BattlePassLevelInfo> levelTree,
                                     const BattlePassUserInfo& state) {
    // Timer stays blank for a pass with no end date, as OnAfterFrame then writes nothing.
    for (Text* text : {DisplayName.Get(), Timer.Get(), Level.Get(), Description.Get()}) text->SetLiteral("");
    Scroller->HideAll();
    passInstance_ = instance;
    battlePassID_ = instance.ID;
    isActive_ = state.IsActive;
    endDate_ = state.EndDate;
    DisplayName->SetLiteral(instance.DisplayName);
    Description->SetLiteral(instance.Description);
    Level->SetLiteral(std::to_string(state.PlayerLevel));

    // The share is worked out before levelTree is moved into Spawn, because `current` points into
    // that vector. Level 5 with a MaxIndex of 20 gives 0.25; a MaxIndex of 0 gives 0 and avoids a
    // division by zero.
    const auto current = std::ranges::find_if(levelTree, &BattlePassLevelInfo::IsCurrent);
    const std::optional<float> scrollTo =
        current == levelTree.end()
            ? std::nullopt
            : std::optional(current->MaxIndex > 0 ? float(current->LevelIndex) / float(current->MaxIndex) : 0.0f);
    const std::vector<Ref<SceneObject>>& slots =
        Scroller->Spawn(QuobScriptable::Get<BattlePassPrefabs>().LevelDrawer, std::move(levelTree));
    if (scrollTo) Scroller->ScrollTo(*scrollTo);

    if (!instance.TimeLimitedRewardEnabled) return;
    const Date now = Device::Now();
    for (const Ref<SceneObject>& each : slots) {
        if (!each || !each->IsActive()) continue;
        BattlePassLevelSlot& slot = each->Require<BattlePassLevelSlot>();
        if (slot.LevelInfo() && slot.LevelInfo()->IsRewardLockedByTimer(now)) {
            slot.SetTimerActivity(true);
            break;
        }
    }
}

void BattlePassLevelTreeDrawer::OnAfterFrame() {
    if (endDate_) Timer->SetLiteral(BattlePassUtils::GetFrameTimeLabel(*endDate_));
}

void BattlePassLevelTreeDrawer::AddExp(int exp) {
    if (!isActive_) return;
    const auto added = [this](const QuobAddExpirienceToInstanceResult& result) {
        if (result.IsSuccess) return ReloadRequest.Raise();
        Log::Error("The pass's experience was not added: {}", result.Error ? result.Error->Message : "");
    };
    QuobModule::Get<IBattlePass>().AddExpirienceToInstance(battlePassID_, exp,
                                                           Ask(this, added, LateAnswer::Ignore, OnFailure::Handle));
}

}  // namespace vq
