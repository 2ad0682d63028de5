/*
 * Creates debug widgets on demand and finds them again by their place. The static calls go through
 * `Ask`, which instantiates the panel and the widget when needed, stamps the widget with the
 * current frame and hands over its `used` mark. Widget events set that mark between calls, and
 * `OnAfterFrame` hides what is no longer asked for.
 */
#include "engine/ui/debug_panel.h"

#include "engine/content/templates.h"
#include "engine/device/window.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace vq {

void DebugPanel::Label(Vec4 place, const std::string& text) {
    Ask(place, "ui/debug/label", text);
}

bool DebugPanel::Button(Vec4 place, const std::string& text) {
    return Ask(place, "ui/button", text).second;
}

bool DebugPanel::Toggle(Vec4 place, bool on, const std::string& text) {
    const auto [object, used] = Ask(place, "ui/debug/toggle", text);
    auto& toggle = object.Require<vq::Toggle>();
    // Set silently, so that the caller's own value does not count as use by the player.
    if (!used) toggle.SetOnSilently(on);
    return toggle.IsOn();
}

float DebugPanel::Slider(Vec4 place, float value, float min, float max) {
    const auto [object, used] = Ask(place, "ui/slider", "");
    auto& slider = object.Require<vq::Slider>();
    // The slider itself runs from 0 to 1. For 10 to 20, a value of 15 puts it at 0.5, and a drag
    // to 0.75 returns 17.5.
    if (used) return Lerp(min, max, slider.Value());
    slider.SetValueSilently(InverseLerp(min, max, value));
    return value;
}

std::pair<SceneObject&, bool> DebugPanel::Ask(Vec4 place, std::string_view templatePath, const std::string& text) {
    static Ref<DebugPanel> panel;
    if (!panel) panel = &Instantiate(LoadTemplate("ui/debug/panel")).Require<DebugPanel>();
    // Searched again after `Add`, whose `push_back` can invalidate iterators. A place keeps the
    // template with which it was first asked for.
    const auto find = [&] { return std::ranges::find(panel->widgets_, place, &Widget::place); };
    if (find() == panel->widgets_.end()) panel->Add(place, templatePath);

    Widget& widget = *find();
    widget.askedInFrame = Time::Frame();
    widget.object->SetActive(true);
    if (Text* label = widget.object->GetInChildren<Text>()) label->SetLiteral(text);
    // Reading clears the mark, so several clicks between two calls count as one.
    return {*widget.object, std::exchange(widget.used, false)};
}

void DebugPanel::Add(Vec4 place, std::string_view templatePath) {
    SceneObject& object = Instantiate(LoadTemplate(templatePath), &Object());
    RectTransform& rect = RectTransform::Of(object);
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetPivot({0, 1});
    rect.SetSizeDelta({place.z, place.w});
    // Anchored at the top left with y pointing up, so a distance down from the top is negative.
    rect.SetAnchoredPosition({place.x, -place.y});

    // Captures the index that the widget is about to get, as a pointer would dangle once the
    // vector grows. This holds while widgets are neither removed nor reordered.
    const auto markUsed = [this, index = widgets_.size()] { widgets_[index].used = true; };
    if (auto* button = object.GetComponent<vq::Button>()) button->onClick.Add(this, markUsed);
    if (auto* toggle = object.GetComponent<vq::Toggle>()) toggle->onChanged.Add(this, markUsed);
    if (auto* slider = object.GetComponent<vq::Slider>()) slider->onChanged.Add(this, markUsed);
    widgets_.push_back({place, &object});
}

void DebugPanel::OnAfterFrame() {
    // Matching the window makes the canvas scale 1, so places are in pixels.
    Require<Canvas>().referenceResolution = Window::Size();
    // Leaves a frame's grace: a widget last asked for in frame 9 is still shown after frame 10 and
    // hidden after frame 11.
    for (const Widget& widget : widgets_) widget.object->SetActive(widget.askedInFrame >= Time::Frame() - 1);
}

}  // namespace vq
