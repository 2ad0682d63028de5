#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/backend/ui/lists/preload_scroller.h"
#include "game/backend/ui/widgets/purchase_button.h"
#include "game/backend/ui/widgets/simple_icon.h"
#include "protocol/community/calendar.h"

namespace vq {

struct QuobGetAllCalendarsResult;

/// One calendar of the window's list: its name, a lock while it must be bought, its badge and its time left.
class CalendarTitle : public Component, public IScrollableItem<CalendarInstance> {
public:
    using SelectAction = Callback<const CalendarInstance&, CalendarTitle&>;

    Ref<Text> DisplayName, Notification, Badge;
    Ref<SceneObject> LockObject, BadgeObject;
    Ref<vq::Image> Icon;
    COMPONENT(CalendarTitle, DisplayName, Notification, Badge, LockObject, BadgeObject, Icon);

    void Display(const CalendarInstance& calendar) override;
    void SetSelectionAction(SelectAction action) { selectAction_ = std::move(action); }
    vq::Toggle& Toggle() const { return *toggle_; }

private:
    void OnCreate() override;
    // Off whatever its group allows, or a reopened window would find its first title on and never select it.
    void OnDisable() override { toggle_->SetOnSilently(false); }
    void OnAfterFrame() override;
    void OnToggle(bool on);

    Ref<vq::Toggle> toggle_;
    std::optional<CalendarInstance> title_;
    SelectAction selectAction_;
};

/// One day of the chosen calendar: its reward, and whether it was collected, missed or is today's.
class CalendarSlot : public Component, public IScrollableItem<CalendarPosition> {
public:
    using SelectAction = Callback<const CalendarPosition&>;

    Ref<Text> Title;
    Ref<SceneObject> Rewarded, Missed, Active;
    Ref<SimpleIcon> RewardDrawer;
    COMPONENT(CalendarSlot, Title, Rewarded, Missed, Active, RewardDrawer);

    void Display(const CalendarPosition& day) override;
    void SetSelectionAction(SelectAction action) { selectAction_ = std::move(action); }
    /// On exactly when its day is the active one.
    void CheckActive();
    vq::Toggle& Toggle() const { return *toggle_; }

private:
    void OnCreate() override;
    void OnDisable() override { toggle_->SetOnSilently(false); }
    void OnToggle(bool on);
    void DrawReward(const RewardObject& reward);

    Ref<vq::Toggle> toggle_;
    std::optional<CalendarPosition> position_;
    SelectAction selectAction_;
};

class CalendarScroller : public PreloadScroller<CalendarPosition> {
public:
    COMPONENT(CalendarScroller);
    float DeltaToPreload() const override { return 0.7f; }
};

class CalendarTitleScroller : public PreloadScroller<CalendarInstance> {
public:
    COMPONENT(CalendarTitleScroller);
    float DeltaToPreload() const override { return 0.7f; }
};

/// The daily bonus: the player's calendars, the days of the chosen one, and a button that collects today's or buys
/// the calendar.
class CalendarWindow : public Component {
public:
    Ref<Text> DisplayName, Description;
    Ref<vq::Image> Icon;
    Ref<SceneObject> CollectBtn;
    Ref<PurchaseButton> PurchaseBtn;
    Ref<CalendarScroller> PositionScroller;
    Ref<CalendarTitleScroller> TitleScroller;
    Ref<ToggleGroup> TitleGroup, PositionGroup;
    COMPONENT(CalendarWindow, DisplayName, Description, Icon, CollectBtn, PurchaseBtn, PositionScroller, TitleScroller,
              TitleGroup, PositionGroup);

    void OnCollectClick();
    void PurchaseRequest(const std::string& code, int value);
    OPERATIONS(OnCollectClick);

    const std::optional<CalendarInstance>& CurrentCalendar() const { return current_; }

private:
    void OnEnable() override;
    void OnTitles(const QuobGetAllCalendarsResult& result);
    void SelectCalendar(const CalendarInstance& calendar, CalendarTitle& title);
    void DrawCalendar(const CalendarInstance& calendar);
    void SelectDay(const CalendarPosition& day);
    /// Whether an answer about `id` still belongs to what the window shows.
    bool Shows(const std::string& id) const { return current_ && current_->ID == id; }

    Ref<CalendarTitle> currentTitle_;
    std::optional<CalendarInstance> current_;
    std::optional<CalendarPosition> currentPosition_;
};

}  // namespace vq
