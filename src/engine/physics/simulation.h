#pragma once

namespace vq {

/// The frame loop's side of physics.
class Simulation {
public:
    /// Before the components' physics step.
    static void BeginStep();
    /// After it: moves the bodies, then reports collisions and triggers.
    static void FinishStep();
    /// After the frame's last step, or none.
    static void Interpolate();
};

}  // namespace vq
