/*
 * Turns the pinch input into a zoom speed, at once for the wheel but for two fingers only after
 * enough travel.
 */
#include "engine/ui/pinch_gesture.h"

#include "engine/device/window.h"
#include "engine/ui/pointer_router.h"

namespace vq {
namespace {

constexpr float kUnitsPerScreen = 7;

}  // namespace

std::optional<float> PinchGesture::Read() {
    const float screens = Input::Pinch() / float(Window::Size().y);
    const auto fingers = Input::Pointers();
    const bool wasTouching = std::exchange(touching_, fingers.size() == 2);
    if (!touching_) {
        executing_ = screens != 0 && IsFree(Input::MousePosition());
    } else if (!wasTouching) {
        // Decided once, as the second finger lands; sliding onto a widget later does not stop the
        // pinch.
        blocked_ = !IsFree(fingers[0].position) || !IsFree(fingers[1].position);
        executing_ = false;
        travel_ = 0;
    } else {
        travel_ += screens * kUnitsPerScreen;
        // Travel is signed, so parting and closing cancel out, but once begun the pinch lasts
        // until the finger count changes.
        executing_ |= !blocked_ && std::abs(travel_) >= threshold;
    }
    if (!executing_ || Time::UnscaledDelta() == 0) return {};
    return screens * zoomSpeed / Time::UnscaledDelta();
}

bool PinchGesture::IsFree(Vec2 pixel) const {
    const std::vector<SceneObject*> widgets = CastWidgets(pixel);
    return widgets.empty() || widgets.front() == passThrough;
}

}  // namespace vq
