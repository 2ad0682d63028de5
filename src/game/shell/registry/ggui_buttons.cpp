/*
 * Clickable widgets that run registry commands with one argument: a fixed number, or the switch's
 * new state. They use the entries fetched at the scene's start, and a click without an entry runs
 * nothing.
 */
#include "game/shell/registry/ggui_buttons.h"

#include "engine/ui/image.h"

namespace vq {
namespace {

void Invoke(const std::shared_ptr<GUIVal>& entry, const GUIValue& argument) {
    if (entry) entry->Invoke({&argument, 1});
}

}  // namespace

void GGUI_Button::OnPointerClick(const UiPointer&) {
    Invoke(val, vv);
}

void GGUI_DButton::OnSceneStart() {
    GGUI::OnSceneStart();
    // An empty command makes sure that the entry exists, so that a later RegisterP for `key2`
    // reaches this button through the shared entry.
    if (!GameGUI::GetVal2(key2)) GameGUI::RegisterP(key2, {});
    val2 = GameGUI::GetVal2(key2);
}

void GGUI_DButton::OnPointerClick(const UiPointer&) {
    Invoke(firstIsNext_ ? val : val2, vv);
    // Clicks 1 and 3 go to `key`, click 2 to `key2`. The turn passes even when there was no entry
    // to invoke.
    firstIsNext_ = !firstIsNext_;
}

void GGUI_Switch::OnSceneStart() {
    GGUI::OnSceneStart();
    ShowState();
}

void GGUI_Switch::OnPointerClick(const UiPointer&) {
    state_ = !state_;
    Invoke(val, state_);
    ShowState();
}

void GGUI_Switch::ShowState() {
    if (Image* image = GetComponent<Image>(); image && useColors) image->SetColor(state_ ? cenabled : cdisabled);
}

}  // namespace vq
