/*
 * Gives tests a vector comparison whose inclusive tolerance bounds the distance between the
 * points, not each component, and whose failure prints both.
 */
#pragma once

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/math/vector.h"

namespace vq {

inline testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    if (Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("({}, {}, {}) is not ({}, {}, {})", actual.x, actual.y, actual.z,
                                                      expected.x, expected.y, expected.z);
}

}  // namespace vq
