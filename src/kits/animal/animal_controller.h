#pragma once

#include "engine/physics/rigid_body.h"
#include "kits/animal/footing.h"
#include "kits/animal/modes.h"
#include "kits/animal/states/animal_state.h"
#include "kits/animal/steering.h"

namespace vq {

class Animator;

/// Moves a four-legged animal over land, through the air and in water.
///
/// Its object carries a `RigidBody` and the `AnimalState`s. In each physics step the active state adds to
/// `displacement`, which becomes the body's velocity. The object itself only ever yaws: `bodyPivot` does the leaning.
/// Its pose may be written at any time.
class AnimalController : public Component {
public:
    /// Raised with true on entering the state and with false on leaving it.
    struct Reaction {
        AnimalStateId state = AnimalStateId::Idle;
        SceneEvent<bool> changed;
        RECORD(Reaction, state, changed);
    };

    /// It steps before the cameras and effects that read it.
    static constexpr int kCreationOrder = -10;

    bool isPlayer = false;
    Ref<SceneObject> bodyPivot;  ///< A child at the middle of the body, which holds the model.
    Steering steering;
    Pace pace;
    Footing footing;
    AnimalModes modes;
    std::vector<Reaction> reactions;
    COMPONENT(AnimalController, isPlayer, bodyPivot, steering, pace, footing, modes, reactions);

    /// A way of standing for the animator to show; 0 is the usual one.
    int stance = 0;
    /// Momentum that one state hands to the next, in metres per step.
    Vec3 inertia{};

    Event<AnimalStateId> stateChanged;
    Event<bool> glideChanged;
    /// After each step has set the body's velocity, which a handler may replace. Passes the step's seconds.
    Event<float> stepped;

    /// Keeps going that way in the world until told otherwise. Any length from 1 up is full speed, and zero stops.
    void Move(Vec3 direction);
    void Stop() { steering.axis = {}; }
    void LockMovement(bool locked) { steering.locked = locked; }
    /// Stands it still and upright, out of any state, action or push.
    void Reset();
    /// Puts it there at rest.
    void Teleport(Vec3 position);
    OPERATIONS(Stop, LockMovement, Reset, Teleport);

    /// Adds a velocity, reached at `acceleration` per second. It dies away unless it is set again.
    void SetExternalForce(Vec3 force, float acceleration);
    void ResetExternalForce() { push_ = {}; }

    /// Null when it has no such state.
    AnimalState* FindState(AnimalStateId id) const {
        return size_t(id) < states_.size() ? states_[size_t(id)] : nullptr;
    }
    AnimalState& ActiveState() const { return *active_; }
    bool IsIn(AnimalStateId id) const { return active_ && active_->Id() == id; }
    /// Enters the state whether or not it could start by itself.
    void ForceState(AnimalStateId id);

    bool IsGrounded() const { return active_ && active_->IsOnGround(); }
    /// As it really moved in the last step.
    float HorizontalSpeed() const { return horizontalSpeed_; }
    /// Of the hip above the ground, also in the air.
    float Height() const { return footing.hipHit ? footing.hipHit->distance : Footing::kReach; }
    Vec3 Forward() const { return Object().Forward(); }
    Vec3 Up() const { return Object().Up(); }
    float ScaleFactor() const { return Object().Scale().y; }
    SpeedModifier& CurrentSpeed() { return active_->Speed(); }
    RigidBody& Body() const { return Require<RigidBody>(); }
    Animator* GetAnimator() const;

    // The rest is for the states.

    Vec3 displacement{};  ///< This step's, in metres.
    float speed = 0;      ///< What its own legs or wings give it along its heading.
    float turn = 0;       ///< This step's, in degrees per second.
    /// Of `bodyPivot`, in degrees: positive is nose down, and left side down.
    float pitch = 0, bank = 0;
    float lift = 0;  ///< Of `bodyPivot` above its place.

    /// Whether there is ground to stand on, and nothing lifts it off.
    bool HasFooting() const;
    /// The change that contacts made to the velocity in the last step.
    Vec3 Rebound() const { return rebound_; }
    /// Adds `momentum` to the displacement, and lets it fade at `rate` per second.
    void AddInertia(Vec3& momentum, float rate);
    /// Eases the body towards that lean at `rate` per second.
    void Lean(float toPitch, float toBank, float rate, float seconds);
    /// For gliding: sets the pitch to `yval` at once, and rolls into turns by up to `bankLimit` degrees.
    void FreeMovementRotator2(float yval, float bankLimit, float deltatime);

private:
    struct Push {
        Vec3 target{};
        Vec3 velocity{};
        float acceleration = 0;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnPhysicsStep() override;

    void ListenToInputs();
    void StayInWorld();
    void ChooseState();
    void Enter(AnimalState& state);
    void React(AnimalStateId id, bool entered);
    void ApplyPush(float seconds);
    bool IsThrown() const;
    void PosePivot();
    void Halt();

    std::array<Ref<AnimalState>, kAnimalStateCount> states_;
    Ref<AnimalState> active_;
    Push push_;
    Vec3 pivotRest_{};
    Vec3 askedVelocity_{};
    Vec3 rebound_{};
    Vec3 lastFirmGround_{};
    float horizontalSpeed_ = 0;
};

}  // namespace vq
