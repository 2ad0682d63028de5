#pragma once

#include "engine/math/curve.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"

namespace vq {

/// The clock of a tween. Each frame it turns real time into a factor, which a derived class turns into a property of
/// the object. A run that is played `Once` disables the component at its end.
class ZyvTweener : public Component, public PressHandler {
public:
    enum class Style { Once, Loop, PingPong };
    /// The `reverse` of a run from the end to the start.
    static constexpr int kBackward = -1;

    Style playStyle = Style::Once;
    Curve animationCurve = Curve::Linear(0, 0, 1, 1);
    float duration = 1;           ///< Seconds. With 0 it holds its end value and never ends.
    float startDelay = 0;         ///< Seconds before the first run only.
    bool ignoreTimescale = true;  ///< Off, it stands still while the game is slowed or stopped.
    float tweenTimer = 0;         ///< Seconds into the run; negative while a delay is waited out.
    int reverse = 0;              ///< Anything but `kBackward` runs forward.
    bool playing = true;
    bool resetAndPlayOnEnable = true;  ///< Cleared once a panel or button has taken charge of it; has no effect.
    bool whileclick = false;           ///< Plays only while the pointer is held on the object.
    COMPONENT(ZyvTweener, playStyle, animationCurve, duration, startDelay, ignoreTimescale, tweenTimer, reverse,
              playing, resetAndPlayOnEnable, whileclick);

    void PlayForward();
    void PlayReverse();
    /// Goes on, from the present value to `to`.
    void Play();
    /// Turns round: from the present value to `from`, and at the next call to `to`.
    void PlayBack();
    /// A whole run from the present value to `to`.
    void ResetToBegin();
    void Stop() { playing = false; }
    /// Stops at that factor, to which the curve is not applied.
    void Sample(float factor);
    void SetPlayStyle(Style style) { playStyle = style; }
    void SetActive(bool aBool) { SetEnabled(aBool); }

    /// For a panel that comes: enables it and plays forward, with the first step taken at once.
    void PlayIn();
    /// For a panel that goes: enables it and plays backward.
    void PlayOut();

    OPERATIONS(PlayForward, PlayReverse, Play, PlayBack, ResetToBegin, Stop, Sample, SetPlayStyle, SetActive, PlayIn,
               PlayOut);

    void OnPointerDown(const UiPointer&) override;
    void OnPointerUp(const UiPointer&) override;

protected:
    /// Reads the property, and makes `from` and `to` the ends of the run.
    virtual void SetValue() {}
    /// Works out the value for `factor`, which may lie a little outside 0…1, and applies it.
    virtual void ChangeValue(float /*factor*/) {}
    /// Writes the value to the object.
    virtual void ObjectType() {}
    /// Make the present value the start, and the end, of the run.
    virtual void SetStartValue() {}
    virtual void SetEndValue() {}

private:
    void OnSceneStart() override { SetUp(); }
    void OnFrame() override { Step(); }

    void SetUp();
    void Step();
    void EndRun();
    /// Where a backward run begins: a timer at `duration` means that the run is over.
    float JustBeforeEnd() const { return duration - 0.01f; }

    bool start = false;  ///< Whether it has been set up.
};

/// A tween that blends one value from `from` to `to`.
template <class T>
class ValueTween : public ZyvTweener {
public:
    T from{};
    T to{};
    COMPONENT(ValueTween, from, to);

    T value{};  ///< As last applied.

protected:
    ValueTween(T defaultFrom, T defaultTo) : from(defaultFrom), to(defaultTo) {}

    /// The property as the object has it.
    virtual T Read() = 0;

    void SetValue() override {
        value = Read();
        start_ = from;
        end_ = to;
    }
    void ChangeValue(float factor) override {
        value = Lerp(start_, end_, factor);
        ObjectType();
    }
    void SetStartValue() override {
        start_ = value;
        end_ = to;
    }
    void SetEndValue() override {
        start_ = from;
        end_ = value;
    }

    /// The ends of the present run.
    T start_ = from;
    T end_ = to;
};

}  // namespace vq
