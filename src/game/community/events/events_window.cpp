/*
 * Runs the events list and its detail view. Enabling the window returns to the list and requests
 * the events; a successful answer becomes rows, and selecting a row swaps the list for the drawer
 * until Back reverses it. The rows refresh their own countdowns.
 */
#include "game/community/events/events_window.h"

#include "game/backend/ui/popup_viewer.h"
#include "game/backend/ui/window_request.h"
#include "game/community/community_icons.h"
#include "game/community/community_prefabs.h"
#include "game/community/events/events_utils.h"
#include "game/community/events/quob_events_module.h"

namespace vq {

void EventSlot::Display(const QuobEvent& event) {
    // Keeps a copy because OnAfterFrame and OnClickView need the event after this call has
    // returned.
    event_ = event;
    DisplayName->SetLiteral(event.DisplayName);
    ActiveBack->SetActive(event.IsRunning);
    InactiveBack->SetActive(!event.IsRunning);
    Locker->SetActive(!event.IsRunning);
    const std::shared_ptr<Sprite> picture = QuobScriptable::Get<EventsIcons>().GetBackgroundSprite(event.ID);
    BackgroundIcon->SetSprite(picture ? picture : DefaultSprite);
    // Called directly so that a reused row does not show its previous date until the next frame.
    OnAfterFrame();
}

void EventSlot::OnAfterFrame() {
    if (!event_) return;
    // A running event counts to its end and a waiting one to its next start; lacking that date,
    // the text is empty, which also hides DateBack.
    if (event_->IsRunning && event_->EndDate)
        Date->SetLiteral(EventsUtils::GetEndDateNotification(*event_->EndDate));
    else if (!event_->IsRunning && event_->NextRunTime)
        Date->SetLiteral(EventsUtils::GetNextDateNotification(*event_->NextRunTime));
    else
        Date->SetLiteral("");
    if (DateBack) DateBack->SetActive(!Date->GetText().empty());
}

void EventDetailDrawer::Draw(const QuobEvent& event, Callback<> backAction) {
    BackAction = std::move(backAction);
    Icon->SetSprite(QuobScriptable::Get<EventsIcons>().GetSprite(event.ID));
    DisplayName->SetLiteral(event.DisplayName);
    Description->SetLiteral(event.Description);
}

void EventsWindow::OnEnable() {
    // Close only deactivates the window, so a drawer left open would otherwise greet the player
    // next time.
    Back();
    Scroller->HideAll();
    const auto answered = [this](const QuobGetEventsResult& result) {
        if (result.IsSuccess) return OnList(result);
        PopupViewer::ShowFabError(result.Error);
    };
    QuobModule::Get<IEventsModule>().GetEvents({ActiveOnly, ByCategory},
                                               Ask(this, answered, LateAnswer::Ignore, OnFailure::Handle));
}

void EventsWindow::OnList(const QuobGetEventsResult& result) {
    Scroller->HideAll();
    for (const Ref<SceneObject>& row : Scroller->Spawn(QuobScriptable::Get<EventsPrefabs>().EventSlot, result.Events)) {
        // A null row, or one without the component, is skipped and the remaining rows are still
        // wired.
        if (auto* slot = row ? row->GetComponent<EventSlot>() : nullptr)
            slot->SelectAction = {this, &EventsWindow::View};
    }
}

void EventsWindow::View(const QuobEvent& event) {
    Scroller->Object().SetActive(false);
    EventDrawer->Object().SetActive(true);
    EventDrawer->Draw(event, {this, &EventsWindow::Back});
}

void EventsWindow::Back() {
    Scroller->Object().SetActive(true);
    EventDrawer->Object().SetActive(false);
}

}  // namespace vq
