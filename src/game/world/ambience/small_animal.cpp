/*
 * Drives an animal's body by velocity in the physics step. With no threat it heads for a random
 * point around `start` and picks another on arrival; with one it runs directly away until the
 * distance passes `kSafeDistance`. Both cases go through `Run`, and the facing follows the
 * movement that really took place.
 */
#include "game/world/ambience/small_animal.h"

#include "engine/audio/audio_source.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace vq {
namespace {

constexpr float kSafeDistance = 9;
constexpr float kArrived = 2;

}  // namespace

void SmallAnimal::OnSceneStart() {
    anim = GetInChildren<Animator>();
    rigid = &Require<RigidBody>();
    // `start` has to be set before the first destination, which is drawn around it.
    lpos = start = Object().Position();
    t = start + getRandom();
    // So that a group does not sound in unison.
    if (AudioSource* sc = GetComponent<AudioSource>(); sc && sc->clip) {
        sc->Seek(Random::Shared().Value() * sc->clip->Length());
        // Gives a pitch between 0.5 and 1.5.
        sc->pitch = 0.5f + Random::Shared().Value();
    }
}

Vec3 SmallAnimal::getRandom() const {
    return {Random::Shared().Range(-range, range), 0, Random::Shared().Range(-range, range)};
}

void SmallAnimal::OnTriggerEnter(Collider& other) {
    if (other.Object().tag == "Player") targ = &other.Object();
}

void SmallAnimal::OnPhysicsStep() {
    const Vec3 place = Object().Position();
    if (targ && Distance(place, targ->Position()) > kSafeDistance) {
        targ = nullptr;
        // The old destination may lie back towards the threat, so a new one is drawn. Steering
        // resumes with the next step.
        t = start + getRandom();
        return;
    }
    if (targ) {
        Run(place - targ->Position(), 1.5f, 3);
    } else {
        // Height is left out, so a destination above or below the ground can still be reached.
        const Vec3 way = Flat(t - place);
        if (Length(way) < kArrived) t = start + getRandom();
        Run(way, 1, 2);
    }
    Object().SetRotation(
        Nlerp(Object().Rotation(), LookRotation(place - std::exchange(lpos, place)), 6 * Time::Delta()));
}

void SmallAnimal::Run(Vec3 direction, float haste, float response) {
    rigid->velocity = Lerp(rigid->velocity, Normalize(Flat(direction)) * (speed * haste), response * Time::Delta());
    if (anim) anim->speed = haste;
}

void SmallAnimal::Respawn() {
    const SceneObject& camera = Camera::Main()->Object();
    start = Flat(camera.Position() - camera.Forward() * 50.0f) + kUp * start.y;
    // The ray starts 20 above the old home height and reaches 80 below it. A hit sets the home one
    // unit above the ground; a miss leaves it at the old height. Needs a main camera.
    if (const auto hit = Physics::Raycast({start + kUp * 20.0f, kDown}, 100)) start = hit->point + kUp;
    Object().SetPosition(start);
}

}  // namespace vq
