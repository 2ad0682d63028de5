#pragma once

#include "engine/ui/rect_transform.h"
#include "game/shell/tweens/zyv_tweener.h"

namespace vq {

/// Moves its object through the world.
class ZyvTweenPosObj : public ValueTween<Vec3> {
public:
    bool relativeToObject = false;  ///< `from` and `to` count from where the object stood at first.
    COMPONENT(ZyvTweenPosObj, relativeToObject);

    ZyvTweenPosObj() : ValueTween(Vec3(0), Vec3(0)) {}

private:
    Vec3 Read() override { return Object().Position(); }
    void ObjectType() override { Object().SetPosition(value); }
    void SetValue() override {
        ValueTween::SetValue();
        if (!relativeToObject) return;
        start_ += value;
        end_ += value;
    }
};

/// Moves a widget by its anchored position.
class ZyvTweenPosition : public ZyvTweenPosObj {
public:
    COMPONENT(ZyvTweenPosition);

    /// Makes `to` the place where the widget is.
    void SetTo() { to = Read(); }
    OPERATIONS(SetTo);

private:
    Vec3 Read() override { return Vec3(RectTransform::Of(*this).AnchoredPosition(), 0); }
    void ObjectType() override { RectTransform::Of(*this).SetAnchoredPosition(value); }
};

/// Turns its object by Euler degrees in the world. They do not wrap: 350 to 10 passes 180.
class ZyvTweenRotation : public ValueTween<Vec3> {
public:
    bool additive = false;  ///< Has no effect.
    COMPONENT(ZyvTweenRotation, additive);

    ZyvTweenRotation() : ValueTween(Vec3(0), Vec3(0)) {}

private:
    Vec3 Read() override { return EulerAngles(Object().Rotation()); }
    void ObjectType() override { Object().SetRotation(Euler(value)); }
    void SetEndValue() override {
        from = start_ + end_;
        ValueTween::SetEndValue();
    }
};

class ZyvTweenScale : public ValueTween<Vec3> {
public:
    COMPONENT(ZyvTweenScale);

    ZyvTweenScale() : ValueTween(Vec3(1), Vec3(1)) {}

private:
    Vec3 Read() override { return Object().LocalScale(); }
    void ObjectType() override { Object().SetLocalScale(value); }
};

}  // namespace vq
