#pragma once

#include "engine/scene/component.h"

namespace vq {

class ChallangeUI;
class Collider;
class DButton;

/// A zone that offers "Enter Challenge" to the player who rides into it, and runs a short timed or goal-driven task
/// with the scene's HUD. One challenge runs at a time. The kinds extend `OnStart` and `OnEnd`, and have frames of their
/// own.
class Challenge : public Component {
public:
    /// The scene's HUD.
    static inline Ref<ChallangeUI> ui;
    /// Some challenge is running, and no zone answers the player.
    static inline bool inChallange = false;

    bool CanRestart = false;  ///< The HUD offers a restart during the run.
    float time = -1;          ///< Seconds that a run may last; 0 or less is no limit and no timer.
    std::string key;          ///< Where a best result is stored, for the kinds that keep one.
    std::string header;       ///< The HUD's title during the run.
    std::string subtext;      ///< And its line below.
    std::string btntext = "Enter Challenge";
    Ref<SceneObject> rotary;           ///< The zone's marker, hidden during the run.
    std::string TargetTag = "Player";  ///< Of the body that may enter.
    COMPONENT(Challenge, CanRestart, time, key, header, subtext, btntext, rotary, TargetTag);

    bool isActive = false;  ///< This one is running.
    bool timedOut = false;  ///< The last run ended because its `time` ran out, which is a loss.

    /// Starts the run, or starts it over: the context button's action and the HUD's restart.
    virtual void OnStart();
    /// Ends the run, whether it was won or ran out of time.
    virtual void OnEnd();
    /// Ends the run and shows the HUD's end panel.
    void EndChallenge();
    OPERATIONS(OnStart, EndChallenge);

protected:
    /// Each kind calls this first from its own.
    void OnSceneStart() override;
    /// Spins the marker. Each kind has a frame of its own instead.
    void OnFrame() override;

    Ref<DButton> btn;  ///< The context button of the panel "challenge".

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    bool IsTarget(const Collider& other) const;

    /// Counts the run's seconds up to `time` on the HUD, then ends it.
    Routine Coundown();

    RoutineHandle limit_;
};

}  // namespace vq
