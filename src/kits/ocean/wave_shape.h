#pragma once

#include "engine/scene/component.h"

namespace vq {

/// One train of waves in deep water, whose speed follows from its length.
struct Wave {
    float length = 20;
    float amplitude = 0.1f;
    float heading = 0;  ///< Degrees from z towards x.
    RECORD(Wave, length, amplitude, heading);

    /// The form that the CPU and the shaders both evaluate: the height at `place` is w * sin(dot(xy, place) + z).
    Vec4 At(double time) const;
};

/// Adds its waves to the ocean for as long as it is enabled.
class WaveShape : public Component {
public:
    static constexpr int kMostWaves = 6;  ///< In all shapes together; further ones are left out.

    std::vector<Wave> waves;
    COMPONENT(WaveShape, waves);

    /// Every running shape's waves as `Wave::At` gives them, and then zeros.
    static std::array<Vec4, kMostWaves> AllAt(double time);

private:
    void OnEnable() override { enabledShapes_.push_back(this); }
    void OnDisable() override { std::erase(enabledShapes_, this); }

    static inline std::vector<const WaveShape*> enabledShapes_;
};

}  // namespace vq
