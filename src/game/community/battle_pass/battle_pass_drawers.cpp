/*
 * Fills the bank, tasks and tickets tabs of the battle pass window. The bank and tickets tabs are
 * given their data and respawn their rows, while the tasks tab asks the server itself on each
 * enable, for the pass whose ID was set beforehand. Task rows redraw from the answers to their own
 * buttons; a ticket's press goes from its slot through a callback to the drawer, which buys it and
 * then asks for a reload.
 */
#include "game/community/battle_pass/battle_pass_drawers.h"

#include "game/backend/ui/popup_viewer.h"
#include "game/backend/ui/window_request.h"
#include "game/community/battle_pass/battle_pass_utils.h"
#include "game/community/battle_pass/quob_battle_pass_module.h"
#include "game/community/community_prefabs.h"

namespace vq {

void BattlePassBankSlot::Display(const BattlePassBankLevel& level) {
    Title->SetLiteral(BattlePassTXTHandler::GetBankSlotTitle(level.TargetIndex));
    // Reached and Available are shown independently, so a level that is reached but not available
    // carries both marks.
    Passed->SetActive(level.Reached);
    Locked->SetActive(!level.Available);
    RewardDrawer->Display(level.Reward);
}

void BattlePassBankDrawer::Draw(std::vector<BattlePassBankLevel> levels) {
    Scroller->HideAll();
    Scroller->Spawn(QuobScriptable::Get<BattlePassPrefabs>().BankSlot, std::move(levels));
}

void BattlePassTaskUI::OnAddPoint() {
    QuobModule::Get<IBattlePass>().AddBattlePassTaskPoints(battlePassID_, Task().ID, 1,
                                                           Ask(this, &BattlePassTaskUI::OnChanged));
}

void BattlePassTaskUI::GetRewards() {
    QuobModule::Get<IBattlePass>().PickupBattlePassTaskReward(battlePassID_, Task().ID,
                                                              Ask(this, &BattlePassTaskUI::OnChanged));
}

// Shared by both buttons and called on success only, since Ask shows the popup for a failure.
void BattlePassTaskUI::OnChanged(const QuobModifyProfileTaskPointsResult& result) {
    BaseTaskUI::Display(result.Task);
}

void BattlePassTaskDrawer::OnEnable() {
    // The ID has to be set before the tab is enabled, and again after every hiding, because
    // OnDisable clears it.
    if (battlePassID_.empty()) return;
    NotificationLabel->SetLiteral("");
    // Takes down the notice of an earlier answer, which would otherwise stay above the new tasks.
    NotificationLabel->Object().SetActive(false);
    ResetDateLabel->SetLiteral("");
    Scroller->HideAll();
    // An answer that comes once the tab is hidden is still drawn, for the pass that it was asked for.
    const auto tasks = [this, asked = battlePassID_](const QuobGetTasksForProfileResult& result) {
        OnTasks(asked, result);
    };
    QuobModule::Get<IBattlePass>().GetBattlePassTasksForProfile(battlePassID_,
                                                                Ask(this, tasks, LateAnswer::Take, OnFailure::Handle));
}

void BattlePassTaskDrawer::OnTasks(const std::string& battlePassID, const QuobGetTasksForProfileResult& result) {
    if (!result.IsSuccess) {
        // Having no access to the tasks is an answer to show in the tab itself; other errors go to
        // the popup.
        if (result.Error && result.Error->QuobCode == ErrorCode::TASKS_NOT_AVAILABLE) {
            NotificationLabel->Object().SetActive(true);
            return NotificationLabel->SetLiteral("Tasks is not enabled for you. Purchase ticket to unlock tasks");
        }
        return PopupViewer::ShowFabError(result.Error);
    }
    resetDate_ = result.ResetDate;
    // Each row needs the pass's ID beside its task, since its buttons send both. It is the ID that
    // was asked with, because the drawer's own may be cleared or changed by now.
    for (const Ref<SceneObject>& slot :
         Scroller->Spawn(QuobScriptable::Get<BattlePassPrefabs>().TaskSlot, result.Tasks))
        if (slot && slot->IsActiveSelf()) slot->Require<BattlePassTaskUI>().SetBattlePassID(battlePassID);
}

void BattlePassTaskDrawer::OnAfterFrame() {
    // Written anew after each frame, so the text follows the clock; without a date the label is
    // left alone.
    if (resetDate_) ResetDateLabel->SetLiteral(TasksTXTHandler::GetNextResetDateNotification(*resetDate_));
}

void BattlePassTaskDrawer::OnDisable() {
    // Forgetting the date keeps OnAfterFrame from writing over the label that OnEnable blanks.
    resetDate_.reset();
    battlePassID_.clear();
}

void TicketSlot::Display(const TicketUIRequest& request) {
    ticket_ = request.Ticket;
    purchaseAction_ = request.PurchaseRequest;
    DisplayName->SetLiteral(ticket_.DisplayName);
    Description->SetLiteral(ticket_.Description);
    Button->Display(ticket_.Price, {this, &TicketSlot::OnPurchasePress});
    Button->SetActivity(!request.Puchased);
}

void TicketSlot::OnPurchasePress(const std::string& code, int value) {
    // The button knows only currency and amount, so the slot adds which ticket was pressed.
    purchaseAction_(ticket_.ID, code, value);
}

void BattlePassTicketsDrawer::Draw(BattlePassInstance instance, const BattlePassUserInfo& state) {
    battlePassID_ = instance.ID;
    std::vector<TicketUIRequest> rows;
    for (const BattlePassTicket& ticket : instance.GetPaidTickets()) {
        // Held tickets are matched by catalog ID, while the purchase below goes by the ticket's
        // own ID; the two are not interchangeable here.
        const bool held =
            std::ranges::find(state.PurchasedTickets, ticket.GetCatalogID()) != state.PurchasedTickets.end();
        rows.push_back(
            {ticket, held, {this, [this](const std::string& id, const std::string&, int) { Purchase(id); }}});
    }
    TicketScroller->HideAll();
    TicketScroller->Spawn(QuobScriptable::Get<BattlePassPrefabs>().TicketSlot, std::move(rows));
}

void BattlePassTicketsDrawer::Purchase(const std::string& ticketID) {
    QuobModule::Get<IBattlePass>().PurchaseTicket(battlePassID_, ticketID,
                                                  Ask(this, &BattlePassTicketsDrawer::OnPurchased, LateAnswer::Take));
}

void BattlePassTicketsDrawer::OnPurchased(const QuobPurchaseTicketResult&) {
    // The reload is what brings the new ticket into view, since the rows here keep the state they
    // were drawn with.
    ReloadRequest.Raise();
    PopupViewer::ShowSimplePopup(
        {"Success Purchase", "Congratulations! you have successfully purchased a ticket.", {}});
}

}  // namespace vq
