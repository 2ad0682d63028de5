#include "game/shell/input/cross_input.h"

#include "engine/content/scenes.h"
#include "engine/input/input.h"

namespace vq {

TextMap<CrossInput::Button> CrossInput::button;

void CrossInput::OnSceneStart() {
    // Every scene brings one, and they would pile up.
    if (survivor_) return;
    survivor_ = this;
    // Alone, or everything around it would be kept too.
    Object().SetParent(nullptr);
    Object().KeepAcrossScenes();
    Scenes::loaded.Add(this, [] {
        for (auto& entry : axis) entry.second = 0;
    });
}

float CrossInput::GetAxis(Axis a) {
    return axisn.at(size_t(a)) + (a <= Axis::Pitch ? Input::Axis(NameOf(a)) : 0);
}

CrossInput::Axis CrossInput::GetAxisFromName(const std::string& text) {
    return FromContent<Axis>(text);
}

bool CrossInput::GetButtonDown(std::string_view name) {
    return button[name].frame == Time::Frame() - 1;
}

void CrossInput::SetButtonDown(std::string_view name) {
    button[name] = {.down = true, .frame = Time::Frame()};
}

void CrossInput::ClearNamed() {
    axis.clear();
    button.clear();
}

}  // namespace vq
