/*
 * Checks the math helpers against values that can be worked out by hand: rotations, damping,
 * curves, view culling and random ranges. The cases favour the edges, such as zero vectors,
 * opposite directions, wrapped angles, times outside a curve and the top of a range.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "base/fields.h"
#include "base/yaml.h"
#include "engine/math/bounds.h"
#include "engine/math/curve.h"
#include "engine/math/random.h"
#include "engine/math/rotation.h"
#include "engine/math/smooth_damp.h"
#include "support/near.h"

namespace vq {
namespace {

TEST(Rotation, FollowsTheConventions) {
    EXPECT_TRUE(Near(Euler(0, 90, 0) * kForward, kRight));
    EXPECT_TRUE(Near(Euler(90, 0, 0) * kForward, kDown));
    // Fixes the order of the turns: roll takes right to up, pitch takes up to forward, and yaw
    // takes forward back to right.
    EXPECT_TRUE(Near(Euler(90, 90, 90) * kRight, kRight));
    EXPECT_TRUE(Near(EulerAngles(Euler(-20, -100, 30)), {340, 260, 30}));
    // Looking straight down, yaw and roll turn about the same axis, so the split between them
    // needs a rule, and the tolerance is wider.
    EXPECT_TRUE(Near(EulerAngles(Euler(90, 40, 0)), {90, 40, 0}, 0.05f));
    EXPECT_TRUE(Near(EulerAngles(LookRotation({1, -std::sqrt(2.0f), 1})), {45, 45, 0}));
    EXPECT_NEAR(SignedAngle(kForward, -kRight, kUp), -90, 1e-3);
    // From 350 to 30 the short way is 40 degrees, so halfway is 10 and not 190.
    EXPECT_NEAR(EulerAngles(Nlerp(Euler(0, 350, 0), Euler(0, 30, 0), 0.5f)).y, 10, 1e-3);
}

TEST(Rotation, DegenerateInputsStayFinite) {
    EXPECT_EQ(LookRotation(Vec3(0)), kIdentity);
    EXPECT_EQ(AngleAxis(30, Vec3(0)), kIdentity);
    EXPECT_EQ(Normalize(Vec3(1e-6f, 0, 0)), Vec3(0));
    EXPECT_EQ(Angle(Vec3(0), Vec3(-1)), 0);
    EXPECT_TRUE(Near(LookRotation(kUp) * kForward, kUp));
    // Opposite directions leave the axis of the turn open, so one has to be chosen.
    EXPECT_TRUE(Near(FromToRotation(kUp, kDown) * kUp, kDown));
    EXPECT_NEAR(Length(Slerp(kForward, -3.0f * kForward, 0.5f)), 2, 1e-4);
}

TEST(SmoothDamp, FollowsTheSpringAtAnyStepAndNeverOvershoots) {
    for (const int steps : {1, 50}) {
        float value = 0, velocity = 0;
        for (int i = 0; i < steps; ++i) value = SmoothDamp(value, 1, velocity, 1, 1.0f / steps);
        // A critically damped spring with rate 2 / 1 gives 1 - (1 + 2) * exp(-2), about 0.594,
        // after one second, whether in one step or fifty.
        EXPECT_NEAR(value, 1 - 3 * std::exp(-2.0f), 1e-4);
    }
    float velocity = 100;
    EXPECT_EQ(SmoothDamp(0, 1, velocity, 1, 0.1f), 1);
}

TEST(Curve, JoinsItsKeysAndHoldsItsEnds) {
    const Curve curve = FromContent<Curve>(ParseYaml("[[0, 0], [2, 4], [3, 4, 0], [5, 0, 0]]", "curve"));
    // Keys without a slope join in a straight line, so 0.5 gives 1. Between the flat keys at 3 and
    // 5, time 3.5 is a quarter of the way: 4 * (1 - 0.15625) = 3.375.
    for (const auto& [time, value] : {std::pair{-1.0f, 0.0f}, {0.5f, 1}, {3.5f, 3.375f}, {9, 0}}) {
        EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << time;
    }
}

TEST(Frustum, KeepsWhatTouchesIt) {
    const Frustum frustum = Frustum::Of(glm::perspective(Radians(90), 1.0f, 1.0f, 100.0f));
    // With a 90-degree view the side lies at x = 10 at depth 10; the first box reaches across it
    // and the second does not.
    EXPECT_TRUE(frustum.Intersects(Bounds::Around({10.5f, 0, -10}, Vec3(1))));
    EXPECT_FALSE(frustum.Intersects(Bounds::Around({12, 0, -10}, Vec3(1))));
    EXPECT_FALSE(frustum.Intersects({0, 0, 2}, 2));
}

TEST(Random, WholeRangesExcludeTheirTop) {
    Random random(1);
    std::map<int, int> counts;
    for (int i = 0; i < 300; ++i) ++counts[random.Range(-1, 2)];
    // Checked before the lookups below, since indexing a map adds missing keys.
    ASSERT_EQ(counts.size(), 3u);
    EXPECT_GT(std::min({counts[-1], counts[0], counts[1]}), 70);
}

}  // namespace
}  // namespace vq
