#include "kits/ocean/wave_shape.h"

namespace vq {

Vec4 Wave::At(double time) const {
    constexpr float kGravity = 9.81f;
    const float number = 2 * kPi / std::max(length, 0.1f);
    // The phase is wrapped here, in double precision, so that a long session does not make the sea judder.
    const double phase = std::fmod(-std::sqrt(kGravity * number) * time, 2 * std::numbers::pi);
    return {number * std::sin(Radians(heading)), number * std::cos(Radians(heading)), phase, amplitude};
}

std::array<Vec4, WaveShape::kMostWaves> WaveShape::AllAt(double time) {
    std::array<Vec4, kMostWaves> all{};
    size_t count = 0;
    for (const WaveShape* shape : enabledShapes_) {
        for (const Wave& wave : shape->waves) {
            if (count < all.size()) all[count++] = wave.At(time);
        }
    }
    return all;
}

}  // namespace vq
