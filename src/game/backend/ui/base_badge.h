#pragma once

#include "engine/ui/text.h"

namespace vq {

enum class BadgeUpdateType { UPDATE_ONCE, UPDATE_WITH_INTERVAL };

/// Base of the counters over menu buttons. It stands on an object that stays on, with `Back` below it.
class BaseBadge : public Component {
public:
    Ref<Text> Count;
    Ref<SceneObject> Back;  ///< Shown only while the count is positive.
    BadgeUpdateType UpdateLogic = BadgeUpdateType::UPDATE_ONCE;
    int IntervalMiliseconds = 1000;  ///< Between polling steps.
    COMPONENT(BaseBadge, Count, Back, UpdateLogic, IntervalMiliseconds);

    void UpdateCount(int count);

    /// Polls in real time if `UpdateLogic` says so, whether or not the badge is on, for as long as it exists.
    void StartUpdateInterval();
    /// The wait that is under way still ends in its step.
    void StopUpdateInterval() { ActiveUpdate = false; }

protected:
    virtual void OnUpdateInterval() {}

    bool ActiveUpdate = false;

private:
    static Routine Poll(Ref<BaseBadge> badge);

    RoutineHandle polling_;
};

/// A badge whose count its owner sets.
class ManualUpdateBadge : public BaseBadge {
public:
    COMPONENT(ManualUpdateBadge);

    void UpdateManual(int count) { UpdateCount(count); }
};

}  // namespace vq
