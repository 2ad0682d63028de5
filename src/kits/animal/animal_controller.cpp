/*
 * Moves the animal once per physics step: it probes the ground, reads the steering, chooses a
 * state and lets that state fill `displacement`. Pushes, the roaming area and the ground then
 * adjust the same displacement before it becomes the body's velocity. The next step compares the
 * velocity it finds with the one it asked for, to learn what contacts did. States follow one
 * another through `Enter`, which passes the old one's speed on as `inertia`.
 */
#include "kits/animal/animal_controller.h"

#include "base/error.h"
#include "engine/animation/animator.h"
#include "kits/animal/animal_input.h"
#include "kits/animal/roaming_area.h"

namespace vq {
namespace {

/// Ground this near ends a fall, in metres.
constexpr float kTouchdown = 0.2f;
/// A standing animal steps down this far, and a running one further by the length of its step.
constexpr float kStepDown = 0.6f;
/// What has fallen this far below its last firm ground has missed the world.
constexpr float kAbyss = 300;
/// The share of an external force that is lost per second.
constexpr float kPushFade = 1.5f;

}  // namespace

// `AnimalInput` writes both of these in its every frame, so a direction given here lasts only
// while no such component is running.
void AnimalController::Move(Vec3 direction) {
    steering.useRawInput = false;
    steering.axis = direction;
}

void AnimalController::Reset() {
    Stop();
    modes.Interrupt();
    if (active_) ForceState(AnimalStateId::Idle);
    // Must follow the change of state, since `Enter` turns the remaining speed into inertia, which
    // this clears.
    Halt();
    stance = 0;
    pitch = bank = lift = 0;
    if (active_) PosePivot();
}

void AnimalController::Teleport(Vec3 position) {
    Object().SetPosition(position);
    Halt();
}

void AnimalController::Halt() {
    // `askedVelocity_` is cleared along with the body's velocity, or the next step would take the
    // halt for a collision.
    Body().velocity = Body().angularVelocity = askedVelocity_ = inertia = steering.smoothed = {};
    speed = horizontalSpeed_ = 0;
    ResetExternalForce();
}

void AnimalController::SetExternalForce(Vec3 force, float acceleration) {
    push_.target = force;
    push_.acceleration = acceleration;
}

void AnimalController::ForceState(AnimalStateId id) {
    if (AnimalState* state = FindState(id)) Enter(*state);
}

Animator* AnimalController::GetAnimator() const {
    return GetInChildren<Animator>();
}

bool AnimalController::IsThrown() const {
    // Thrown means pushed upwards faster than 1 and more steeply than 45 degrees: (3, 4, 0)
    // throws, (5, 4, 0) does not.
    return push_.velocity.y > 1 && push_.velocity.y > Length(Flat(push_.velocity));
}

bool AnimalController::HasFooting() const {
    if (IsThrown()) return false;
    // The reach is longer on the ground than in the air, so a small dip doesn't switch a walking
    // animal to falling. At speed 5 and a step of 0.02 s, say, it is 0.6 + 0.1 = 0.7.
    if (IsGrounded()) return footing.Clearance() < kStepDown + horizontalSpeed_ * Time::kPhysicsStep;
    return footing.Clearance() < kTouchdown;
}

void AnimalController::AddInertia(Vec3& momentum, float rate) {
    // `momentum` is already in metres per step, so it is added without a time factor.
    displacement += momentum;
    momentum = Lerp(momentum, Vec3(0), Time::Delta() * rate);
}

void AnimalController::Lean(float toPitch, float toBank, float rate, float seconds) {
    pitch = LerpAngle(DeltaAngle(0, pitch), toPitch, EaseShare(rate, seconds));
    bank = Lerp(bank, toBank, EaseShare(rate, seconds));
}

void AnimalController::FreeMovementRotator2(float yval, float bankLimit, float deltatime) {
    // A positive bank lowers the left side, hence the minus sign: steering to the right lowers the
    // right side.
    bank = Lerp(bank, -bankLimit * Clamp(steering.smoothed.x, -1, 1), 5 * deltatime);
    pitch = yval;
    PosePivot();
}

void AnimalController::OnCreate() {
    footing.FindPivots();
    lastFirmGround_ = Object().Position();
    // Each step replaces the body's whole velocity, so falling has to come through `displacement`.
    Body().useGravity = false;
    // Filed by id for `FindState`; of two states with the same id, the later one counts.
    for (AnimalState* state : Object().GetComponents<AnimalState>()) states_[size_t(state->Id())] = state;
}

void AnimalController::OnEnable() {
    // Set up once only: enabling it again must not add the listeners twice or take a leaning pivot
    // for its rest position.
    if (active_) return;
    if (!bodyPivot || pace.gaits.empty() || !FindState(AnimalStateId::Idle)) {
        // Disabled before the throw, because a step uses `active_` and `bodyPivot` without
        // checking them.
        SetEnabled(false);
        throw InputError("an animal needs a bodyPivot, a gait and an IdleState");
    }
    // Not at creation: by now every component has had its say on `isPlayer`.
    pivotRest_ = bodyPivot->LocalPosition();
    active_ = FindState(AnimalStateId::Idle);
    ListenToInputs();
    for (AnimalState* state : states_) {
        if (state) state->Initialise(*this);
    }
}

void AnimalController::ListenToInputs() {
    auto* source = GetComponent<AnimalInput>();
    const auto listen = [&](std::string_view name, auto handler) {
        if (NamedInput* input = source ? source->Find(name) : nullptr) input->changed.Add(this, handler);
    };
    listen("Sprint", [this](bool held) { pace.sprint = held; });
    // `held` counts as 1 or 0, so switching on moves by one gait and switching off by none.
    listen("Faster", [this](bool held) { pace.SetIndex(pace.Index() + held); });
    listen("Slower", [this](bool held) { pace.SetIndex(pace.Index() - held); });
}

void AnimalController::OnPhysicsStep() {
    RigidBody& body = Body();
    if (body.isKinematic) return;
    if (body.constraints.position == glm::ivec3(1)) return Halt();
    body.constraints.rotation = {1, 0, 1};

    const float seconds = Time::Delta();
    // Has to come before anything in this step writes the velocity.
    rebound_ = body.velocity - askedVelocity_;
    horizontalSpeed_ = Length(Flat(body.velocity));
    Object().SetPose(Object().Position() + (IsGrounded() ? footing.Drift() : Vec3(0)), LookRotation(Flat(Forward())));
    StayInWorld();
    // `StayInWorld` works with the last step's hits and may move the animal, so the probe comes
    // after it and before the choice of state, which needs fresh ground.
    footing.Probe(body);
    steering.Read(Object(), CurrentSpeed().vertical);
    ChooseState();
    modes.Step(IsGrounded(), steering.HasInput(), seconds);

    // Cleared after `ChooseState`, so whatever a state writes here on entering is lost; `inertia`
    // is what carries over.
    displacement = {};
    turn = 0;
    active_->Step(seconds);
    ApplyPush(seconds);
    RoamingArea::Confine(*this);
    active_->TestExit();
    // However fast it comes down, it stops at the ground; and out of the ground it rises.
    if (!IsGrounded())
        displacement.y = std::max(displacement.y, -std::max(footing.Clearance(), footing.Clearance() / 2));

    steering.Smooth(CurrentSpeed().rotation, seconds);
    PosePivot();
    body.velocity = displacement / seconds;
    body.angularVelocity = kUp * Radians(turn);
    stepped.Raise(seconds);
    // Read back after the handlers of `stepped`, so that a velocity they put in isn't mistaken for
    // a rebound.
    askedVelocity_ = body.velocity;
}

void AnimalController::StayInWorld() {
    const Vec3 position = Object().Position();
    if (const auto land = Physics::LandAt(position);
        land && land->point.y > position.y + pivotRest_.y * ScaleFactor()) {
        // Land above the body's middle means that the animal has sunk through it.
        Object().SetPosition(land->point);
    } else if (!land && position.y < lastFirmGround_.y - kAbyss) {
        Teleport(lastFirmGround_);
    } else if (IsGrounded() && footing.hipHit && footing.chestHit && !footing.IsTooSteep(footing.SurfaceNormal())) {
        // Recorded only with ground under both hip and chest and no steep slope, so that a rescued
        // animal can stand where it is put.
        lastFirmGround_ = footing.hipHit->point;
    }
}

void AnimalController::ChooseState() {
    if (active_->IsHolding()) return;
    using enum AnimalStateId;
    // The order is the precedence: the first state that applies wins. If none does, the current
    // one goes on.
    for (const AnimalStateId id : {Swim, Locomotion, Idle, Fall}) {
        if (AnimalState* state = FindState(id); state && state->IsEnabled() && state->Applies()) return Enter(*state);
    }
}

void AnimalController::Enter(AnimalState& state) {
    AnimalState& left = *active_;
    if (&state == &left) return;
    // Speed in metres per second becomes metres per step, and the new state starts with a speed of
    // 0.
    inertia += Forward() * (std::exchange(speed, 0) * Time::kPhysicsStep);
    left.Exit();
    left.Reset();
    // Switched between `Exit` and `Enter`, so that queries such as `IsGrounded` answer for the old
    // state in the one and for the new state in the other.
    active_ = &state;
    state.Enter();
    React(left.Id(), false);
    React(state.Id(), true);
    stateChanged.Raise(state.Id());
}

void AnimalController::React(AnimalStateId id, bool entered) {
    for (size_t i = 0; i < reactions.size(); ++i) {
        if (reactions[i].state == id) reactions[i].changed.Raise(entered);
    }
}

void AnimalController::ApplyPush(float seconds) {
    // The velocity chases a target that itself fades, so a push swells and then dies away.
    push_.velocity = Lerp(push_.velocity, push_.target, push_.acceleration * seconds);
    push_.target = Lerp(push_.target, Vec3(0), kPushFade * seconds);
    // Gravity waits while a throw gathers speed, or it would eat most of it.
    if (push_.target.y > push_.velocity.y && IsThrown()) inertia.y = std::max(inertia.y, 0.0f);
    // On the ground a push follows the slope, instead of pressing into it or lifting off.
    const bool alongGround = IsGrounded() && !IsThrown();
    displacement += (alongGround ? ProjectOnPlane(push_.velocity, footing.SurfaceNormal()) : push_.velocity) * seconds;
}

void AnimalController::PosePivot() {
    if (footing.customAlignment && IsGrounded()) return;
    // Built from the rest position each time, so `lift` doesn't add up.
    bodyPivot->SetLocalPose(pivotRest_ + kUp * lift, Euler(pitch, 0, bank));
}

}  // namespace vq
