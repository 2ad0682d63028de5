#pragma once

#include "engine/math/vector.h"

namespace vq {

class SceneObject;

/// One finger or the mouse, as widgets see it. Positions are pixels from the screen's bottom left corner.
struct UiPointer {
    int id = 0;
    Vec2 position{0};
    Vec2 delta{0};  ///< Since the last drag event.
    Vec2 pressPosition{0};
};

// A component takes part by deriving from these. An event goes to the nearest object at or above the graphic that was
// hit which has a running handler of that kind, and there to every such handler.

class PressHandler {
public:
    virtual void OnPointerDown(const UiPointer&) {}
    /// Wherever the pointer is by then; also when a drag on something else takes the pointer away.
    virtual void OnPointerUp(const UiPointer&) {}

protected:
    ~PressHandler() = default;
};

class ClickHandler {
public:
    /// Pressed and let go over the same object, with no drag between.
    virtual void OnPointerClick(const UiPointer&) = 0;

protected:
    ~ClickHandler() = default;
};

class DragHandler {
public:
    /// Refusing hands the drag to a handler further up, as a sideways list inside an upright one does.
    virtual bool AcceptsDrag(Vec2 /*direction*/) const { return true; }
    /// Whether the drag begins with the first pixel, and not after the slack that a tap is allowed.
    virtual bool DragsAtOnce() const { return false; }

    virtual void OnBeginDrag(const UiPointer&) {}
    virtual void OnDrag(const UiPointer&) {}
    virtual void OnEndDrag(const UiPointer&) {}

protected:
    ~DragHandler() = default;
};

/// For the mouse only.
class HoverHandler {
public:
    virtual void OnHover(bool inside) = 0;

protected:
    ~HoverHandler() = default;
};

class WheelHandler {
public:
    /// Positive away from the player.
    virtual void OnWheel(float notches) = 0;

protected:
    ~WheelHandler() = default;
};

}  // namespace vq
