#pragma once

#include "game/gameplay/challenges/challenge.h"
#include "game/gameplay/paths/waypoints.h"

namespace vq {

/// A timed course: the target jumps on from waypoint to waypoint as the player touches it. The best time is kept
/// under `key`.
class WaypointChallenge : public Challenge {
public:
    Ref<Waypoints> waypoint;
    Ref<SceneObject> waytarget;  ///< Whose relay calls `trigger`.
    COMPONENT(WaypointChallenge, waypoint, waytarget);

    static constexpr int kNoBest = 99999;

    void OnStart() override;
    void OnEnd() override;
    /// The target was touched.
    void trigger();
    OPERATIONS(trigger);

private:
    void OnSceneStart() override;
    void OnFrame() override;

    void PlaceTarget();

    Ref<SceneObject> arrow;
    int curr = 0;
    double starttime = 0;
    double trigtime = -1;
    Vec3 targetpos{};
};

}  // namespace vq
