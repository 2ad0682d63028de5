/*
 * Turns a press and drag into two axis values and shows them with a base and a handle. A press
 * moves the base under the finger and zeroes the axes, each drag is measured from that point, and
 * lifting the finger or disabling the component brings everything back to rest.
 */
#include "game/shell/input/touch_input.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/shell/utility.h"

namespace vq {
namespace {

constexpr float kIdleAlpha = 0.3f;
/// Lets a diagonal drag reach full deflection on both axes.
constexpr float kDirectionGain = std::numbers::sqrt2_v<float>;
constexpr float kTiltPerUnit = -0.5f;

}  // namespace

void TouchInput::OnSceneStart() {
    colors_ = {back->GetColor(), handle->GetColor()};
}

void TouchInput::OnPointerDown(const UiPointer& pointer) {
    Paint(true);
    origin_ = pointer.position;
    back->Object().SetPosition(Vec3(origin_, 0));
    RectTransform::Of(*handle).SetAnchoredPosition({});
    WriteAxes({});
    OnAxisChange.Raise({});
}

void TouchInput::OnDrag(const UiPointer& pointer) {
    // Dividing by the canvas scale brings pixels into the units of `max`: at scale 2, a drag of
    // 100 pixels is an offset of 50.
    const Vec2 offset = ClampLength((pointer.position - origin_) / GetInParents<Canvas>()->ScaleFactor(), max);
    const Vec2 shown(upward ? 0 : offset.x, sideway ? 0 : offset.y);
    RectTransform::Of(*handle).SetAnchoredPosition(shown);
    if (rotate) handle->Object().SetLocalRotation(Euler(0, 0, shown.x * kTiltPerUnit));
    // A full diagonal drag has the direction (0.71, 0.71), which the gain raises to (1, 1). Half a
    // radius straight right gives (0.5, 0), since the clamp undoes the gain there.
    WriteAxes(Length(offset) / max * glm::clamp(Normalize(offset) * kDirectionGain, -1.0f, 1.0f));
    OnAxisChange.Raise({CrossInput::GetAxis(hor), CrossInput::GetAxis(ver)});
}

void TouchInput::OnPointerUp(const UiPointer&) {
    Rest();
    OnAxisChange.Raise({});
}

void TouchInput::Rest() {
    RectTransform::Of(*back).SetAnchoredPosition({});
    RectTransform::Of(*handle).SetAnchoredPosition({});
    handle->Object().SetLocalRotation(kIdentity);
    Paint(false);
    WriteAxes({});
}

void TouchInput::WriteAxes(Vec2 deflection) {
    const auto remap = [this](float value) { return Utility::Deadzone(value, deadzone) / (1 - deadzone); };
    // A locked axis is not written at all, not even with zero, so another control can drive it.
    if (!upward) CrossInput::SetAxis(hor, remap(deflection.x));
    if (!sideway) CrossInput::SetAxis(ver, remap(deflection.y));
}

void TouchInput::Paint(bool inUse) {
    // `Rest` also runs on disabling, which may come before the start has recorded the colours.
    if (!colors_) return;
    const auto [backColor, handleColor] = *colors_;
    // A base authored as fully transparent stays invisible at rest.
    back->SetColor(inUse || backColor.a == 0 ? backColor : backColor.WithAlpha(kIdleAlpha));
    handle->SetColor(inUse ? handleColor : handleColor.WithAlpha(kIdleAlpha));
}

}  // namespace vq
