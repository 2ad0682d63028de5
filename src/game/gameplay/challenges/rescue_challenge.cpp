/*
 * Leads a group of waiting animals behind the player to a target. At scene start they are stopped
 * and locked, and until the challenge is active OnFrame merely shows or hides them by the player's
 * distance. OnStart unlocks them, after which each frame steers them through Herd and ends the
 * challenge as soon as AllHome holds. OnEnd resets the animals and their level of detail before it
 * destroys the zone.
 */
#include "game/gameplay/challenges/rescue_challenge.h"

#include "base/log.h"
#include "engine/math/random.h"
#include "engine/render/lod_group.h"
#include "game/accounts/platform/uniadsimp.h"
#include "game/gameplay/herds/ai_animal_input.h"
#include "game/gameplay/paths/markers.h"
#include "game/shell/game_manager.h"
#include "game/shell/navigation/navigation_manager.h"
#include "game/shell/settings/zyv_pref_base.h"

namespace vq {
namespace {

// Measured from the zone to the player, not from each animal, so the whole group appears and
// vanishes together.
constexpr float kShowDistance = 50;
/// How near the target each animal must be.
constexpr float kHomeDistance = 10;
/// How near its place in the herd an animal stops.
constexpr float kPlaceReach = 2;
/// Of the last level of detail while the herd is led, so that it stays drawn far from the camera, and otherwise.
constexpr float kLeadLod = 0.001f, kRestLod = 0.08f;

}  // namespace

void RescueChallenge::OnSceneStart() {
    Challenge::OnSceneStart();
    if (target) targetpos = target->Position();
    for (const Ref<AIAnimalInput>& input : inputs) {
        // Set before the first Move, so that the animal takes its input from here. The random
        // offset gives each one its own place around the leader instead of a single shared point.
        input->overrideinput = true;
        input->offset = Flat(Random::Shared().OnUnitSphere());
        input->Move(Vec3(0));
        input->ac->LockMovement(true);
    }
    vis = GetInChildren<VisualTarget>(Inactive::Include);
    if (NavigationObject* panel = NavigationManager::Get("arrow")) arrow = &panel->Object();
}

void RescueChallenge::get() {
    inputs.clear();
    for (AIAnimalInput* input : Object().GetAllInChildren<AIAnimalInput>(Inactive::Include)) inputs.push_back(input);
}

void RescueChallenge::OnStart() {
    Challenge::OnStart();
    if (vis) vis->Object().SetPosition(targetpos);
    for (const Ref<AIAnimalInput>& input : inputs) input->ac->LockMovement(false);
    SetLastLod(kLeadLod);
    if (arrow) arrow->SetActive(true);
}

void RescueChallenge::SetLastLod(float height) {
    for (const Ref<AIAnimalInput>& input : inputs) {
        for (LodGroup* group : input->ac->Object().GetAllInChildren<LodGroup>(Inactive::Include)) {
            // An empty list has no last element to change.
            if (group->levels.empty()) continue;
            group->levels.back().screenHeight = height;
            Log::Error("set lod {}", group->Object().name);
        }
    }
}

void RescueChallenge::OnFrame() {
    const SceneObject* player = GameManager::GetPlayer();
    if (!player) return;
    if (!isActive) {
        const bool near = Distance(Object().Position(), player->Position()) <= kShowDistance;
        // Objects are switched only when the player crosses the distance. `isactive` starts out
        // true, so a player who begins far away hides the group on the first frame.
        if (near == isactive) return;
        isactive = near;
        for (const Ref<AIAnimalInput>& input : inputs) input->ac->Object().SetActive(near);
        return;
    }
    Herd(player->Position());
    if (arrow) arrow->LookAt(targetpos);
    if (AllHome()) EndChallenge();
}

void RescueChallenge::Herd(Vec3 leader) {
    for (const Ref<AIAnimalInput>& input : inputs) {
        const Vec3 place = input->ac->Object().Position();
        // Points from the animal to its own place beside the leader, with the height taken out so
        // that slopes do not count as distance.
        const Vec3 way = Flat(leader - place + input->offset);
        const float distance = Length(way);
        if (distance < kPlaceReach) {
            // The input has to be zeroed explicitly; merely skipping the animal would leave its
            // last direction in force.
            input->Move(Vec3(0));
            continue;
        }
        input->ac->pace.SetIndex(Clamp(int(2 * distance), 1, 3));
        input->Move(way);
    }
}

bool RescueChallenge::AllHome() const {
    // One straggler is enough to keep the rescue going. With no animals listed the condition holds
    // at once.
    return std::ranges::all_of(inputs, [&](const Ref<AIAnimalInput>& input) {
        return Distance(input->ac->Object().Position(), targetpos) < kHomeDistance;
    });
}

void RescueChallenge::OnEnd() {
    Challenge::OnEnd();
    for (const Ref<AIAnimalInput>& input : inputs) input->ResetPos();
    SetLastLod(kRestLod);
    if (arrow) arrow->SetActive(false);
    Destroy(&Object());
    // The routine runs on `uniadsimp::ins` rather than on this component, whose object has just
    // been destroyed.
    if (ZyvPrefBase::GetInt("horserev") == 0 && uniadsimp::ins) uniadsimp::ins->StartRoutine(uniadsimp::reviewiste());
}

}  // namespace vq
