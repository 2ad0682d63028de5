/*
 * Turns a one-finger drag into two axis values that fade out smoothly. Drag events only add to
 * `pending_`; after each frame the sum is written to the axes and then shrunk, so the motion goes
 * on briefly after the finger lifts.
 */
#include "game/shell/input/orbit_helper.h"

#include "engine/device/window.h"

namespace vq {
namespace {

/// What a sweep across the whole screen adds to an axis, at any resolution.
constexpr float kAxisPerScreen = 1280 * 0.03f;
constexpr float kDecayRate = 11;

}  // namespace

void OrbitHelper::OnBeginDrag(const UiPointer& pointer) {
    if (std::exchange(rotate, true)) return;
    pointerId_ = pointer.id;
    lastPosition_ = pointer.position;
    CrossInput::SetButton(CrossInput::Btn::btn1, true);
}

void OrbitHelper::OnDrag(const UiPointer& pointer) {
    if (!rotate || pointer.id != pointerId_) return;
    // Both directions are divided by the width, so they are equally sensitive. In a window 1280
    // wide, 100 pixels add 3.
    pending_ +=
        (pointer.position - std::exchange(lastPosition_, pointer.position)) * (kAxisPerScreen / Window::Size().x);
}

void OrbitHelper::OnEndDrag(const UiPointer& pointer) {
    if (pointer.id == pointerId_) EndDrag();
}

void OrbitHelper::OnDisable() {
    // Cleared first, so that no leftover glide resumes when the surface is enabled again.
    pending_ = {};
    EndDrag();
}

void OrbitHelper::EndDrag() {
    WriteAxes({});
    if (std::exchange(rotate, false)) CrossInput::SetButton(CrossInput::Btn::btn1, false);
}

void OrbitHelper::OnAfterFrame() {
    WriteAxes(pending_);
    // At 60 frames a second about 82% is kept each frame. The clamp makes a frame longer than 1/11
    // second end the glide, where the factor would otherwise turn negative and reverse it.
    pending_ *= 1 - Clamp01(Time::UnscaledDelta() * kDecayRate);
}

void OrbitHelper::WriteAxes(Vec2 values) const {
    CrossInput::SetAxis(xaxis, values.x);
    CrossInput::SetAxis(yaxis, values.y);
}

}  // namespace vq
