/*
 * Loads one pass and shows it in a window with one drawer per tab. Load asks the module for the
 * pass, and OnLoaded fills the drawers together, so that changing tabs only switches which drawer
 * is on. A tab's toggle raises an event that the listener passes on to OnChangeTab, while a reload
 * request from the levels or tickets drawer leads back to Load. Tab changes are ignored until
 * isLoaded_ is set, and disabling the window clears it.
 */
#include "game/community/battle_pass/battle_pass_window.h"

#include "game/backend/ui/window_request.h"
#include "game/community/battle_pass/quob_battle_pass_module.h"

namespace vq {

void BattlePassTab::OnCreate() {
    Toggle().onChanged.Add(this, [this](bool on) {
        if (on) OnTabSelected.Raise(*this);
    });
}

void BattlePassTabListener::OnCreate() {
    // Tabs that start inactive are listed too, since SetActiveTitles may turn them on later.
    for (BattlePassTab* tab : Object().GetAllInChildren<BattlePassTab>(Inactive::Include)) {
        AllTabs.push_back(tab);
        tab->OnTabSelected.Add(this, [this](BattlePassTab& chosen) { OnTabSelected.Raise(chosen); });
    }
}

void BattlePassTabListener::OnDisable() {
    // The toggles are reset silently so that closing raises no tab event; the next opening then
    // starts on the first tab.
    for (BattlePassTab* tab : AllTabs) tab->Toggle().SetOnSilently(false);
    if (!AllTabs.empty()) AllTabs.front()->Activate();
}

BattlePassTitle BattlePassTabListener::ActiveTab() const {
    for (BattlePassTab* tab : AllTabs)
        if (tab->IsActive()) return tab->TabType;
    return AllTabs.empty() ? BattlePassTitle::NONE : AllTabs.front()->TabType;
}

void BattlePassTabListener::HideAll() {
    for (BattlePassTab* tab : AllTabs) tab->Object().SetActive(false);
}

void BattlePassTabListener::SetActiveTitles(const BattlePassInstance& instance) {
    for (BattlePassTab* tab : AllTabs) {
        const bool offered = tab->TabType == BattlePassTitle::BANK    ? instance.BankEnabled
                             : tab->TabType == BattlePassTitle::TASKS ? instance.TasksEnabled
                                                                      : true;
        tab->Object().SetActive(offered);
    }
}

void BattlePassWindow::OnCreate() {
    TabListener->OnTabSelected.Add(this, &BattlePassWindow::OnChangeTab);
    LevelDrawer->ReloadRequest.Add(this, &BattlePassWindow::OnReload);
    TicketsDrawer->ReloadRequest.Add(this, &BattlePassWindow::OnReload);
}

void BattlePassWindow::Load(std::string battlePassID) {
    battlePassID_ = std::move(battlePassID);
    // A reload keeps the tabs and the open drawer in view until the new answer comes; only a first
    // load starts blank.
    if (!isLoaded_) {
        TabListener->HideAll();
        HideDrawers();
    }
    QuobModule::Get<IBattlePass>().GetBattlePassFullInformation(
        battlePassID_, Ask(this, &BattlePassWindow::OnLoaded, LateAnswer::Take, OnFailure::Handle));
}

void BattlePassWindow::OnLoaded(const QuobGetBattlePassFullInformationResult& result) {
    if (!result.IsSuccess || !result.Instance || !result.ProfileState) return;
    passInstance_ = result.Instance;
    isLoaded_ = true;
    TabListener->SetActiveTitles(*passInstance_);
    const BattlePassTitle order[] = {BattlePassTitle::BANK, BattlePassTitle::TICKETS, BattlePassTitle::TASKS,
                                     BattlePassTitle::LEVELS};
    // Each drawer that the pass offers is switched on in turn before it is filled. LEVELS is last
    // so that it is still on for its Draw, because the scroller drops a scroll request while its
    // object is off.
    for (const BattlePassTitle tab : order) ShowDrawer(tab);
    LevelDrawer->Draw(*passInstance_, result.GetLevelTreeDetailList(), *result.ProfileState);
    BankDrawer->Draw(result.GetBankLevelTree());
    TasksDrawer->SetBattlePassID(passInstance_->ID);
    TicketsDrawer->Draw(*passInstance_, *result.ProfileState);
    HideDrawers();
    ShowDrawer(TabListener->ActiveTab());
}

void BattlePassWindow::OnChangeTab(BattlePassTab& tab) {
    if (isLoaded_) ShowDrawer(tab.TabType);
}

void BattlePassWindow::ShowDrawer(BattlePassTitle tab) {
    HideDrawers();
    // Bank and tasks open only if the loaded pass offers them, even when their tab is the chosen
    // one.
    const bool bank = tab == BattlePassTitle::BANK && passInstance_ && passInstance_->BankEnabled;
    const bool tasks = tab == BattlePassTitle::TASKS && passInstance_ && passInstance_->TasksEnabled;
    LevelDrawer->Object().SetActive(tab == BattlePassTitle::LEVELS);
    BankDrawer->Object().SetActive(bank);
    TasksDrawer->Object().SetActive(tasks);
    TicketsDrawer->Object().SetActive(tab == BattlePassTitle::TICKETS);
}

void BattlePassWindow::HideDrawers() {
    LevelDrawer->Object().SetActive(false);
    BankDrawer->Object().SetActive(false);
    TasksDrawer->Object().SetActive(false);
    TicketsDrawer->Object().SetActive(false);
}

void BattlePassWindow::OnDisable() {
    isLoaded_ = false;
    HideDrawers();
    passInstance_.reset();
}

}  // namespace vq
