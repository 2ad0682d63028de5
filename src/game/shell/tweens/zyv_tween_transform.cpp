/*
 * Records the pose, scale and size of two objects once, then blends between these copies at each
 * step. As they are copies, an end may be the moving object itself.
 */
#include "game/shell/tweens/zyv_tween_transform.h"

#include "engine/ui/rect_transform.h"

namespace vq {

void ZyvTweenTransform::SetValue() {
    SetFromValues(from ? *from : Object());
    SetToValues(to ? *to : Object());
}

ZyvTweenTransform::Side ZyvTweenTransform::Record(const SceneObject& object) {
    Side side;
    // Asking for the size first has the widget laid out, and so placed.
    if (RectTransform* rect = object.GetComponent<RectTransform>()) side = {.size = rect->SizeDelta(), .isRect = true};
    side.position = object.Position();
    side.rotation = EulerAngles(object.Rotation());
    side.scale = object.LocalScale();
    return side;
}

void ZyvTweenTransform::ChangeValue(float factor) {
    // An end that is no widget counts with the default size of 100 by 100; when neither is one,
    // the size is left alone.
    if (RectTransform* rect = GetComponent<RectTransform>(); rect && (from_.isRect || to_.isRect))
        rect->SetSizeDelta(Lerp(from_.size, to_.size, factor));
    Object().SetPose(Lerp(from_.position, to_.position, factor), Euler(Lerp(from_.rotation, to_.rotation, factor)));
    Object().SetLocalScale(Lerp(from_.scale, to_.scale, factor));
}

}  // namespace vq
