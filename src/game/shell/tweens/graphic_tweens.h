#pragma once

#include "engine/math/color.h"
#include "game/shell/tweens/zyv_tweener.h"

namespace vq {

/// Fades the graphic on its object.
class ZyvTweenAlpha : public ValueTween<float> {
public:
    bool includeChildren = true;  ///< Every graphic below takes the same alpha, whatever it had.
    COMPONENT(ZyvTweenAlpha, includeChildren);

    ZyvTweenAlpha() : ValueTween(1, 0) {}

private:
    float Read() override;
    void ObjectType() override;
};

/// Tints the graphic on its object, and leaves its alpha alone.
class ZyvTweenColor : public ValueTween<Color> {
public:
    bool includeChildren = false;  ///< Every graphic below takes the colour, and this one's first alpha with it.
    COMPONENT(ZyvTweenColor, includeChildren);

    ZyvTweenColor() : ValueTween(kWhite, kWhite) {}

private:
    Color Read() override;
    void ChangeValue(float factor) override;
    void ObjectType() override;
};

/// Switches graphics off and on. It keeps its own time, and ignores the curve and `duration`.
class ZyvTweenBlink : public ZyvTweener {
public:
    float from = 0.5f;                ///< Seconds shown.
    float to = 0.75f;                 ///< Seconds hidden.
    int count = -1;                   ///< How often it hides; negative for ever.
    bool deactivateWhenDone = false;  ///< It ends hidden.
    bool includeChildren = true;
    COMPONENT(ZyvTweenBlink, from, to, count, deactivateWhenDone, includeChildren);

    bool value = false;  ///< Whether it is shown.

private:
    void SetValue() override;
    void ChangeValue(float) override;
    void ObjectType() override;
    void SetStartValue() override { from = 0; }
    void SetEndValue() override { to = 0; }

    // What is left of each phase, and of `count`.
    float onTime = 0;
    float offTime = 0;
    int blinkTimes = 0;
};

}  // namespace vq
