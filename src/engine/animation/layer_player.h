#pragma once

#include "engine/animation/animator_controller.h"

namespace vq {

/// What a layer plays. Where there is no such state, its name and tag are empty.
struct AnimatorStateInfo {
    NameId name;
    NameId tag;
    float speed = 0;  ///< Negative while it plays backward.
    float phase = 0;  ///< Cycles played since it was entered.
};

/// A clip at one moment, and its share in a layer's pose.
struct ClipSample {
    const AnimationClip* clip;  ///< Null for a share that leaves the pose as it is.
    int clipIndex;
    float phase;  ///< From 0 to 1.
    float weight;
    float speed;
};

/// What happened in a step, kept until the pose is complete and game code may safely run.
struct AnimatorNotices {
    std::vector<const AnimatorState*> entered;
    std::vector<const ClipEvent*> events;
};

/// Runs the state machine of one layer for one animator.
///
/// A state fades in over whatever was playing, fades included, so a transition can be interrupted
/// at any moment without a jump in the pose.
class LayerPlayer {
public:
    explicit LayerPlayer(const AnimatorLayer& layer);

    const AnimatorLayer& Layer() const { return *layer_; }
    void Enter(int state, float fadeSeconds);
    void Advance(float seconds, AnimatorParameters& parameters, AnimatorNotices& notices);
    /// Replaces `samples` with what the last `Advance` arrived at.
    void Collect(std::vector<ClipSample>& samples) const;

    /// The state being played, or being left during a transition.
    AnimatorStateInfo Current() const;
    /// The state being entered during a transition.
    AnimatorStateInfo Next() const;
    bool InTransition() const { return playing_.size() > 1; }

private:
    struct Playback {
        const AnimatorState* state = nullptr;
        float fadeSeconds = 0;
        float speed = 1;
        float age = 0;     ///< Seconds since it was entered.
        double phase = 0;  ///< Of the synchronised clips, in cycles; negative backward.
        double clock = 0;  ///< Of the others, in seconds.
        bool announced = false;
        ClipMix mix{};

        void Advance(float seconds, const AnimatorParameters& parameters);
        double CyclesOf(const ClipMix::Entry& entry) const;
        double CyclesPlayed() const;
        float Opacity() const;
        AnimatorStateInfo Info() const;
    };

    bool TryTransition(const AnimatorTransition& transition, AnimatorParameters& parameters);
    void TakeTransition(AnimatorParameters& parameters);

    const AnimatorLayer* layer_;
    std::vector<Playback> playing_;  ///< Oldest first; never empty.
};

}  // namespace vq
