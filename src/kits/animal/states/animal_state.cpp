/*
 * Shared workings of the states: input is turned into a forced start or a released hold, and
 * speed, inertia and turning are changed on the controller, where the next state finds them.
 */
#include "kits/animal/states/animal_state.h"

#include "kits/animal/animal_controller.h"

namespace vq {

bool AnimalState::IsActive() const {
    return animal_ && animal_->IsIn(Id());
}

void AnimalState::ActivateByInput(bool value) {
    if (!value) {
        AllowExit();
    } else if (CanActivate()) {
        Animal().ForceState(Id());
    }
}

SpeedModifier& AnimalState::Speed() {
    return Animal().pace.Gait();
}

float AnimalState::TakeUpInertia() {
    AnimalController& animal = Animal();
    const float ahead = std::max(0.0f, Dot(animal.inertia, animal.Forward()));
    // Inertia is a distance per step, so 0.1 metres in a step of 0.02 seconds becomes 5 metres per
    // second.
    animal.speed += ahead / Time::kPhysicsStep;
    animal.inertia -= animal.Forward() * ahead;
    return std::exchange(animal.inertia.y, 0) / Time::kPhysicsStep;
}

void AnimalState::Accelerate(float throttle, float gaining, float losing, float seconds) {
    // Easing alone would never quite arrive. In metres per second squared.
    constexpr float kLeastChange = 1.5f;
    AnimalController& animal = Animal();
    const float target = throttle * Speed().speed * animal.pace.Factor();
    const float rate = std::abs(target) > std::abs(animal.speed) ? gaining : losing;
    // The fixed change makes the speed reach its target exactly. `LocomotionState` applies while
    // the speed is not 0, so easing alone would keep a halted animal out of idle.
    animal.speed = MoveTowards(Lerp(animal.speed, target, EaseShare(rate, seconds)), target, kLeastChange * seconds);
}

void AnimalState::Turn() {
    Animal().turn += Animal().steering.smoothed.x * Speed().turnRate;
}

}  // namespace vq
