#pragma once

#include "kits/animal/states/animal_state.h"

namespace vq {

struct NamedInput;

/// Flight by wing beats: a take-off, then the core phase, until it lands or its input is switched off.
///
/// It hovers without input, keeps clear of water unless it is going down, and rests its wings now and then. How the
/// body moves in the core phase is left to a derived class.
class FlightState : public AnimalState {
public:
    /// What a derived class may change for a while. Each take-off restores it.
    struct Manner {
        SpeedModifier speed{12, 100, 1, 3};
        bool additivePosition = true;  ///< The wings drive it. Off, what speed they gave fades away.
        bool freeMovement = true;      ///< The body pitches and banks.
        bool autoGlide = true;
        RECORD(Manner, speed, additivePosition, freeMovement, autoGlide);
    };

    std::string input = "Fly";
    Manner manner;
    int flapSpeed = 1;   ///< The forward movement value at which the wings beat.
    int glideSpeed = 2;  ///< The one at which they are held out.
    float takeOffTime = 0.45f;
    float takeOffSpeed = 7;      ///< Upward, in metres per second.
    float climbSpeed = 7;        ///< Up and down.
    float acceleration = 1.5f;   ///< Share of the missing speed gained or lost per second.
    float verticalLimit = 25;    ///< The steepest pitch while beating, in degrees.
    float bankAngle = 35;        ///< In the hardest turn.
    float downAcceleration = 4;  ///< How fast a dive gathers extra speed, in metres per second squared.
    float gravityDrag = 1;       ///< The sink of a true glide, in metres per second.
    float waterClearance = 0.6f;
    Vec2 beatAndRest{3, 1.5f};  ///< Seconds of each, in turn, in level flight.
    bool canLand = true;
    COMPONENT(FlightState, input, manner, flapSpeed, glideSpeed, takeOffTime, takeOffSpeed, climbSpeed, acceleration,
              verticalLimit, bankAngle, downAcceleration, gravityDrag, waterClearance, beatAndRest, canLand);

    /// Whether it is flying and its take-off is over.
    bool InCore() const { return inCore_; }
    bool IsGoingDown() const { return goingDown_; }

    AnimalStateId Id() const override { return AnimalStateId::Fly; }
    bool CanActivate() override;
    bool HoldsWingsOut() const override;
    SpeedModifier& Speed() override { return now.speed; }

    void Initialise(AnimalController& animal) override;
    bool Applies() override { return false; }
    void Enter() override;
    void Step(float seconds) override;
    /// The landing test.
    void TestExit() override;
    void Exit() override;
    void Reset() override;

protected:
    virtual void EnterCore() {}
    /// Each step of the core phase: after the wings' drive, and before the climb and the avoidance of water.
    virtual void StepCore(float seconds) = 0;

    /// Pitches the body with the climb, by up to `limit` degrees, and banks it into turns.
    void FreeMovementRotator(float limit, float bank, float seconds);
    /// Gathers `diveSpeed` on the way down and spends it along the body.
    void GravityPush(float seconds);
    /// Null when the animal has no input of that name.
    NamedInput* FindInput(std::string_view name) const;

    Manner now;
    bool gliding = false;  ///< It is resting its wings.
    float diveSpeed = 0;   ///< In metres per second, on top of the rest.

private:
    void ShowOnInput(bool flying);
    void AutoGlide(float seconds);
    void AvoidWater();

    float age_ = 0;
    float beatTime_ = 0;
    float climb_ = 0;
    bool inCore_ = false;
    bool goingDown_ = false;
};

}  // namespace vq
