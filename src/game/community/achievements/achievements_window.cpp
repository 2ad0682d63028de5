/*
 * Lists the achievements of the chosen tab and lets each row act on its own. The listener turns a
 * toggle's change into a tab event; the window answers that event, and each enable, with a fresh
 * request, and spawns rows once the answer succeeds. A row's buttons ask the module and redraw
 * that row from the achievement in the answer, without loading the list again.
 */
#include "game/community/achievements/achievements_window.h"

#include "engine/ui/toggle.h"
#include "game/backend/ui/popup_viewer.h"
#include "game/backend/ui/window_request.h"
#include "game/community/achievements/achievements_tables.h"
#include "game/community/achievements/quob_achievements_module.h"

namespace vq {

void AchievementsTabListener::OnCreate() {
    for (const Ref<AchievementsTab>& tab : AllTabs)
        if (tab) tab->Require<Toggle>().onChanged.Add(this, &AchievementsTabListener::OnToggle);
}

// The callback says on or off but not which toggle, so the first tab found on is taken as the
// chosen one. Changes to off are passed over, so they load nothing.
void AchievementsTabListener::OnToggle(bool on) {
    if (!on) return;
    for (const Ref<AchievementsTab>& tab : AllTabs) {
        if (!tab || !tab->Require<Toggle>().IsOn()) continue;
        // Stored before the event is raised, and read again by the window's OnEnable, so reopening
        // loads the same tab.
        ActiveTab = tab->TabType;
        OnTabSelected.Raise(ActiveTab);
        return;
    }
}

void AchievementsWindow::OnCreate() {
    TabListener->OnTabSelected.Add(this, [this](TasksState state) { Load(state); });
}

void AchievementsWindow::Load(TasksState state) {
    // The old rows go before the request is sent, so they don't stand under the new tab while the
    // answer is on its way.
    Scroller->HideAll();
    IAchievements& module = QuobModule::Get<IAchievements>();
    const auto answered = [this](const QuobGetAchievementsTableResult& result) {
        if (result.IsSuccess) return OnTable(result);
        PopupViewer::ShowFabError(result.Error);
        Object().SetActive(false);
    };
    // Failure is handled here, not by the default popup alone, because the window must also close
    // when it has nothing to list.
    auto done = Ask(this, answered, LateAnswer::Ignore, OnFailure::Handle);
    switch (state) {
        case TasksState::ALL: return module.GetAchievementsTable(done);
        case TasksState::ACTIVE: return module.GetActiveAchievementsTable(done);
        case TasksState::COMPLETED: return module.GetCompletedAchievementsTable(done);
    }
}

void AchievementsWindow::OnTable(const QuobGetAchievementsTableResult& result) {
    Scroller->Spawn(QuobScriptable::Get<AchievementsPrefabs>().AchievementsSlot, result.AchievementsData.Tasks);
}

void AchievementUI::OnAddPoint() {
    // Runs on success only, since Ask by default turns a failure into the error popup; the row
    // then stays as it was.
    const auto drawn = [this](const QuobModifyAchievementPointResult& result) {
        BaseTaskUI::Display(result.Achievement);
    };
    QuobModule::Get<IAchievements>().AddAchievementPoint(Task().ID, Ask(this, drawn));
}

void AchievementUI::GetRewards() {
    const auto drawn = [this](const QuobPickupAchievementRewardResult& result) {
        BaseTaskUI::Display(result.Achievement);
    };
    QuobModule::Get<IAchievements>().PickupAchievementReward(Task().ID, Ask(this, drawn));
}

void AchievementUI::ResetAchievement() {
    const auto drawn = [this](const QuobResetAchievementResult& result) {
        // Failure reaches this handler because of OnFailure::Handle, and is passed over without a
        // popup or a redraw.
        if (result.IsSuccess) BaseTaskUI::Display(result.Achievement);
    };
    QuobModule::Get<IAchievements>().ResetAchievement(Task().ID,
                                                      Ask(this, drawn, LateAnswer::Ignore, OnFailure::Handle));
}

}  // namespace vq
