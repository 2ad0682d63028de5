#pragma once

#include "engine/ui/text.h"
#include "game/backend/ui/lists/preload_scroller.h"
#include "game/backend/ui/widgets/purchase_button.h"
#include "game/community/battle_pass/battle_pass_reward_drawer.h"
#include "game/community/tasks/base_task_ui.h"
#include "protocol/community/battle_pass.h"

namespace vq {

struct QuobGetTasksForProfileResult;
struct QuobModifyProfileTaskPointsResult;
struct QuobPurchaseTicketResult;

class BattlePassBankScroller : public PreloadScroller<BattlePassBankLevel> {
public:
    COMPONENT(BattlePassBankScroller);
    float DeltaToPreload() const override { return 0.7f; }
};

/// A bank reward: the level that it waits for, and whether the player has reached it and may have it. The server
/// hands the bank out when the run ends.
class BattlePassBankSlot : public Component, public IScrollableItem<BattlePassBankLevel> {
public:
    Ref<Text> Title;
    Ref<SceneObject> Passed, Locked;
    Ref<vq::RewardDrawer> RewardDrawer;
    COMPONENT(BattlePassBankSlot, Title, Passed, Locked, RewardDrawer);

    void Display(const BattlePassBankLevel& level) override;
};

/// The BANK tab.
class BattlePassBankDrawer : public Component {
public:
    Ref<BattlePassBankScroller> Scroller;
    COMPONENT(BattlePassBankDrawer, Scroller);

    void Draw(std::vector<BattlePassBankLevel> levels);
};

/// One of the pass's tasks, whose buttons ask the pass.
class BattlePassTaskUI : public BaseTaskUI, public IScrollableItem<QuobProfileTask> {
public:
    COMPONENT(BattlePassTaskUI);

    void Display(const QuobProfileTask& task) override { BaseTaskUI::Display(task); }
    void SetBattlePassID(std::string id) { battlePassID_ = std::move(id); }
    const std::string& BattlePassID() const { return battlePassID_; }
    void OnAddPoint() override;
    void GetRewards() override;
    OPERATIONS(OnAddPoint, GetRewards, ShowRewards);

protected:
    std::string LockText() const override { return TaskTexts::TaskLock(Task().LockLevel, Task().LevelFilter); }
    std::string NotCompleteText() const override { return "Task not yet completed"; }
    std::string CompleteText() const override { return "Task completed!"; }

private:
    void OnChanged(const QuobModifyProfileTaskPointsResult& result);

    std::string battlePassID_;
};

class BattlePassTasksScroller : public PreloadScroller<QuobProfileTask> {
public:
    COMPONENT(BattlePassTasksScroller);
    float DeltaToPreload() const override { return 0.7f; }
};

/// The TASKS tab: the pass's tasks and when they are drawn anew, or a notice when the player's tickets give none.
class BattlePassTaskDrawer : public Component {
public:
    Ref<BattlePassTasksScroller> Scroller;
    Ref<Text> NotificationLabel, ResetDateLabel;
    COMPONENT(BattlePassTaskDrawer, Scroller, NotificationLabel, ResetDateLabel);

    void SetBattlePassID(std::string id) { battlePassID_ = std::move(id); }
    void Draw(const BattlePassInstance& instance) { SetBattlePassID(instance.ID); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnAfterFrame() override;
    void OnTasks(const std::string& battlePassID, const QuobGetTasksForProfileResult& result);

    std::string battlePassID_;
    std::optional<Date> resetDate_;
};

/// A row of the tickets' list.
struct TicketUIRequest {
    BattlePassTicket Ticket;
    bool Puchased = false;                                                  ///< Held already.
    Callback<const std::string&, const std::string&, int> PurchaseRequest;  ///< Ticket, currency and amount.
};

class TicketScroller : public PreloadScroller<TicketUIRequest> {
public:
    COMPONENT(TicketScroller);
    float DeltaToPreload() const override { return 0.7f; }
};

/// A ticket's name, description and price, pressable while the player does not hold it.
class TicketSlot : public Component, public IScrollableItem<TicketUIRequest> {
public:
    Ref<Text> DisplayName, Description;
    Ref<PurchaseButton> Button;
    COMPONENT(TicketSlot, DisplayName, Description, Button);

    void Display(const TicketUIRequest& request) override;
    void OnPurchasePress(const std::string& code, int value);
    const BattlePassTicket& Ticket() const { return ticket_; }

private:
    BattlePassTicket ticket_;
    Callback<const std::string&, const std::string&, int> purchaseAction_;
};

/// The TICKETS tab. A purchase reloads the window and says so.
class BattlePassTicketsDrawer : public Component {
public:
    Ref<vq::TicketScroller> TicketScroller;
    SceneEvent<> ReloadRequest;
    COMPONENT(BattlePassTicketsDrawer, TicketScroller, ReloadRequest);

    void Draw(BattlePassInstance instance, const BattlePassUserInfo& state);

private:
    void Purchase(const std::string& ticketID);
    void OnPurchased(const QuobPurchaseTicketResult& result);

    std::string battlePassID_;
};

}  // namespace vq
