#pragma once

#include "engine/math/color.h"
#include "engine/ui/rect_transform.h"

namespace vq {

/// What a widget inherits from those above it.
struct CanvasState {
    Rect clip;            ///< In pixels.
    Vec2 offset{0};       ///< In pixels; moves the picture and not the layout.
    Vec2 childOffset{0};  ///< Joins `offset` below this widget.
    float alpha = 1;
    bool washedOut = false;  ///< Drawn as a disabled control.
    bool takesPointer = true;

    bool operator==(const CanvasState&) const = default;
};

/// A component that changes how its object and everything below it is drawn or hit.
class CanvasModifier : public Component {
public:
    static constexpr int kCreationOrder = kPlatformOrder;

    virtual void Modify(CanvasState& state, const Rect& area) const = 0;
};

/// Fades a whole tree, and can take it out of the pointer's reach.
class CanvasGroup : public CanvasModifier {
public:
    float alpha = 1;
    bool interactable = true;  ///< Off, all below it looks and acts disabled.
    bool blocksPointer = true;
    COMPONENT(CanvasGroup, alpha, interactable, blocksPointer);

    void Modify(CanvasState& state, const Rect&) const override {
        state.alpha *= Clamp01(alpha);
        state.takesPointer &= blocksPointer;
        state.washedOut |= !interactable;
    }
};

/// Hides whatever reaches outside its rectangle.
class Mask : public CanvasModifier {
public:
    COMPONENT(Mask);

    void Modify(CanvasState& state, const Rect& area) const override {
        state.clip = state.clip.Intersection(BoxAround(area, Object().LocalToWorld()).Moved(state.offset));
    }
};

}  // namespace vq
