/*
 * Adds secondary motion and reactions to animals. Cloth flutter is set every frame from the body's
 * velocity, while the two bone components work after the frame's animation, whose pose would
 * otherwise overwrite theirs. The click button and the animator state pass their work on to the
 * player's animal and the game manager.
 */
#include "game/world/effects/animal_effects.h"

#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "game/shell/game_manager.h"
#include "kits/animal/animal_controller.h"

namespace vq {

void ClothAnim::OnFrame() {
    const RigidBody* rigid = GetInParents<RigidBody>();
    // The cross product drops speed along the body's own right axis, so moving sideways adds no
    // flutter.
    const Vec3 flutter = defaultacc + (rigid ? Cross(rigid->velocity, rigid->Object().Right()) * velscale : Vec3(0));
    Require<Cloth>().randomAcceleration = flutter;
    if (cc) cc->randomAcceleration = flutter;
}

void AnimOffset::OnAfterFrame() {
    if (setangle) return Object().SetLocalRotation(Euler(setang));
    const Vec3 signs(inversex ? -1 : 1, inversey ? -1 : 1, inversez ? -1 : 1);
    const Quat posed = Object().LocalRotation();
    // Mirrors the rotation. With `inversex` alone, (w, x, y, z) becomes (-w, -x, y, z), the same
    // rotation as (w, x, -y, -z): the turn about x stays and the other two reverse.
    const Quat mirrored(posed.w * signs.x * signs.y * signs.z, Vec3(posed.x, posed.y, posed.z) * signs);
    Object().SetLocalRotation(mirrored * Euler(offset));
}

void ClawAnim::OnAfterFrame() {
    // With `off` (100, 5), a paw 0.1 below its start gives 5 + 10 = 15 degrees, before clamping.
    const float value = Clamp(off.y + (currh - Height()) * off.x, clamp.x, clamp.y);
    for (const Finger& finger : fingers) {
        for (size_t i = 0; i < finger.bones.size(); ++i) {
            // Starts from the rest rotation, so the curl does not build up over frames. At 15
            // degrees the first bone turns 15 and the second 30, on top of its parent's turn.
            // `rots` needs an entry for each bone, or `at` throws.
            finger.bones[i]->SetLocalRotation(finger.rots.at(i) * AngleAxis(value * float(i + 1), axis));
        }
    }
}

void HorseRndAction::OnPointerClick(const UiPointer&) {
    auto* animal = GameManager::GetPlayer<AnimalController>();
    // `Pick` needs at least one action to choose from.
    if (!animal || actions.empty()) return;
    animal->modes.PinMode(mode);
    animal->modes.PinAbility(Random::Shared().Pick(actions)->id);
    animal->modes.ActivatePinned();
}

void ParticleBehav::OnStateEnter(Animator& animator) {
    if (GameManager::instance)
        GameManager::instance->Splash(animator.Object().Position() + kUp, Random::Shared().Range(15, 35));
}

}  // namespace vq
