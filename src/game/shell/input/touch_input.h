#pragma once

#include "engine/math/color.h"
#include "engine/ui/pointer_handlers.h"
#include "game/shell/input/cross_input.h"

namespace vq {

class Image;

/// A floating joystick: its base jumps to where the finger lands in its area, and the drag becomes two axes.
class TouchInput : public Component, public PressHandler, public DragHandler {
public:
    Ref<Image> back;     ///< The base.
    Ref<Image> handle;   ///< A child of the base.
    float max = 100;     ///< The stick's radius in canvas units.
    float deadzone = 0;  ///< On each axis, as a share of full deflection.
    CrossInput::Axis hor = CrossInput::Axis::Horizontal;
    CrossInput::Axis ver = CrossInput::Axis::Vertical;
    bool sideway = false;  ///< It moves only sideways.
    bool upward = false;   ///< It moves only up and down.
    bool rotate = false;   ///< The handle tilts as it goes sideways.
    SceneEvent<Vec2> OnAxisChange;
    COMPONENT(TouchInput, back, handle, max, deadzone, hor, ver, sideway, upward, rotate, OnAxisChange);

    void setsideways(bool val) { sideway = val; }
    OPERATIONS(setsideways);

private:
    void OnSceneStart() override;
    void OnDisable() override { Rest(); }
    void OnPointerDown(const UiPointer& pointer) override;
    void OnPointerUp(const UiPointer&) override;
    bool DragsAtOnce() const override { return true; }
    void OnDrag(const UiPointer& pointer) override;

    void Rest();
    void WriteAxes(Vec2 deflection);
    void Paint(bool inUse);

    /// The base's and the handle's as authored; none until the scene has started.
    std::optional<std::array<Color, 2>> colors_;
    Vec2 origin_{};  ///< Where the finger landed, in pixels.
};

}  // namespace vq
