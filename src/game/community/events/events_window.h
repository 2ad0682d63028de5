#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/backend/ui/lists/preload_scroller.h"
#include "protocol/community/events.h"

namespace vq {

struct QuobGetEventsResult;

class EventsScroller : public PreloadScroller<QuobEvent> {
public:
    COMPONENT(EventsScroller);
    float DeltaToPreload() const override { return 0.7f; }
};

/// A row of the events' list: the event's name on its picture, lit while it runs and dimmed behind a lock while it
/// waits, with the time until it ends or starts.
class EventSlot : public Component, public IScrollableItem<QuobEvent> {
public:
    Ref<vq::Image> BackgroundIcon;
    Ref<Text> DisplayName;
    Ref<Text> Date;
    Ref<SceneObject> DateBack;  ///< What holds the date; hidden for an event that has none to count to.
    Ref<SceneObject> ActiveBack, InactiveBack, Locker;
    std::shared_ptr<Sprite> DefaultSprite;  ///< For an event without a picture of its own.
    COMPONENT(EventSlot, BackgroundIcon, DisplayName, Date, DateBack, ActiveBack, InactiveBack, Locker, DefaultSprite);

    Callback<const QuobEvent&> SelectAction;

    void Display(const QuobEvent& event) override;
    void OnClickView() {
        if (event_) SelectAction(*event_);
    }
    OPERATIONS(OnClickView);

private:
    void OnAfterFrame() override;

    std::optional<QuobEvent> event_;
};

/// What the events' window shows of one event: its icon, name and description, and the way back to the list.
class EventDetailDrawer : public Component {
public:
    Ref<vq::Image> Icon;
    Ref<Text> DisplayName, Description;
    COMPONENT(EventDetailDrawer, Icon, DisplayName, Description);

    Callback<> BackAction;

    void Draw(const QuobEvent& event, Callback<> backAction);
    void OnBackHandler() { BackAction(); }
    OPERATIONS(OnBackHandler);
};

/// The title's live events, as a list that opens each one's details. It asks again each time that it is shown.
class EventsWindow : public Component {
public:
    Ref<EventsScroller> Scroller;
    Ref<EventDetailDrawer> EventDrawer;
    bool ActiveOnly = false;  ///< Only the running events.
    std::string ByCategory;   ///< Empty or "ALL" for every category.
    COMPONENT(EventsWindow, Scroller, EventDrawer, ActiveOnly, ByCategory);

    void Close() { Object().SetActive(false); }
    OPERATIONS(Close);

private:
    void OnEnable() override;
    void OnList(const QuobGetEventsResult& result);
    void View(const QuobEvent& event);
    void Back();
};

}  // namespace vq
