#pragma once

#include <functional>
#include <span>

#include "support/game.h"

namespace vq {

/// A ride along a fixed route of a scene.
struct Course {
    const char* scene;
    std::span<const Vec3> route;
};
extern const Course kIsland, kWinter;

double Mean(const std::vector<double>& samples);

/// Rides the route at a quality level in a window of `size`, calling `step` to step each frame; `before` sets the
/// scene up once the rider has the reins.
void Ride(Course course, int quality, const std::function<void(Game&, int frame)>& step,
          const std::function<void(Game&)>& before = {}, Int2 size = {1280, 720});

/// The mean time to `glFinish` of the frames of the ride that are drawn; with `profiled`, the profile sees those.
double MeanDrawnFrame(Course course, int quality, Int2 size = {1280, 720}, bool profiled = false);

}  // namespace vq
