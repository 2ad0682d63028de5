/*
 * Runs one layer's state machine as a short stack of playbacks, the newest fading in over the
 * older ones. Each step first takes at most one transition, then advances every playback, drops
 * those that are fully covered, and notes entered states and passed clip events. `Collect`
 * afterwards turns the stack into weighted clip samples. The stack always holds at least one
 * playback, and its states point into the layer, which must outlive the player.
 */
#include "engine/animation/layer_player.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vq {
namespace {

/// The most states that fade into each other at once.
constexpr size_t kMaxPlaying = 4;

/// The place in a clip, from 0 to 1, after `cycles`. A clip that does not loop stops at its end.
float PhaseIn(const AnimationClip& clip, double cycles) {
    if (clip.loop) return static_cast<float>(cycles - std::floor(cycles));
    // Played backward, the clip runs from its end: -0.25 cycles gives 0.75, and anything below -1
    // stays at 0.
    return static_cast<float>(std::clamp(cycles < 0 ? 1 + cycles : cycles, 0.0, 1.0));
}

/// Whether playing from `from` to `to` cycles passes `event`. The step's start counts, its end does not.
bool Passes(const AnimationClip& clip, const ClipEvent& event, double from, double to) {
    // Counting only one end of the step keeps an event on the border of two steps from being
    // reported twice. Backward play is mirrored into forward play.
    double place = event.time / clip.duration;
    if (to < from) {
        place = 1 - place;
        from = -from;
        to = -to;
    }
    // Moves the event to its first occurrence at or after `from`. With place 0.25 and a step from
    // 2.1 to 2.3, ceil(1.85) = 2 gives 2.25, which is passed.
    if (clip.loop) place += std::ceil(from - place);
    return from <= place && place < to;
}

}  // namespace

void LayerPlayer::Playback::Advance(float seconds, const AnimatorParameters& parameters) {
    const float factor = state->speedIndex == AnimatorParameters::kNone ? 1 : parameters[state->speedIndex];
    speed = state->speed * factor;
    mix.Resolve(*state, parameters);
    age += std::abs(seconds);
    // The entries' speeds already contain the state's own speed, so only the parameter's factor is
    // applied here, while `clock` needs both. The rate depends on the mix, which must be resolved
    // first.
    phase += seconds * factor * mix.CycleRate();
    clock += seconds * speed;
}

// Callers check for a clip first, since the unsynchronised case divides by its duration. `clock`
// already includes the state's speed, so that is not multiplied in again when the state itself is
// the motion.
double LayerPlayer::Playback::CyclesOf(const ClipMix::Entry& entry) const {
    const Motion& motion = *entry.motion;
    if (motion.sync) return phase;
    return clock * (&motion == state ? 1 : motion.speed) / motion.clip->duration;
}

double LayerPlayer::Playback::CyclesPlayed() const {
    // The mix is empty until the first `Advance`, and `Heaviest` needs an entry.
    if (mix.Entries().empty()) return 0;
    // A state without a clip counts as one second long.
    return std::abs(mix.Heaviest().motion->clip ? CyclesOf(mix.Heaviest()) : clock);
}

float LayerPlayer::Playback::Opacity() const {
    // A fade of 0 seconds is opaque at once and never reaches `smoothstep`.
    return age >= fadeSeconds ? 1 : glm::smoothstep(0.0f, fadeSeconds, age);
}

AnimatorStateInfo LayerPlayer::Playback::Info() const {
    return {state->name, state->tag, speed, static_cast<float>(CyclesPlayed())};
}

LayerPlayer::LayerPlayer(const AnimatorLayer& layer) : layer_(&layer) {
    playing_.reserve(kMaxPlaying);
    Enter(0, 0);
}

void LayerPlayer::Enter(int state, float fadeSeconds) {
    if (fadeSeconds <= 0) playing_.clear();
    // The oldest is dropped to make room. The next one becomes the bottom, which `Collect` treats
    // as opaque.
    if (playing_.size() == kMaxPlaying) playing_.erase(playing_.begin());
    const AnimatorState& entered = layer_->states[state];
    playing_.push_back({.state = &entered, .fadeSeconds = fadeSeconds, .speed = entered.speed});
}

bool LayerPlayer::TryTransition(const AnimatorTransition& transition, AnimatorParameters& parameters) {
    if (transition.exitTime && playing_.back().CyclesPlayed() < *transition.exitTime) return false;
    // All conditions are tested before any trigger is consumed, so a transition that fails leaves
    // its triggers set.
    for (const AnimatorCondition& condition : transition.conditions) {
        if (!condition.Holds(parameters)) return false;
    }
    for (const AnimatorCondition& condition : transition.conditions) parameters.Consume(condition.Parameter());
    Enter(transition.target, transition.fade);
    return true;
}

void LayerPlayer::TakeTransition(AnimatorParameters& parameters) {
    const AnimatorState* state = playing_.back().state;
    for (const AnimatorTransition& transition : layer_->anyState) {
        // Without this check a condition that stays true would restart the state in every step.
        if (&layer_->states[transition.target] != state && TryTransition(transition, parameters)) return;
    }
    for (const AnimatorTransition& transition : state->transitions) {
        if (TryTransition(transition, parameters)) return;
    }
}

void LayerPlayer::Advance(float seconds, AnimatorParameters& parameters, AnimatorNotices& notices) {
    TakeTransition(parameters);

    // The copy keeps the old phase and clock, so both ends of the step can be measured for the
    // clip that speaks after it.
    const Playback before = playing_.back();
    for (Playback& playback : playing_) {
        playback.Advance(seconds, parameters);
        if (!std::exchange(playback.announced, true)) notices.entered.push_back(playback.state);
    }
    const auto opaque = std::find_if(playing_.rbegin(), playing_.rend(),
                                     [](const Playback& playback) { return playback.Opacity() == 1; });
    // Everything older than the newest opaque playback is invisible. For opacities 1, 0.4, 1, 0.3
    // the first two go.
    if (opaque != playing_.rend()) playing_.erase(playing_.begin(), opaque.base() - 1);

    // Only one clip speaks, or every hoof beat of a blend would sound twice.
    const ClipMix::Entry& speaker = playing_.back().mix.Heaviest();
    if (const AnimationClip* clip = speaker.motion->clip.get()) {
        for (const ClipEvent& event : clip->events) {
            if (Passes(*clip, event, before.CyclesOf(speaker), playing_.back().CyclesOf(speaker)))
                notices.events.push_back(&event);
        }
    }
}

void LayerPlayer::Collect(std::vector<ClipSample>& samples) const {
    samples.clear();
    float uncovered = 1;
    for (size_t i = playing_.size(); i-- > 0;) {
        const Playback& playback = playing_[i];
        // Each playback takes its opacity's share of what newer ones leave, and the oldest takes
        // the rest, so the weights sum to 1. Opacities of 0.5 and 0.5 over a third playback give
        // 0.5, 0.25 and 0.25.
        const float weight = uncovered * (i == 0 ? 1 : playback.Opacity());
        uncovered -= weight;
        for (const ClipMix::Entry& entry : playback.mix.Entries()) {
            const AnimationClip* clip = entry.motion->clip.get();
            // Dividing out the state's speed leaves the parameter's factor, as `entry.speed`
            // contains the former already.
            const float factor = playback.state->speed != 0 ? playback.speed / playback.state->speed : 0;
            samples.push_back({clip, entry.motion->clipIndex, clip ? PhaseIn(*clip, playback.CyclesOf(entry)) : 0,
                               weight * entry.weight, entry.speed * factor});
        }
    }
}

AnimatorStateInfo LayerPlayer::Current() const {
    // During a transition this is the second newest, even when older states are still fading.
    return playing_[playing_.size() - (InTransition() ? 2 : 1)].Info();
}

AnimatorStateInfo LayerPlayer::Next() const {
    return InTransition() ? playing_.back().Info() : AnimatorStateInfo{};
}

}  // namespace vq
