/*
 * Tracks presses and hover, and turns them into feedback on an image. Pointer events and the
 * switch change the fields, then call `ShowState`, which sets the image's feedback and stores the
 * depth that `Modify` later applies to the children.
 */
#include "engine/ui/control.h"

#include "engine/ui/image.h"
#include "engine/ui/theme.h"

namespace vq {

bool Control::IsInteractable() const {
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        const auto* group = object->GetComponent<CanvasGroup>();
        if (group && !group->interactable) return false;
    }
    return interactable_;
}

void Control::SetInteractable(bool interactable) {
    interactable_ = interactable;
    if (whenDisabled) whenDisabled->SetActive(!interactable);
    ShowState();
}

void Control::Modify(CanvasState& state, const Rect&) const {
    // Covers the own switch alone; a `CanvasGroup` adds its own washed-out look.
    state.washedOut |= !interactable_ && !whenDisabled;
    if (depth_ > 0) state.childOffset.y -= depth_ * Object().Scale().y;
}

void Control::OnPointerDown(const UiPointer&) {
    ++presses_;
    ShowState();
}

void Control::OnPointerUp(const UiPointer&) {
    // A release can arrive after `OnDisable` has cleared the count, which must not go below 0.
    presses_ = std::max(presses_ - 1, 0);
    ShowState();
}

void Control::OnHover(bool inside) {
    hovered_ = inside;
    ShowState();
}

void Control::OnDisable() {
    presses_ = 0;
    OnHover(false);
}

void Control::ShowState() {
    Image* own = GetComponent<Image>();
    Image* image = face ? face.Get() : own;
    if (!image) return;

    const ControlLook& look = Theme::Current().controls;
    if (!IsInteractable() || (presses_ == 0 && !hovered_)) {
        image->SetFeedback(0, 0);
    } else if (presses_ > 0) {
        image->SetFeedback(-look.pressShade, look.pressDepth);
    } else {
        image->SetFeedback(look.hoverGlow, 0);
    }
    // Children sink along with the image on this object, but stay put when `face` is another one.
    depth_ = image == own ? image->Depth() : 0;
}

}  // namespace vq
