#pragma once

#include "game/shell/registry/game_gui.h"
#include "kits/animal/states/flight_state.h"

namespace vq {

/// Flight with a glide mode, in which the body pitches like an aircraft, gains speed in a dive and sinks slowly.
class Fly : public FlightState {
public:
    COMPONENT(Fly);

    bool glidemode = false;
    double glidetime = -1;  ///< The game time from which the glide's speed ramps up.
    float currot = 0;       ///< The glide's pitch in degrees, 0…360; 0 is level.
    float smoothpitch = 0;  ///< The pitch input, smoothed.
    Vec3 flyinertia{};      ///< Momentum left from a glide, in metres per step.

    /// Does nothing outside the core phase.
    void setglide(bool value);
    /// The command "Glide".
    void mglide(GUIArguments) { setglide(!glidemode); }

    void Initialise(AnimalController& animal) override;
    void Enter() override;
    void TestExit() override;
    void Exit() override;
    void Reset() override;

private:
    void EnterCore() override;
    void StepCore(float seconds) override;

    void Glide(float seconds);
    /// The glide's dive and sink. `y` is the height of the body's forward direction.
    void GravityPush2(float deltaTime, float y);
    /// Metres per second.
    float GlidePush() const;
    void ShowOnGlideInput();
    void RestoreCameraInput();
};

}  // namespace vq
