/*
 * Fades, tints and blinks UI graphics. Each tween works out one value per step and applies it
 * through `ForGraphics`, to its own graphic or to those below as well. The starting value comes
 * from the object's own graphic alone.
 */
#include "game/shell/tweens/graphic_tweens.h"

#include "engine/ui/graphic.h"

namespace vq {
namespace {

/// The object's own graphic, and with `children` those of the active objects below it.
void ForGraphics(const SceneObject& top, bool children, auto visit) {
    const auto visitOwn = [&](const SceneObject& object) {
        if (Graphic* graphic = object.GetComponent<Graphic>()) visit(*graphic);
    };
    if (children) {
        top.ForEach(Inactive::Skip, visitOwn);
    } else {
        visitOwn(top);
    }
}

Color ColorOf(const SceneObject& object) {
    const Graphic* graphic = object.GetComponent<Graphic>();
    return graphic ? graphic->GetColor() : kWhite;
}

}  // namespace

float ZyvTweenAlpha::Read() {
    return ColorOf(Object()).a;
}

void ZyvTweenAlpha::ObjectType() {
    ForGraphics(Object(), includeChildren, [&](Graphic& graphic) { graphic.SetAlpha(value); });
}

Color ZyvTweenColor::Read() {
    return ColorOf(Object());
}

void ZyvTweenColor::ChangeValue(float factor) {
    // The blend's alpha is dropped for the one `value` already has, which `Read` took from the
    // graphic.
    value = Lerp(start_, end_, factor).WithAlpha(value.a);
    ObjectType();
}

void ZyvTweenColor::ObjectType() {
    ForGraphics(Object(), includeChildren, [&](Graphic& graphic) {
        // Without children the graphic's present alpha is kept, so a fade may run on it at the
        // same time.
        graphic.SetColor(includeChildren ? value : value.WithAlpha(graphic.GetColor().a));
    });
}

void ZyvTweenBlink::SetValue() {
    if (const Graphic* graphic = GetComponent<Graphic>()) value = graphic->IsEnabled();
    blinkTimes = count;
    onTime = from;
    offTime = to;
    // Longer than either phase, so the base clock, set back at each flip, does not run out within
    // one: 0.5 and 0.75 give 1.25.
    duration = from + to;
}

void ZyvTweenBlink::ChangeValue(float) {
    float& left = value ? onTime : offTime;
    left -= Time::UnscaledDelta();
    if (left > 0) return;

    left = value ? from : to;
    if (blinkTimes == 0) {
        playing = false;
        value = !deactivateWhenDone;
    } else {
        // Counted down on hiding only. With a count of 2 it hides, shows and hides again, which
        // leaves 0; the end of that hidden phase stops the run. A negative count is never lowered
        // and so never reaches 0.
        if (value && blinkTimes > 0) --blinkTimes;
        value = !value;
    }
    // So that the base clock never ends the run.
    tweenTimer = 0;
    ObjectType();
}

void ZyvTweenBlink::ObjectType() {
    ForGraphics(Object(), includeChildren, [&](Graphic& graphic) { graphic.SetEnabled(value); });
}

}  // namespace vq
