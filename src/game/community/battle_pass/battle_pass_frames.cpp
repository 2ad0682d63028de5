/*
 * Shows the player's battle passes as a strip of frames and opens a pass's window from its frame.
 * The loader asks the module for the pass states when it is enabled and again after experience,
 * reward or ticket events. The answer reaches OnStates, which takes frames from FramePool by place
 * in the list and has each draw its state. Draw also keeps the ID and end date that the frame
 * needs later for its window and its countdown.
 */
#include "game/community/battle_pass/battle_pass_frames.h"

#include "game/backend/ui/ui_view.h"
#include "game/backend/ui/window_request.h"
#include "game/community/battle_pass/battle_pass_utils.h"
#include "game/community/battle_pass/battle_pass_window.h"
#include "game/community/battle_pass/quob_battle_pass_module.h"
#include "game/community/community_prefabs.h"

namespace vq {

void BattlePassFrame::Draw(const BattlePassUserInfo& state) {
    battlePassID_ = state.BattlePassID;
    endDate_ = state.EndDate;
    Title->SetLiteral(state.BattlePassName);
    CurrentLevel->SetLiteral(std::to_string(state.PlayerLevel));
    CurrentExp->SetLiteral(fmt::format("{}/{}", state.ExpOfCurrentLevel, state.ExpStep));
    Badge->UpdateManual(state.RewardBadgeCount);
    LockBlock->SetActive(!state.IsActive);
    Time->Object().SetActive(endDate_.has_value());
    // Every drawn frame moves to the front of its siblings, so the strip runs against the list:
    // states A, B, C end up as C, B, A.
    Object().SetSiblingIndex(0);
}

void BattlePassFrame::OnAfterFrame() {
    if (endDate_) Time->SetLiteral(BattlePassUtils::GetFrameTimeLabel(*endDate_));
}

void BattlePassFrame::OpenPassWindow() {
    UIView::Show<BattlePassWindow>(QuobScriptable::Get<BattlePassPrefabs>().BattlePassWindow).Load(battlePassID_);
}

void BattlePassFrameLoader::OnEnable() {
    // Frames of an earlier visit stay hidden until OnStates turns on those that the new answer has
    // a state for.
    for (const auto& [index, frame] : FramePool)
        if (frame) frame->Object().SetActive(false);
    LoadAllFrames();
    IBattlePass& module = QuobModule::Get<IBattlePass>();
    module.OnExpirienceAdded.Add(this, [this](const std::string&, int) { LoadAllFrames(); });
    module.OnRewardRecived.Add(this, [this](const GrantRewardResult&) { LoadAllFrames(); });
    module.OnTicketPurchased.Add(this, [this](const BattlePassTicket&) { LoadAllFrames(); });
}

void BattlePassFrameLoader::OnDisable() {
    IBattlePass& module = QuobModule::Get<IBattlePass>();
    module.OnExpirienceAdded.Remove(this);
    module.OnRewardRecived.Remove(this);
    module.OnTicketPurchased.Remove(this);
}

void BattlePassFrameLoader::LoadAllFrames() {
    QuobModule::Get<IBattlePass>().GetBattlePassStates(
        Ask(this, &BattlePassFrameLoader::OnStates, LateAnswer::Ignore, OnFailure::Handle));
}

void BattlePassFrameLoader::OnStates(const QuobGetPlayerBattlePassStatesResult& result) {
    if (!result.IsSuccess) return;
    for (int index = 0; std::cmp_less(index, result.States.size()); ++index) {
        // Indexing the map adds an empty Ref for a new place, and taking it by reference keeps the
        // frame made below in the pool for the next load.
        Ref<BattlePassFrame>& frame = FramePool[index];
        if (!frame) {
            const Ref<SceneObject>& frameTemplate = QuobScriptable::Get<BattlePassPrefabs>().BattlePassFrame;
            frame = &Instantiate(*frameTemplate, Root).Require<BattlePassFrame>();
        }
        frame->Object().SetActive(true);
        frame->Draw(result.States[index]);
    }
}

}  // namespace vq
