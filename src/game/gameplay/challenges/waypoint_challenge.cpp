/*
 * Runs a timed course with a single target object that is moved along the waypoints. Each accepted
 * touch raises `curr`, and either ends the challenge or places the target anew; `targetpos`
 * follows it for the arrow. OnEnd then reports a lost run by its stars, or compares the time with
 * the stored best.
 */
#include "game/gameplay/challenges/waypoint_challenge.h"

#include "base/log.h"
#include "game/gameplay/challenges/challange_ui.h"
#include "game/gameplay/paths/waypoints.h"
#include "game/shell/navigation/navigation_manager.h"
#include "game/shell/settings/zyv_pref_base.h"

namespace vq {
namespace {

/// Touches closer together than this are one.
constexpr float kTouchGap = 0.1f;

}  // namespace

void WaypointChallenge::OnSceneStart() {
    Challenge::OnSceneStart();
    if (NavigationObject* panel = NavigationManager::Get("arrow")) arrow = &panel->Object();
}

void WaypointChallenge::OnStart() {
    Challenge::OnStart();
    curr = 0;
    if (arrow) arrow->SetActive(true);
    if (waytarget) waytarget->SetActive(true);
    PlaceTarget();
    starttime = Time::Now();
}

void WaypointChallenge::PlaceTarget() {
    if (!waytarget) return;
    waytarget->SetPosition(waypoint->GetWay(curr));
    targetpos = waytarget->Position();
}

void WaypointChallenge::trigger() {
    // One pass can report several touches, for instance from several colliders; without the gap
    // each would skip a waypoint.
    if (!isActive || Time::Now() - trigtime < kTouchGap) return;
    trigtime = Time::Now();
    // `curr` is raised before the test, so it equals the number of waypoints touched, which OnEnd
    // shows as stars.
    if (waypoint->CheckIndex(++curr)) return EndChallenge();
    PlaceTarget();
}

void WaypointChallenge::OnFrame() {
    if (isActive && arrow) arrow->LookAt(targetpos);
}

void WaypointChallenge::OnEnd() {
    Challenge::OnEnd();
    if (arrow) arrow->SetActive(false);
    if (waytarget) waytarget->SetActive(false);
    const int best = ZyvPrefBase::GetInt(key, kNoBest);
    // A run whose time ran out is lost: it is no time at all, let alone a best one.
    if (timedOut) {
        if (!ui) return;
        ui->EndText(0, "Too slow this time");
        ui->EndText(1, fmt::format("{} of {} stars", curr, waypoint ? std::ssize(waypoint->waypoints) : 0));
        if (best != kNoBest) ui->EndText(2, fmt::format("Min Time: {}", best));
        return;
    }
    // Cut to whole seconds: 83.7 counts as 83. `kNoBest` lies far above a usual time, so a first
    // finish becomes the best, while a later 83 does not replace an equal one.
    const int seconds = int(Time::Now() - starttime);
    if (seconds < best) {
        ZyvPrefBase::SetInt(key, seconds);
        ZyvPrefBase::Save();
    }
    if (ui) {
        ui->EndText(1, fmt::format("Time: {}", seconds));
        ui->EndText(2, fmt::format("Min Time: {}", ZyvPrefBase::GetInt(key, kNoBest)));
    }
}

}  // namespace vq
