#pragma once

#include <cmath>

#include "engine/math/noise.h"
#include "engine/math/vector.h"

namespace vq::art {

/// Smooth noise in about -1 to 1. Each seed gives another pattern, and each further octave adds
/// detail of half the size.
inline float Wobble(Vec2 place, float wavelength, int seed, int octaves = 1) {
    Vec2 at = place / wavelength + Vec2(17.31f, 5.77f) * float(seed % 97);
    float sum = 0, weight = 1;
    for (int octave = 0; octave < octaves; ++octave) {
        // Turning each octave hides the noise's own lattice.
        at = Vec2(0.8f * at.x + 0.6f * at.y, 0.8f * at.y - 0.6f * at.x);
        sum += weight * (PerlinNoise(at.x, at.y) - 0.5f);
        at *= 2;
        weight *= 0.5f;
    }
    return sum * 3.4f;
}

/// Noise in about -1 to 1 with sharp crests and round valleys.
inline float Ridges(Vec2 place, float wavelength, int seed) {
    return 0.8f - 1.6f * std::abs(Wobble(place, wavelength, seed)) -
           0.6f * std::abs(Wobble(place, wavelength * 0.4f, seed + 1));
}

}  // namespace vq::art
