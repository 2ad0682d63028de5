#pragma once

#include "engine/ui/pointer_handlers.h"
#include "game/shell/input/cross_input.h"

namespace vq {

/// Holds an axis at a value while it is pressed.
class CrossAxis : public Component, public PressHandler {
public:
    CrossInput::Axis axis = CrossInput::Axis::Vertical;
    float val = 0;        ///< While pressed.
    float defaulval = 0;  ///< Otherwise.
    COMPONENT(CrossAxis, axis, val, defaulval);

private:
    void OnSceneStart() override { CrossInput::SetAxis(axis, defaulval); }
    void OnPointerDown(const UiPointer&) override { Hold(true); }
    void OnPointerUp(const UiPointer&) override { Hold(false); }
    void OnDisable() override {
        if (held_) Hold(false);
    }

    void Hold(bool held) {
        held_ = held;
        CrossInput::SetAxis(axis, held ? val : defaulval);
    }

    bool held_ = false;
};

/// Holds a named button while it is pressed.
class CrossButton : public Component, public PressHandler {
public:
    std::string button;
    COMPONENT(CrossButton, button);

private:
    void OnPointerDown(const UiPointer&) override { CrossInput::SetButtonDown(button); }
    void OnPointerUp(const UiPointer&) override { CrossInput::SetButtonUp(button); }
    void OnDisable() override { CrossInput::SetButtonUp(button); }
};

/// Holds a named button from one click to the next.
class CrossSwitch : public Component, public ClickHandler {
public:
    std::string button;
    COMPONENT(CrossSwitch, button);

private:
    void OnPointerClick(const UiPointer&) override {
        if (CrossInput::GetButton(button)) {
            CrossInput::SetButtonUp(button);
        } else {
            CrossInput::SetButtonDown(button);
        }
    }
};

}  // namespace vq
