/*
 * Runs a challenge from the zone's offer to the end panel. Entering the zone shows the context
 * button, whose action is `OnStart`; a time limit or the challenge's own goal leads to
 * `EndChallenge`, which calls `OnEnd` and then shows the result. The static `inChallange` silences
 * the other zones meanwhile.
 */
#include "game/gameplay/challenges/challenge.h"

#include "engine/physics/rigid_body.h"
#include "game/gameplay/challenges/challange_ui.h"
#include "game/shell/game_manager.h"
#include "game/shell/navigation/d_button.h"

namespace vq {
namespace {

constexpr float kMarkerTurnRate = 120;  ///< Degrees per second.

}  // namespace

void Challenge::OnSceneStart() {
    // Static, so it would otherwise carry over from the scene before.
    inChallange = false;
    btn = DButton::Get("challenge");
}

void Challenge::OnStart() {
    inChallange = true;
    if (ui) ui->Begin(header, subtext);
    if (btn) btn->Hide();
    isActive = true;
    timedOut = false;
    // A limit counts for the run that started it, not for the one after a restart.
    limit_.Stop();
    if (time > 0) {
        if (ui) ui->EnableTimer();
        limit_ = StartRoutine(Coundown());
    }
    if (rotary) rotary->SetActive(false);
    // `OnStart` is virtual, so a restart runs the whole start of the challenge's own kind.
    if (ui) ui->SetRestart(CanRestart, {this, [this] { OnStart(); }});
}

void Challenge::OnEnd() {
    isActive = false;
    inChallange = false;
    limit_.Stop();
    if (rotary) rotary->SetActive(true);
    GameManager::adad();
}

void Challenge::EndChallenge() {
    // Comes before the end panel is shown, so that a kind can fill in the panel's texts in its own
    // `OnEnd`.
    OnEnd();
    if (ui) ui->EndRun(!timedOut);
}

Routine Challenge::Coundown() {
    // Shows the second that is beginning, then waits it out. A limit of 3 shows 0, 1 and 2; a
    // limit of 2.5 also lasts three seconds.
    for (int second = 0; float(second) < time; ++second) {
        if (ui) ui->SetTimer(float(second));
        co_await Seconds(1);
    }
    timedOut = true;
    EndChallenge();
}

void Challenge::OnFrame() {
    if (rotary) rotary->Rotate(AngleAxis(kMarkerTurnRate * Time::Delta(), kUp));
}

bool Challenge::IsTarget(const Collider& other) const {
    // The tag is read from the body, so a collider on one of its child objects counts too.
    const RigidBody* body = other.AttachedBody();
    return body && body->Object().tag == TargetTag;
}

void Challenge::OnTriggerEnter(Collider& other) {
    if (inChallange || !btn || !IsTarget(other)) return;
    btn->Show(btntext, {this, [this] { OnStart(); }});
}

void Challenge::OnTriggerExit(Collider& other) {
    if (!inChallange && btn && IsTarget(other)) btn->Hide();
}

}  // namespace vq
