#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"

namespace vq {

/// Tells when its widget has been held down for a while, once for each press.
class LongClickTrigger : public Component, public PressHandler {
public:
    float LongClickSeconds = 0.6f;
    SceneEvent<> OnLongClick;
    COMPONENT(LongClickTrigger, LongClickSeconds, OnLongClick);

    void OnPointerDown(const UiPointer&) override {
        LastDownTime = Time::Now();
        IsDown = true;
    }
    void OnPointerUp(const UiPointer&) override { IsDown = false; }

private:
    void OnDisable() override { IsDown = false; }
    void OnAfterFrame() override {
        if (!IsDown || Time::Now() <= LastDownTime + LongClickSeconds) return;
        IsDown = false;
        OnLongClick.Raise();
    }

    double LastDownTime = 0;
    bool IsDown = false;
};

}  // namespace vq
