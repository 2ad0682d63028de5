/*
 * Turns a click into an event while the control and the groups above it are interactable.
 */
#pragma once

#include "engine/ui/control.h"

namespace vq {

class Button : public Control, public ClickHandler {
public:
    SceneEvent<> onClick;
    COMPONENT(Button, onClick);

    void OnPointerClick(const UiPointer&) override {
        if (IsInteractable()) onClick.Raise();
    }
};

}  // namespace vq
