/*
 * Widgets that show registry values: the bar and the text ask their getter each frame, while
 * GGUI_RText waits for code to call Set.
 */
#include "game/shell/registry/ggui_displays.h"

#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace vq {

void GGUI_Bar::OnSceneStart() {
    GGUI::OnSceneStart();
    slider_ = &Require<Slider>();
    // Removes only this component and leaves the slider. OnFrame relies on it, as it uses `val`
    // unchecked.
    if (!val) Destroy(this);
}

void GGUI_Bar::OnFrame() {
    // The getter must give a float; an int makes std::get throw.
    if (val->obj) slider_->SetValue(std::get<float>(val->GetValue()));
}

void GGUI_Text::OnSceneStart() {
    GGUI::OnSceneStart();
    label_ = &Require<Text>();
}

void GGUI_Text::OnFrame() {
    if (!val) return;
    const auto show = [this](const auto& value) {
        // Checked at compile time for each type the value can have; one that fmt cannot format
        // leaves the label unchanged.
        if constexpr (fmt::is_formattable<decltype(value)>::value) label_->SetText(fmt::format("{}", value));
    };
    std::visit(show, val->GetValue());
}

void GGUI_RText::Set(float number) {
    Set(fmt::format("{}", number));
}

void GGUI_RText::Set(const std::string& text) {
    Require<Text>().SetText(text);
}

}  // namespace vq
