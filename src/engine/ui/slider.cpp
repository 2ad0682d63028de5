/*
 * Keeps a value within its range and shows it through the anchors of the fill and the handle.
 * Presses and drags are turned into a value along the handle's parent and go through SetValue, as
 * code's changes do.
 */
#include "engine/ui/slider.h"

namespace vq {

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueSilently(value);
    if (value_ != before) onChanged.Raise(value_);
}

void Slider::SetValueSilently(float value) {
    value_ = std::isnan(value) ? min_ : Clamp(wholeNumbers_ ? std::round(value) : value, min_, max_);
    const float share = InverseLerp(min_, max_, value_);
    if (fill) RectTransform::Of(*fill).SetAnchors({0, 0}, {share, 1});
    if (handle) RectTransform::Of(*handle).SetAnchors({share, 0.5f}, {share, 0.5f});
}

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = max;
    // Also places the fill and handle anew when the value itself stays the same.
    SetValue(value_);
}

void Slider::OnPointerDown(const UiPointer& pointer) {
    // OnDrag needs the handle, so a gauge must stop here.
    if (!AcceptsDrag({})) return;
    Control::OnPointerDown(pointer);
    OnDrag(pointer);
}

void Slider::OnDrag(const UiPointer& pointer) {
    RectTransform& track = RectTransform::Of(*handle->Parent());
    SetValue(
        Lerp(min_, max_, InverseLerp(track.Area().min.x, track.Area().max.x, track.ScreenToLocal(pointer.position).x)));
}

}  // namespace vq
