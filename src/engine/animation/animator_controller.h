#pragma once

#include <optional>

#include "base/ordered_map.h"
#include "engine/animation/motion.h"

namespace vq {

class Animator;

/// Code attached to a state. It is shared by every animator that uses the controller.
class StateBehaviour : public Asset {
public:
    virtual void OnStateEnter(Animator& animator) = 0;
};

struct AnimatorTransition {
    std::string to;
    std::vector<std::string> when;  ///< Conditions that must all hold; see `AnimatorCondition`.
    std::optional<float> exitTime;  ///< Cycles that the state must have played first.
    float fade = 0.2f;              ///< Seconds.
    RECORD(AnimatorTransition, to, when, exitTime, fade);

    int target = -1;                            ///< Set by the controller.
    std::vector<AnimatorCondition> conditions;  ///< Set by the controller.
};

struct AnimatorState : Motion {
    std::string name;
    std::string tag;                              ///< Lets code recognise a group of states.
    std::string speedParameter;                   ///< Multiplies `speed`.
    std::vector<AnimatorTransition> transitions;  ///< The first that applies is taken.
    std::vector<std::shared_ptr<StateBehaviour>> behaviours;
    RECORD(AnimatorState, name, tag, speedParameter, transitions, behaviours);

    int speedIndex = AnimatorParameters::kNone;  ///< Set by the controller.
};

/// A state machine whose pose is laid over those of the layers before it.
struct AnimatorLayer {
    std::vector<AnimatorState> states;  ///< The first plays at the start.
    /// Tried before the playing state's own transitions, unless they lead to that state.
    std::vector<AnimatorTransition> anyState;
    std::vector<std::string> mask;  ///< The layer moves these bones and all below them; empty for all.
    float weight = 1;
    bool additive = false;  ///< Add the clips' difference from the rest pose instead of replacing.
    RECORD(AnimatorLayer, states, anyState, mask, weight, additive);

    /// The index of the state called `name`, or -1.
    int Find(NameId name) const;
};

/// Says which clips a body plays for which parameter values.
class AnimatorController : public Asset {
public:
    TextMap<float> floats;
    TextMap<int> ints;
    TextMap<bool> bools;
    std::vector<std::string> triggers;  ///< Stay set until a transition uses them.
    std::vector<AnimatorLayer> layers;
    RECORD(AnimatorController, floats, ints, bools, triggers, layers);

    /// Resolves the names used in the layers. Throws if one is unknown.
    void OnLoaded() override;

    const AnimatorParameters& DefaultParameters() const { return defaults_; }
    /// Every clip that a state plays, once each.
    std::span<const AnimationClip* const> Clips() const { return clips_; }

private:
    void Link(Motion& motion, int depth);
    void Link(AnimatorTransition& transition, const AnimatorLayer& layer) const;

    AnimatorParameters defaults_;
    std::vector<const AnimationClip*> clips_;
};

}  // namespace vq
