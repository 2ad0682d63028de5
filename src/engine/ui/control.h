#pragma once

#include "engine/ui/canvas_modifier.h"
#include "engine/ui/pointer_handlers.h"

namespace vq {

class Image;

/// Base of the widgets that the player works. It shows hover, press and being disabled.
class Control : public CanvasModifier, public PressHandler, public HoverHandler {
public:
    Ref<Image> face;  ///< What lights up and sinks; by default the image on this object.
    /// Shown while it is not interactable, in place of the washed-out look: for the chosen one of a row of buttons.
    Ref<SceneObject> whenDisabled;
    COMPONENT(Control, face, whenDisabled, interactable_);
    OPERATIONS(SetInteractable);

    /// Its own switch, and that of every `CanvasGroup` above it.
    bool IsInteractable() const;
    void SetInteractable(bool interactable);

    void Modify(CanvasState& state, const Rect&) const override;
    void OnPointerDown(const UiPointer&) override;
    void OnPointerUp(const UiPointer&) override;
    void OnHover(bool inside) override;

protected:
    void OnDisable() override;

private:
    void ShowState();

    bool interactable_ = true;
    bool hovered_ = false;
    int presses_ = 0;
    float depth_ = 0;
};

}  // namespace vq
