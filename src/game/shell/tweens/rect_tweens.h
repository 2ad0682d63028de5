/*
 * Tweens the size of a widget, or the horizontal scale of a vertex effect. The base class blends
 * `value` and calls `ObjectType` to write it out; `Read` supplies the value from which a run
 * starts when it is told to go on from the present state.
 */
#pragma once

#include "engine/ui/rect_transform.h"
#include "game/shell/effects/vertex_effects.h"
#include "game/shell/tweens/zyv_tweener.h"

namespace vq {

class ZyvTweenWidth : public ValueTween<float> {
public:
    COMPONENT(ZyvTweenWidth);

    ZyvTweenWidth() : ValueTween(100, 0) {}

private:
    float Read() override { return RectTransform::Of(*this).SizeDelta().x; }
    void ObjectType() override { RectTransform::Of(*this).SetWidth(value); }
};

class ZyvTweenHeight : public ValueTween<float> {
public:
    COMPONENT(ZyvTweenHeight);

    ZyvTweenHeight() : ValueTween(100, 0) {}

private:
    float Read() override { return RectTransform::Of(*this).SizeDelta().y; }
    void ObjectType() override { RectTransform::Of(*this).SetHeight(value); }
};

// Writes both axes at each step, so a width or height tween running on the same widget would
// compete with it.
class ZyvTweenSize : public ValueTween<Vec2> {
public:
    COMPONENT(ZyvTweenSize);

    ZyvTweenSize() : ValueTween(Vec2(100), Vec2(0)) {}

private:
    Vec2 Read() override { return RectTransform::Of(*this).SizeDelta(); }
    void ObjectType() override { RectTransform::Of(*this).SetSizeDelta(value); }
};

/// Drives the `UIVertScale` on its object.
class ZyvVertTweener : public ValueTween<float> {
public:
    COMPONENT(ZyvVertTweener);

    ZyvVertTweener() : ValueTween(100, 0) {}

private:
    // The effect's own scale is not read. Until a step has been applied, `Play` therefore starts
    // from 0, not from what is on screen.
    float Read() override { return 0; }
    void ObjectType() override {
        auto& effect = Require<UIVertScale>();
        effect.xscale = value;
        effect.SetDirty();
    }
};

}  // namespace vq
