/*
 * Runs the clock shared by the tweens. `SetUp` fixes the ends of the run once; `Step` then
 * advances the timer each frame, passes it through the curve to `ChangeValue`, and lets `EndRun`
 * stop, restart or turn the run round. The play methods only set timer, direction and ends for the
 * next step.
 */
#include "game/shell/tweens/zyv_tweener.h"

namespace vq {
namespace {

// Caps the time one frame may add, so a two-second stall moves a run on by 0.2 seconds and does
// not skip it.
constexpr float kLongestStep = 0.2f;

}  // namespace

void ZyvTweener::PlayForward() {
    tweenTimer = 0;
    reverse = 0;
    playing = true;
}

void ZyvTweener::PlayReverse() {
    tweenTimer = JustBeforeEnd();
    reverse = kBackward;
    playing = true;
}

void ZyvTweener::Play() {
    playing = true;
    SetStartValue();
}

void ZyvTweener::PlayBack() {
    if (reverse == kBackward) return ResetToBegin();
    PlayReverse();
    SetEndValue();
}

void ZyvTweener::ResetToBegin() {
    PlayForward();
    SetStartValue();
}

void ZyvTweener::Sample(float factor) {
    playing = false;
    ChangeValue(factor);
}

void ZyvTweener::PlayIn() {
    resetAndPlayOnEnable = false;
    // Comes before `SetUp`, which may set the timer to minus the start delay; the other way round,
    // the delay would be lost.
    PlayForward();
    SetEnabled(true);
    SetUp();
    Step();
}

void ZyvTweener::PlayOut() {
    resetAndPlayOnEnable = false;
    PlayReverse();
    SetEnabled(true);
}

void ZyvTweener::OnPointerDown(const UiPointer&) {
    if (whileclick) playing = true;
}

void ZyvTweener::OnPointerUp(const UiPointer&) {
    if (whileclick) playing = false;
}

void ZyvTweener::SetUp() {
    if (std::exchange(start, true)) return;
    SetValue();
    if (reverse != kBackward) {
        startDelay = std::abs(startDelay);
        tweenTimer = -startDelay;
    }
    if (whileclick) playing = false;
}

void ZyvTweener::Step() {
    if (!playing || (!ignoreTimescale && Time::scale < 1)) return;
    const float seconds = std::min(Time::UnscaledDelta(), kLongestStep);
    if (tweenTimer < 0) {
        tweenTimer += seconds;
        return;
    }
    const bool backward = reverse == kBackward;
    if (duration == 0) ChangeValue(backward ? 0 : 1);
    if (tweenTimer >= duration) return;

    tweenTimer += backward ? -seconds : seconds;
    ChangeValue(animationCurve.Evaluate(tweenTimer / duration));
    if (tweenTimer < 0 || tweenTimer >= duration) EndRun();
}

void ZyvTweener::EndRun() {
    switch (playStyle) {
        case Style::Once:
            // Parks the timer at the end after a backward run too, where `Step` does nothing until
            // the timer is set anew.
            tweenTimer = duration;
            playing = false;
            SetEnabled(false);
            break;
        case Style::Loop: tweenTimer = reverse == kBackward ? JustBeforeEnd() : 0; break;
        case Style::PingPong:
            // From 0 the direction goes to -1, then 1, then -1 again.
            reverse = reverse == 0 ? kBackward : -reverse;
            // An overshoot below zero stays, and is waited out like a delay.
            if (tweenTimer >= duration) tweenTimer = JustBeforeEnd();
            break;
    }
}

}  // namespace vq
