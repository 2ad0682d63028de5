#pragma once

#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"

namespace vq {

/// The objects whose graphics take the pointer at `pixel`, on all canvases, the one in front first.
std::vector<SceneObject*> CastWidgets(Vec2 pixel);
/// The same into `hits`, which is emptied first, for a caller that asks every frame and keeps its buffer.
void CastWidgets(Vec2 pixel, std::vector<SceneObject*>& hits);

/// Turns the frame's pointer input into the calls of "engine/ui/pointer_handlers.h".
class PointerRouter {
public:
    /// Before a press is handled, with the object that was hit or null.
    static inline Event<SceneObject*> pressing;

    void Route();

private:
    struct Contact {
        UiPointer pointer;
        Ref<SceneObject> hit;
        Ref<SceneObject> pressed;
        Ref<SceneObject> clickable;
        Ref<SceneObject> dragged;
    };

    void Handle(const PointerEvent& event);
    void Press(const PointerEvent& event);
    void Move(Contact& contact, Vec2 position);
    void BeginDrag(Contact& contact);
    void Release(Contact contact);
    void Hover();

    std::vector<Contact> contacts_;
    Ref<SceneObject> hovered_;
    bool hasMouse_ = false;
};

}  // namespace vq
