#include "game/shell/navigation/d_button.h"

#include "engine/ui/text.h"
#include "game/shell/navigation/navigation_manager.h"

namespace vq {

DButton* DButton::Get(std::string_view name) {
    return NavigationManager::Get<DButton>(name);
}

void DButton::Show(const std::string& text, click onPress) {
    Show(std::move(onPress));
    Set(text);
}

void DButton::Show(click onPress) {
    Object().SetActive(true);
    cl = std::move(onPress);
}

Routine DButton::lateshow(std::string text, click onPress, float time) {
    // Someone else runs this routine, and may outlive the button.
    const Ref<DButton> self = this;
    co_await RealSeconds(time);
    if (self) self->Show(text, std::move(onPress));
}

void DButton::Set(const std::string& text) {
    if (Text* label = GetInChildren<Text>()) label->SetText(text);
}

void DButton::OnPointerDown(const UiPointer&) {
    // Through a copy, since the callback may show the button with another.
    click{cl}();
    held_ = true;
}

void DButton::OnPointerUp(const UiPointer&) {
    held_ = false;
    click{up}();
}

void DButton::OnDisable() {
    if (held_) OnPointerUp({});
}

}  // namespace vq
