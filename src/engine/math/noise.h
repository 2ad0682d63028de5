#pragma once

namespace vq {

/// Smooth gradient noise from 0 to 1, which is 0.5 at whole coordinates.
float PerlinNoise(float x, float y);

}  // namespace vq
