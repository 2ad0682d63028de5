/*
 * Each frame one behaviour, in the order path, flight, wandering, picks a flat direction and hands
 * it to the controller found at creation. Wandering is centred on `start`, which the scene's
 * start, `ResetPos` and `Respawn` set. Grazing is no behaviour of its own: `Wander` merely holds
 * still until `idtime` seconds have passed since `idletime`, so a path or a threat cuts it short.
 */
#include "game/gameplay/herds/ai_animal_input.h"

#include "base/error.h"
#include "base/log.h"
#include "engine/math/noise.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace vq {
namespace {

constexpr int kCanter = 3, kGallop = 4;
constexpr int kActionSet = 4, kGraze = 2;
constexpr float kArrived = 2;
constexpr float kSafeDistance = 9;
constexpr float kRespawnDistance = 50;

}  // namespace

void AIAnimalInput::OnCreate() {
    ac = GetInParents<AnimalController>();
    if (!ac) throw InputError("{} needs an AnimalController on or above it", Object().FullName());
    ac->LockMovement(false);
}

void AIAnimalInput::OnSceneStart() {
    start = Object().Position();
    targetPos = start + WanderOffset();
    id = Random::Shared().Range(0, 999999);
}

void AIAnimalInput::OnFrame() {
    if (overrideinput) return;
    // While `way` is set the animal neither flees nor wanders, even once it has reached the end.
    if (way) {
        RunPath();
    } else if (targ) {
        Flee();
    } else {
        Wander();
    }
}

void AIAnimalInput::RunPath() {
    if (wayend) return;
    if (way->CheckIndex(i_way)) {
        ac->Stop();
        wayend = true;
        return wayended(*ac);
    }
    const Vec3 delta = way->GetWay(i_way) + woffs - Object().Position();
    if (Length(delta) < tdist) {
        ++i_way;
        tdist = float(Random::Shared().Range(2, 5));
        // The next point is aimed at up to 1.5 units to one side of the leg just run, so that
        // animals on one path spread out.
        woffs = Cross(Normalize(delta), kUp) * Random::Shared().Range(0.0f, 1.5f);
    }
    ac->pace.SetIndex(kGallop);
    // `id` shifts the noise, so that animals running at the same moment vary their speed
    // differently. The first leg is run at an even pace.
    ac->pace.multiplier = i_way == 0 ? 1 : PerlinNoise(float(id + Time::Now() / 2), float(id)) + 0.75f;
    Move(Normalize(Flat(delta)));
}

void AIAnimalInput::Flee() {
    const Vec3 away = Object().Position() - targ->Position();
    if (Length(away) > kSafeDistance) {
        targ = nullptr;
        targetPos = start + WanderOffset();
        return;
    }
    ac->pace.SetIndex(kCanter);
    Move(Normalize(Flat(away)));
}

void AIAnimalInput::Wander() {
    if (Time::Now() - idletime < idtime) return;
    const Vec3 delta = Flat(targetPos - Object().Position());
    if (Length(delta) < kArrived) {
        // It stands here until `targetPos` is changed from outside.
        if (netcont) return ac->Stop();
        if (Random::Shared().Value() > eatrate) {
            idtime = float(Random::Shared().Range(1, 5));
            Eat();
            return onEat.Raise(idtime);
        }
        // Each target passed without grazing makes a meal likelier at the next: the chance of
        // walking on falls from 0.5 to 0.45, then 0.4, until `Eat` restores it.
        eatrate -= 0.05f;
        PickTarget();
    }
    const Vec3 direction = Normalize(delta);
    if (debug) Log::Info("({:.2f}, {:.2f}, {:.2f})", direction.x, direction.y, direction.z);
    Move(direction);
}

void AIAnimalInput::PickTarget() {
    targetPos = leader ? leader->Object().Position() + WanderOffset() / 4.0f : start + WanderOffset();
    ac->pace.SetIndex(Random::Shared().Range(1, 3));
    tposChanged.Raise(targetPos);
}

Vec3 AIAnimalInput::WanderOffset() const {
    return {Random::Shared().Range(-range, range), 0, Random::Shared().Range(-range, range)};
}

void AIAnimalInput::Eat() {
    idletime = Time::Now();
    ac->Stop();
    if (debug) Log::Info("Stop Move");
    ac->modes.Play(kActionSet, kGraze);
    eatrate = 0.5f;
}

void AIAnimalInput::ResetPos() {
    start = Object().Position();
    targetPos = start + WanderOffset();
    overrideinput = false;
}

void AIAnimalInput::ResetWay() {
    wayend = false;
    i_way = 0;
}

void AIAnimalInput::Respawn() {
    const SceneObject& camera = Camera::Main()->Object();
    const Vec3 behind = Flat(camera.Position() - camera.Forward() * kRespawnDistance) + kUp * start.y;
    // With a home at height 5 the ray runs from 25 down to -75. It skips the animal's own body,
    // which could otherwise be taken for the ground.
    const auto ground = Physics::Raycast({behind + kUp * 20.0f, kDown}, 100, {.except = &ac->Body()});
    start = ground ? ground->point + kUp : behind;
    ac->Teleport(start);
}

}  // namespace vq
