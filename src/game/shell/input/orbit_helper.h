#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handlers.h"
#include "game/shell/input/cross_input.h"

namespace vq {

/// An invisible surface for looking around. A drag becomes two axes, which glide to a stop, and holds `btn1`.
class OrbitHelper : public HitArea, public DragHandler {
public:
    static inline Ref<OrbitHelper> instance;

    CrossInput::Axis xaxis = CrossInput::Axis::MouseX;
    CrossInput::Axis yaxis = CrossInput::Axis::MouseY;
    COMPONENT(OrbitHelper, xaxis, yaxis);

    bool rotate = false;  ///< A drag is going on, and other fingers are ignored.

private:
    void OnCreate() override { instance = this; }
    void OnAfterFrame() override;
    void OnDisable() override;
    void OnBeginDrag(const UiPointer& pointer) override;
    void OnDrag(const UiPointer& pointer) override;
    void OnEndDrag(const UiPointer& pointer) override;

    void EndDrag();
    void WriteAxes(Vec2 values) const;

    Vec2 pending_{};
    int pointerId_ = 0;
    Vec2 lastPosition_{};
};

}  // namespace vq
