#pragma once

#include "engine/ui/pointer_handlers.h"
#include "engine/ui/rect_transform.h"

namespace vq {

/// Moves `content` inside its parent, the viewport, by drag and wheel. Code may shift the content at any time: drags
/// and glides carry on from wherever it is.
class ScrollView : public Component, public DragHandler, public WheelHandler {
public:
    static constexpr int kCreationOrder = kPlatformOrder;

    Ref<RectTransform> content;
    Ref<SceneObject> whenEmpty;  ///< Shown while the content has no child that is switched on.
    bool horizontal = false;
    bool vertical = true;
    /// With the normalised position, after a frame in which the content has moved or changed its size.
    SceneEvent<Vec2> onScrolled;
    COMPONENT(ScrollView, content, whenEmpty, horizontal, vertical, onScrolled);
    OPERATIONS(SetHorizontalPosition, SetVerticalPosition);

    RectTransform& Viewport() const { return RectTransform::Of(*content->Object().Parent()); }

    /// x is 0 at the left and y is 1 at the top. Each reads 0 while the content fits.
    Vec2 NormalizedPosition() const;
    void SetHorizontalPosition(float position) { SetPosition(0, position); }
    void SetVerticalPosition(float position) { SetPosition(1, position); }

    /// Of the content, in canvas units per second.
    Vec2 Velocity() const { return velocity_; }
    void StopMovement();

    bool AcceptsDrag(Vec2 direction) const override;
    void OnBeginDrag(const UiPointer& pointer) override;
    void OnDrag(const UiPointer& pointer) override;
    void OnEndDrag(const UiPointer& pointer) override;
    void OnWheel(float notches) override;

private:
    /// How far the content can move in the negative and the positive direction. A bound that it is past changes sign.
    Rect Freedom() const;
    Vec2 Axes() const { return Vec2(horizontal, vertical); }
    void Shift(Vec2 by);
    void SetPosition(int axis, float position);
    void Glide(float seconds);

    void OnAfterFrame() override;
    void OnDisable() override;

    std::optional<int> draggingPointer_;
    Vec2 draggedThisFrame_{0};
    Vec2 velocity_{0};
    Vec2 wheelLeft_{0};
    std::optional<Rect> reportedFreedom_;
};

}  // namespace vq
