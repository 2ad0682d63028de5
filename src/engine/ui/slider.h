#pragma once

#include "engine/ui/control.h"

namespace vq {

/// A value in a range, from left to right. It notifies at once and only on change, whether the player or code sets it.
class Slider : public Control, public DragHandler {
public:
    Ref<SceneObject> fill;    ///< Stretched over the value's share of its parent.
    Ref<SceneObject> handle;  ///< Moved along its parent. Without one the slider is a gauge that only code sets.
    SceneEvent<float> onChanged;
    COMPONENT(Slider, fill, handle, min_, max_, wholeNumbers_, value_, onChanged);
    OPERATIONS(SetValue, SetValueSilently);

    float Value() const { return value_; }
    void SetValue(float value);
    void SetValueSilently(float value);

    float Min() const { return min_; }
    float Max() const { return max_; }
    /// These bring the value into the new range.
    void SetRange(float min, float max);
    void SetMax(float max) { SetRange(min_, max); }

    void OnPointerDown(const UiPointer& pointer) override;
    void OnHover(bool inside) override { Control::OnHover(inside && handle); }
    bool AcceptsDrag(Vec2) const override { return handle && IsInteractable(); }
    bool DragsAtOnce() const override { return true; }
    void OnDrag(const UiPointer& pointer) override;

private:
    void OnEnable() override { SetValueSilently(value_); }

    float min_ = 0;
    float max_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
};

}  // namespace vq
