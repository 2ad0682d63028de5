#pragma once

#include "engine/ui/toggle.h"
#include "game/community/battle_pass/battle_pass_drawers.h"
#include "game/community/battle_pass/battle_pass_level_tree.h"

namespace vq {

struct QuobGetBattlePassFullInformationResult;

enum class BattlePassTitle { NONE, LEVELS, BANK, TASKS, TICKETS };

/// One of the window's tabs, beside its `Toggle`.
class BattlePassTab : public Component {
public:
    BattlePassTitle TabType = BattlePassTitle::NONE;
    COMPONENT(BattlePassTab, TabType);

    Event<BattlePassTab&> OnTabSelected;

    /// On, telling nobody.
    void Activate() { Toggle().SetOnSilently(true); }
    bool IsActive() const { return Toggle().IsOn(); }
    vq::Toggle& Toggle() const { return Require<vq::Toggle>(); }

private:
    void OnCreate() override;
};

/// The tabs among its children: which is chosen, and which the pass offers.
class BattlePassTabListener : public Component {
public:
    Ref<vq::ToggleGroup> ToggleGroup;
    COMPONENT(BattlePassTabListener, ToggleGroup);

    Event<BattlePassTab&> OnTabSelected;
    std::vector<Ref<BattlePassTab>> AllTabs;

    /// The first that is on, else the first.
    BattlePassTitle ActiveTab() const;
    void HideAll();
    void SetActiveTitles(const BattlePassInstance& instance);

private:
    void OnCreate() override;
    void OnDisable() override;
};

/// One pass in four tabs: LEVELS, BANK, TASKS and TICKETS.
class BattlePassWindow : public Component {
public:
    Ref<BattlePassTabListener> TabListener;
    Ref<BattlePassLevelTreeDrawer> LevelDrawer;
    Ref<BattlePassBankDrawer> BankDrawer;
    Ref<BattlePassTaskDrawer> TasksDrawer;
    Ref<BattlePassTicketsDrawer> TicketsDrawer;
    COMPONENT(BattlePassWindow, TabListener, LevelDrawer, BankDrawer, TasksDrawer, TicketsDrawer);

    void Load(std::string battlePassID);
    void CloseWindow() { Object().SetActive(false); }
    void OnReload() { Load(battlePassID_); }
    OPERATIONS(CloseWindow, OnReload);

    bool IsLoaded() const { return isLoaded_; }
    const std::optional<BattlePassInstance>& PassInstance() const { return passInstance_; }

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnLoaded(const QuobGetBattlePassFullInformationResult& result);
    void OnChangeTab(BattlePassTab& tab);
    void ShowDrawer(BattlePassTitle tab);
    void HideDrawers();

    std::string battlePassID_;
    bool isLoaded_ = false;
    std::optional<BattlePassInstance> passInstance_;
};

}  // namespace vq
