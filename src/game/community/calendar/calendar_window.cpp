/*
 * Draws the daily bonus window from copies of the calendars the server sent. Enabling it blanks
 * the window and asks for the list; the answer fills the title rows and switches the first one on.
 * A title's toggle selects its calendar and draws the days, and a day's toggle sets what the
 * collect button will act on. Collect and purchase answers are matched by calendar ID before they
 * redraw anything, since the player may have picked another title in the meantime.
 */
#include "game/community/calendar/calendar_window.h"

#include "engine/ui/button.h"
#include "game/backend/ui/popup_viewer.h"
#include "game/backend/ui/texts/time_utils.h"
#include "game/backend/ui/widgets/purchase_button.h"
#include "game/backend/ui/widgets/simple_icon.h"
#include "game/backend/ui/window_request.h"
#include "game/community/calendar/calendar_tables.h"
#include "game/community/calendar/quob_calendar_module.h"

namespace vq {

void CalendarTitle::OnCreate() {
    toggle_ = GetInChildren<vq::Toggle>(Inactive::Include);
    toggle_->onChanged.Add(this, &CalendarTitle::OnToggle);
}

void CalendarTitle::Display(const CalendarInstance& calendar) {
    title_ = calendar;
    if (DisplayName) DisplayName->SetLiteral(calendar.DisplayName);
    if (BadgeObject) BadgeObject->SetActive(calendar.BadgeCount > 0);
    if (Badge) Badge->SetLiteral(std::to_string(calendar.BadgeCount));
    if (LockObject) LockObject->SetActive(!calendar.IsAvailable);
    if (Icon) Icon->SetSprite(QuobScriptable::Get<CalendarIcons>().GetSprite(calendar.ID));
    if (Notification) Notification->SetLiteral("");
}

// The countdown is rewritten after each frame. An available calendar without an end date keeps the
// empty text that Display gave it.
void CalendarTitle::OnAfterFrame() {
    if (!title_ || !Notification) return;
    if (!title_->IsAvailable) return Notification->SetLiteral("Not Available");
    if (title_->EndDate) Notification->SetLiteral("End in " + TimeUtils::CountdownTo(*title_->EndDate));
}

void CalendarTitle::OnToggle(bool on) {
    if (on && title_ && selectAction_) selectAction_(*title_, *this);
}

void CalendarSlot::OnCreate() {
    toggle_ = GetInChildren<vq::Toggle>(Inactive::Include);
    toggle_->onChanged.Add(this, &CalendarSlot::OnToggle);
}

void CalendarSlot::Display(const CalendarPosition& day) {
    position_ = day;
    if (Rewarded) Rewarded->SetActive(day.Rewarded);
    if (Missed) Missed->SetActive(day.Missed);
    if (Active) Active->SetActive(day.Active);
    toggle_->SetInteractable(day.CanBeRewarded);
    // Positions count from zero, so position 0 reads "Day 1".
    if (Title) Title->SetLiteral("Day " + std::to_string(day.Position + 1));
    DrawReward(day.Reward);
}

// One icon stands for the whole reward, picked in the order currency, item, lootbox, and only the
// first entry counts. A reward of two currencies and an item shows the first currency with its
// amount; one with two lootboxes shows the first lootbox without a number.
void CalendarSlot::DrawReward(const RewardObject& reward) {
    if (!RewardDrawer) return;
    if (reward.IsEmpty()) {
        RewardDrawer->HideIcon();
        RewardDrawer->HideValue();
        return;
    }
    if (!reward.BundledVirtualCurrencies.empty()) {
        const auto& [code, amount] = *reward.BundledVirtualCurrencies.begin();
        RewardDrawer->DrawCurrency(code);
        RewardDrawer->DrawValue(std::to_string(amount));
        return;
    }
    const std::vector<std::string>& items = reward.BundledItems.empty() ? reward.Lootboxes : reward.BundledItems;
    if (items.empty()) return;
    RewardDrawer->DrawItem(items.front());
    RewardDrawer->HideValue();
}

void CalendarSlot::CheckActive() {
    if (!position_) return;
    // Not silent on purpose: switching on runs OnToggle, which is how the active day gets selected
    // without a click.
    toggle_->SetOn(position_->Active);
    if (Active) Active->SetActive(position_->Active);
}

void CalendarSlot::OnToggle(bool on) {
    if (on && position_ && selectAction_) selectAction_(*position_);
}

void CalendarWindow::OnEnable() {
    // With no current calendar or day, collect and purchase clicks return at once until a title
    // has been selected.
    currentTitle_ = nullptr;
    current_.reset();
    currentPosition_.reset();
    DisplayName->SetLiteral("");
    Description->SetLiteral("");
    Icon->Object().SetActive(false);
    CollectBtn->SetActive(false);
    PurchaseBtn->Object().SetActive(false);
    TitleScroller->HideAll();
    PositionScroller->HideAll();
    QuobModule::Get<ICalendar>().GetAllAvailableCalendars(Ask(this, &CalendarWindow::OnTitles));
}

void CalendarWindow::OnTitles(const QuobGetAllCalendarsResult& result) {
    const auto& rows = TitleScroller->Spawn(QuobScriptable::Get<CalendarPrefabs>().CalendarTitle, result.Instances);
    CalendarTitle* first = nullptr;
    for (const Ref<SceneObject>& row : rows) {
        if (!row || !row->IsActive()) continue;
        CalendarTitle& title = row->Require<CalendarTitle>();
        title.Toggle().SetGroup(TitleGroup.Get());
        title.SetSelectionAction(
            {this, [this](const CalendarInstance& calendar, CalendarTitle& row) { SelectCalendar(calendar, row); }});
        if (!first) first = &title;
    }
    // Switched on only after the rows have their group and action, because OnToggle does nothing
    // without an action and the window would stay blank. An empty list leaves it as OnEnable
    // cleared it.
    if (first) first->Toggle().SetOn(true);
}

void CalendarWindow::SelectCalendar(const CalendarInstance& calendar, CalendarTitle& title) {
    currentTitle_ = &title;
    DrawCalendar(calendar);
}

void CalendarWindow::DrawCalendar(const CalendarInstance& calendar) {
    // The chosen day and the collect button are cleared before the rows are built. CheckActive in
    // the loop below can select the active day and show the button again, and clearing later would
    // undo that.
    currentPosition_.reset();
    current_ = calendar;
    CollectBtn->SetActive(false);
    DisplayName->SetLiteral(calendar.DisplayName);
    Description->SetLiteral(calendar.Description);
    const auto sprite = QuobScriptable::Get<CalendarIcons>().GetSprite(calendar.ID);
    Icon->SetSprite(sprite);
    Icon->Object().SetActive(sprite != nullptr);
    // A calendar that is unavailable for a reason other than purchase shows no buy button, and one
    // already bought has IsAvailable set, so it shows none either.
    const bool mustBuy = calendar.Activation == ActivationType::BY_PURCHASE && !calendar.IsAvailable;

    // The group must accept having no day on while the rows are reset. Afterwards an available
    // calendar holds on to its selected day, while an unavailable one may have none.
    PositionGroup->allowSwitchOff = true;
    const auto& rows = PositionScroller->Spawn(QuobScriptable::Get<CalendarPrefabs>().CalendarSlot, calendar.Positions);
    for (const Ref<SceneObject>& row : rows) {
        if (!row || !row->IsActive()) continue;
        CalendarSlot& slot = row->Require<CalendarSlot>();
        slot.Toggle().SetGroup(PositionGroup.Get());
        // A reused row may still be on; clearing it silently makes CheckActive a real change from
        // off to on, without a stray selection here.
        slot.Toggle().SetOnSilently(false);
        slot.SetSelectionAction({this, [this](const CalendarPosition& day) { SelectDay(day); }});
        if (calendar.IsAvailable) slot.CheckActive();
    }
    PositionGroup->allowSwitchOff = !calendar.IsAvailable;

    PurchaseBtn->Object().SetActive(mustBuy);
    if (mustBuy) {
        CollectBtn->SetActive(false);
        PurchaseBtn->Display(calendar.Price,
                             {this, [this](const std::string& code, int value) { PurchaseRequest(code, value); }});
    }
}

void CalendarWindow::SelectDay(const CalendarPosition& day) {
    currentPosition_ = day;
    CollectBtn->SetActive(!day.Rewarded && day.CanBeRewarded);
}

void CalendarWindow::OnCollectClick() {
    if (!current_ || !currentPosition_) return;
    Button& button = CollectBtn->Require<Button>();
    button.SetInteractable(false);
    const std::string id = current_->ID;
    const auto collected = [this, id](const QuobPickupCalendarReward& result) {
        // Enabled again before the ID check, because all calendars share this button and returning
        // first would leave it dead for the one now shown.
        CollectBtn->Require<Button>().SetInteractable(true);
        // An answer about a calendar that is no longer shown changes nothing here.
        if (!Shows(id)) return;
        if (!result.IsSuccess) {
            CollectBtn->SetActive(true);
            return PopupViewer::ShowFabError(result.Error);
        }
        CollectBtn->SetActive(false);
        CalendarInstance calendar = *current_;
        calendar.UpdatePosition(result.UpdatedPosition, result.UpdatedPosition.Position);
        // One collected day takes one off the badge: 3 becomes 2, and 0 stays 0.
        calendar.BadgeCount = std::max(calendar.BadgeCount - 1, 0);
        // The title row holds its own copy, which it passes on when selected again, so it needs
        // the updated calendar too.
        if (currentTitle_) currentTitle_->Display(calendar);
        DrawCalendar(calendar);
        // DrawCalendar forgets the chosen day, so this has to follow it. The button then obeys the
        // flags of the returned day.
        SelectDay(result.UpdatedPosition);
    };
    QuobModule::Get<ICalendar>().PickupReward(id, currentPosition_->Position,
                                              Ask(this, collected, LateAnswer::Ignore, OnFailure::Handle));
}

// The code and value from the button go unused; PurchaseCalendar asks the server for the price
// itself.
void CalendarWindow::PurchaseRequest(const std::string&, int) {
    if (!current_) return;
    PurchaseBtn->SetActivity(false);
    const std::string id = current_->ID;
    const auto bought = [this, id](const QuobPurchaseCalendarResult& result) {
        PurchaseBtn->SetActivity(true);
        // Reported before the ID check, so a failed purchase is shown even if another calendar has
        // been picked since.
        if (!result.IsSuccess) return PopupViewer::ShowFabError(result.Error);
        if (!Shows(id)) return;
        if (currentTitle_) currentTitle_->Display(result.PurchasedInstance);
        DrawCalendar(result.PurchasedInstance);
    };
    QuobModule::Get<ICalendar>().PurchaseCalendar(id, Ask(this, bought, LateAnswer::Ignore, OnFailure::Handle));
}

}  // namespace vq
