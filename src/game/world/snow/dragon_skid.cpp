/*
 * Drives an animal's contact with winter ground in three stages. OnFrame lays tracks and picks the
 * gait, OnStepped moves the body after each step of the controller, and OnAfterFrame bends the
 * bones of the back-slide pose. On ice a step either rides a chute, which steers through an
 * external force, or coasts, which writes the body's velocity directly. `liner` carries the
 * velocity from step to step, while `onice` and `sliding` tell the next step how the last one
 * ended.
 */
#include "game/world/snow/dragon_skid.h"

#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "game/shell/assets/asset_manager.h"
#include "game/shell/game_manager.h"
#include "game/shell/utility.h"
#include "game/world/snow/skidmarks.h"
#include "game/world/snow/splat_pos.h"

namespace vq {
namespace {

constexpr int kCoastingStance = 25;
constexpr int kWadingGait = 2, kRunningGait = 4;
constexpr float kCatchDistance = 2.5f;
constexpr float kTopChuteSpeed = 4;

void SetYaw(SceneObject& bone, float degrees) {
    const Vec3 angles = EulerAngles(bone.LocalRotation());
    bone.SetLocalRotation(Euler(angles.x, degrees, angles.z));
}

}  // namespace

void DragonSkid::OnSceneStart() {
    if (!Skidmarks::instance) skid = false;
    dd = &Require<AnimalController>();
    dd->stepped.Add(this, &DragonSkid::OnStepped);
    rnd = Utility::random(1000);
    const auto yaw = [](const SceneObject& bone) { return EulerAngles(bone.LocalRotation()).y; };
    // The pose is set as an offset from these resting yaws, so repeated frames do not add up.
    prerot = {yaw(*spine), yaw(*leftthig), yaw(*righthig)};
}

void DragonSkid::OnFrame() {
    // Every frame, since the animator's controller may arrive later and brings its own defaults.
    if (Animator* animator = dd->GetAnimator()) animator->SetBool("BackSlide", !skid);
    if (!skid || !Skidmarks::instance) return;
    if (dd->Height() < 5 && dd->IsGrounded() && dd->HorizontalSpeed() > 1) {
        MarkSnow();
    } else {
        // Forgetting the last mark makes the next one start a new trail instead of bridging the
        // gap.
        lindex = -1;
    }
}

void DragonSkid::MarkSnow() {
    const Vec3 place = Object().Position() + dd->Forward() * frsize;
    lindex = Skidmarks::instance->AddMark(place, kUp, 0.5f, size, lindex);
    // Read before the next step updates it, `onice` keeps an animal on ice at the running gait and
    // without puffs.
    const bool deep = SplatPOs::GetAlpha(place.x, place.z) > 0.5f && !onice;
    dd->pace.SetIndex(deep ? kWadingGait : kRunningGait);
    if (!deep) return;
    Random& random = Random::Shared();
    const float side = random.Value() > 0.5f ? 1 : -1, spread = random.Range(size * 0.5f, size * 1.5f);
    const Vec3 outward = Object().Right() * (side * spread) + Object().Forward() * random.Range(-0.8f, 0.8f);
    const Vec3 velocity = Flat(dd->inertia * 0.3f + outward) + kUp * random.Range(1.5f, 4.0f);
    Skidmarks::instance->Snow(place + outward * 0.2f + kUp * 0.5f, 1, velocity);
}

void DragonSkid::OnAfterFrame() {
    const Animator* animator = dd->GetAnimator();
    if (!sliding || skid || !animator || animator->CurrentState().tag != "backslide") return;
    const float bend = spinedir * spinescale;
    // With a `spinedir` of 2 and a `spinescale` of 5 the bend is 10: the spine turns by -5, the
    // left thigh by 20 and the right by 12.5 degrees.
    SetYaw(*spine, prerot[0] - 0.5f * bend);
    SetYaw(*leftthig, prerot[1] + bend * (spinedir > 1 ? 2 : 1.25f));
    SetYaw(*righthig, prerot[2] + bend * (spinedir < 1 ? 2 : 1.25f));
}

void DragonSkid::OnStepped(float seconds) {
    if (!IsRunning()) return;
    if (!dd->IsGrounded()) return LeaveIce();
    if (seconds <= 0) return;
    const Collider* ground = dd->footing.hipHit ? dd->footing.hipHit->collider.Get() : nullptr;
    if (!ground || !ground->IsIce()) return LeaveIce();
    if (const SplineRef* chute = ground->GetComponent<SplineRef>()) {
        if (!RideChute(*chute, seconds)) return;
    } else {
        Coast(seconds);
    }
    // Set only after the ride or the coasting, which both read it to learn whether the step before
    // was already on ice.
    onice = true;
    if (!dd->steering.HasInput() && dd->HorizontalSpeed() >= 1) {
        dd->stance = kCoastingStance;
    } else if (dd->stance == kCoastingStance) {
        // Only the stance set here is undone; one that came from elsewhere stays.
        dd->stance = 0;
    }
}

void DragonSkid::LeaveIce() {
    if (sliding) dd->SetExternalForce(Vec3(0), 2);
    if (dd->stance == kCoastingStance) dd->stance = 0;
    // Runs for each step off the ice, so on landing `liner` still holds the falling speed that
    // Coast turns into speed ahead.
    liner = dd->Body().velocity;
    yinert = 0;
    onice = sliding = false;
}

bool DragonSkid::RideChute(const SplineRef& chute, float seconds) {
    const SplinePath& path = chute.spline->Path();
    const Vec3 place = Object().Position();
    const float t = path.NearestParameter(place);
    const Vec3 along = path.TangentAt(t), up = path.UpAt(t), side = Cross(along, up);
    const Vec3 toCentre = path.PointAt(t) - place + side * (Utility::Noise(float(Time::Now()), float(rnd)) * 1.5f);
    // An animal coming from outside must be within 2.5 of the wobbling centre to be caught. One
    // already on ice is held at any distance.
    if (Length(toCentre) > kCatchDistance && !onice) {
        liner = dd->Body().velocity;
        return false;
    }

    const Vec3 justBefore = path.TangentAt(Clamp01(t - path.DistanceToParameter(0.5f)));
    spinedir = LerpAngle(spinedir, SignedAngle(along, justBefore, up), 3 * seconds);
    const float drag = seconds * (std::abs(yinert) * 0.25f + (1 - std::abs(along.y)) * 0.1f) * Sign(yinert);
    yinert = Clamp(yinert - std::min(drag, yinert), -kTopChuteSpeed, kTopChuteSpeed);
    // Downhill `along.y` is negative, and so is the bracket below top speed, so the product is a
    // gain. At -0.5, a speed of 2 and 0.02 seconds it adds 0.02, and it fades to nothing at 4.
    yinert += seconds * along.y * (std::abs(yinert) - kTopChuteSpeed);
    // The offset is cut to length 1 and only its sideways part counts, so the pull does not exceed
    // `centerforce` nor change the speed along the chute.
    liner = along * (chute.additiveforce + 8 * yinert) + Project(ClampLength(toCentre, 1), side) * chute.centerforce;
    liner.y -= 10 * seconds;

    // Takes whichever direction of the path the animal already faces, so one sliding backwards is
    // not turned round.
    const Quat heading = LookRotation(along * Sign(Dot(along, Object().Forward())), up);
    Object().SetRotation(Nlerp(Object().Rotation(), heading, seconds * chute.turnspeed * 0.1f));
    sliding = true;
    dd->SetExternalForce(liner, 1000);
    if (GameManager::instance) GameManager::instance->Splash(place, 1, liner * 0.5f + kUp * 5.0f, 0.5f);
    return true;
}

void DragonSkid::Coast(float seconds) {
    liner = Lerp(liner, dd->Body().velocity * 1.75f, 0.55f * seconds);
    if (onice) {
        liner.y *= 0.5f;
    } else {
        // The speed of the landing becomes speed ahead.
        liner += dd->Forward() * (std::abs(liner.y) * 0.5f);
        // Landing at -8 has just added 4 ahead; here it passes 1.6 to the sound, and the fall is
        // then cancelled.
        if (liner.y < -5) AssetManager::playSound("icecrack", Object().Position(), false, -liner.y * 0.2f, 1);
        liner.y = 0;
    }
    // Coming from a chute, its external force is dropped once, or it would go on driving the
    // animal beside the velocity set below.
    if (std::exchange(sliding, false)) dd->ResetExternalForce();
    dd->Body().velocity = liner;
}

}  // namespace vq
