#pragma once

#include "engine/scene/component.h"
#include "kits/animal/pace.h"

namespace vq {

class AnimalController;

/// Other players are sent these numbers, and animators test them.
enum class AnimalStateId : uint8_t { Idle, Locomotion, Fall, Fly, Swim };
inline constexpr size_t kAnimalStateCount = 5;

/// One way of getting about, as a component beside an `AnimalController`.
///
/// In each step the animal takes the first state that `Applies`, unless the active one is holding on.
class AnimalState : public Component {
public:
    COMPONENT(AnimalState);

    virtual AnimalStateId Id() const = 0;
    bool IsActive() const;
    virtual bool CanActivate() { return !IsActive() && IsEnabled() && Applies(); }
    /// As its button would: true starts it if it can start, and false lets it end.
    void ActivateByInput(bool value);
    void AllowExit() { holding_ = false; }
    bool IsHolding() const { return holding_; }

    virtual bool IsOnGround() const { return false; }
    virtual bool HoldsWingsOut() const { return false; }
    /// The animal's gait, unless the state has a speed of its own.
    virtual SpeedModifier& Speed();

    // The controller calls these. An override calls its base's first.

    /// Once, after every component of the animal has been created.
    virtual void Initialise(AnimalController& animal) { animal_ = &animal; }
    /// Whether it would start by itself now.
    virtual bool Applies() = 0;
    virtual void Enter() {}
    virtual void Step(float seconds) = 0;
    /// After each step, when the displacement is known.
    virtual void TestExit() {}
    virtual void Exit() {}
    /// After `Exit`.
    virtual void Reset() { holding_ = false; }

protected:
    AnimalController& Animal() const { return *animal_; }
    /// Keeps the state active until `AllowExit`.
    void Hold() { holding_ = true; }
    /// Turns the part of the animal's inertia that lies along its heading into speed, and gives up the vertical
    /// part, in metres per second.
    float TakeUpInertia();
    /// Eases the animal's speed towards that share of full speed, at one of the two rates per second.
    void Accelerate(float throttle, float gaining, float losing, float seconds);
    void Turn();

private:
    AnimalController* animal_ = nullptr;  ///< On the same object.
    bool holding_ = false;
};

}  // namespace vq
