#pragma once

#include "base/event.h"
#include "engine/ui/text.h"

namespace vq {

class Toggle;

/// The inbox's two tabs.
enum class NotificationMenu { MESSAGES, PRIVATE };

/// A tab of the inbox, beside its toggle: its title takes `ActiveColor` while the toggle is on.
class NotificationTab : public Component {
public:
    NotificationMenu TabType{};
    Ref<vq::Text> Title;
    Color ActiveColor;
    Color DisableColor;
    COMPONENT(NotificationTab, TabType, Title, ActiveColor, DisableColor);

    NotificationMenu GetTabType() const { return TabType; }
    vq::Toggle& Toggle() const { return *toggle_; }

private:
    void OnCreate() override;
    void OnEnable() override { Draw(); }
    void Draw();

    Ref<vq::Toggle> toggle_;
};

/// Says which tab went on, and remembers it for as long as the window exists.
class NotificationTabListener : public Component {
public:
    std::vector<Ref<NotificationTab>> AllTabs;
    COMPONENT(NotificationTabListener, AllTabs);

    Event<NotificationMenu> OnTabSelected;
    NotificationMenu ActiveTab = NotificationMenu::MESSAGES;  ///< Until a tab is chosen.

private:
    void OnCreate() override;
    void OnToggle(bool on);
};

}  // namespace vq
