/*
 * Races the player against a field of AI horses along a way of checkpoints. `get` collects the
 * field, `OnStart` lines everyone up and `startrace` lets the field go after a delay. From then on
 * `WayEnd` counts the AI horses that finish, while `triggerenter` moves one trigger along the
 * player's checkpoints until the last, where the placing is fixed and the run ends. Between races
 * `OnFrame` shows the field only while the player is near.
 */
#include "game/gameplay/challenges/horse_race_challenge.h"

#include "base/log.h"
#include "engine/math/random.h"
#include "game/gameplay/challenges/challange_ui.h"
#include "game/gameplay/herds/ai_animal_input.h"
#include "game/gameplay/paths/markers.h"
#include "game/shell/game_manager.h"
#include "game/shell/navigation/navigation_manager.h"

namespace vq {
namespace {

/// Beyond this the field is not drawn while it waits.
constexpr float kShowDistance = 50;
/// Entries of the checkpoint closer together than this are one.
constexpr float kEntryGap = 0.5f;

}  // namespace

void HorseRaceChallenge::OnSceneStart() {
    Challenge::OnSceneStart();
    vis = GetInChildren<VisualTarget>(Inactive::Include);
    if (NavigationObject* panel = NavigationManager::Get("arrow")) arrow = &panel->Object();
}

void HorseRaceChallenge::get() {
    inputs.clear();
    for (AIAnimalInput* input : Object().GetAllInChildren<AIAnimalInput>(Inactive::Include)) inputs.push_back(input);
}

void HorseRaceChallenge::OnStart() {
    Challenge::OnStart();
    // A restart during the start delay would otherwise let the field go early.
    starting_.Stop();
    playerpos = 0;
    playerw = 0;
    onSetup.Raise();
    if (trigger) trigger->SetPosition(way->GetWay(0));

    const Vec3 ahead = way->dir();
    const Vec3 side = Cross(ahead, kUp) * sizepos;
    const Quat facing = LookRotation(ahead, kUp);
    const int field = int(inputs.size());
    // There is one more place than AI horses, and the player takes a random one, so `next` moves
    // on once for every other place.
    const int slot = Random::Shared().Range(0, field + 1);
    auto next = inputs.begin();
    for (int j = 0; j <= field; ++j) {
        // Centres the row on this object. Four AI horses make five places with offsets -2 to 2;
        // three make four, from -2 to 1. `sizepos` scales the gap between them.
        const Vec3 place = Object().Position() + side * float(j - (field + 1) / 2);
        if (j == slot) {
            if (auto* player = GameManager::GetPlayer<AnimalController>()) {
                player->Teleport(place);
                player->Object().SetRotation(facing);
            }
            continue;
        }
        AIAnimalInput& input = **next++;
        AnimalController& animal = *input.ac;
        // The field may be hidden while it waits, so each horse is switched on before it is
        // stopped, reset and placed.
        animal.Object().SetActive(true);
        animal.Stop();
        animal.Reset();
        animal.Teleport(place);
        animal.Object().SetRotation(facing);
        input.ResetWay();
        input.way = way;
        input.overrideinput = true;
    }
    // `isactive` says that the field is shown, whereas the base class's `isActive` says that the
    // run is on. It is set by hand here because the loop above showed the horses without
    // `ShowField`.
    isactive = true;
    if (vis) vis->Object().SetActive(false);
    starting_ = StartRoutine(startrace());
}

Routine HorseRaceChallenge::startrace() {
    co_await Seconds(startsecond);
    for (const Ref<AIAnimalInput>& input : inputs) {
        input->overrideinput = false;
        input->wayended = {this, [this](AnimalController& animal) { WayEnd(animal); }};
    }
    RaceStart.Raise();
    if (arrow) arrow->SetActive(true);
}

void HorseRaceChallenge::WayEnd(AnimalController&) {
    ++playerpos;
}

void HorseRaceChallenge::triggerenter(Collider*) {
    // One crossing can report several entries, for instance from several colliders, and each would
    // otherwise count as a checkpoint.
    if (!isActive || Time::Now() - ltime < kEntryGap) return;
    ltime = Time::Now();
    ++playerw;
    if (way->CheckIndex(playerw)) {
        // `playerpos` counts the AI horses already home, so with two of them in, the player is
        // third. This must be set before `EndChallenge`, because `OnEnd` writes it to the end
        // panel.
        rplayerpos = playerpos + 1;
        EndChallenge();
    } else if (trigger) {
        trigger->SetPosition(way->GetWay(playerw));
    }
}

void HorseRaceChallenge::OnEnd() {
    Challenge::OnEnd();
    // A run that ends during the start delay must not release the field or show the arrow
    // afterwards.
    starting_.Stop();
    for (const Ref<AIAnimalInput>& input : inputs) input->ResetPos();
    if (arrow) arrow->SetActive(false);
    if (ui) ui->EndText(0, fmt::format("Finished {}{}", rplayerpos, getadd(rplayerpos - 1)));
    onEnd.Raise();
    if (vis) vis->Object().SetActive(true);
}

void HorseRaceChallenge::ShowField(bool show) {
    isactive = show;
    for (const Ref<AIAnimalInput>& input : inputs) input->ac->Object().SetActive(show);
}

void HorseRaceChallenge::OnFrame() {
    const SceneObject* player = GameManager::GetPlayer();
    if (!player) return;
    if (isActive) {
        if (arrow && trigger) arrow->LookAt(trigger->Position());
        return;
    }
    const bool near = Distance(Object().Position(), player->Position()) <= kShowDistance;
    // Switches the horses only when the answer changes, not on every frame.
    if (near != isactive) ShowField(near);
}

}  // namespace vq
