/*
 * Tests the curve on its own and as the source of an extruded road. A path is built either from
 * knots directly or from the children of a scene object, and the road's mesh and collider must
 * follow both the path and the scale curve.
 */
#include "engine/physics/physics.h"
#include "kits/spline/spline_extruder.h"
#include "support/game.h"
#include "support/near.h"

namespace vq {
namespace {

TEST(Spline, ALoopPassesItsPointsAtAnEvenPace) {
    // The knots lie close to a circle of radius 10 but at uneven gaps, so an even pace cannot come
    // from equal time per knot.
    const SplinePath::Knot knots[] = {{{10, 0, 0}}, {{0, 0, 10}}, {{-10, 0, 0}}, {{-7, 0, -7}}, {{0, 0, -10}}};
    const SplinePath path(knots, /*closed=*/true);
    EXPECT_NEAR(path.Length(), 2 * kPi * 10, 2);
    for (const auto& knot : knots) EXPECT_TRUE(Near(path.NearestPoint(knot.position), knot.position));
    const float step = path.DistanceToParameter(0.5f);
    // Running t on to 1.2 passes the seam of the closed loop; the nearest parameter comes back
    // wrapped, so 1.013 is expected as 0.013.
    for (float t = 0.013f; t < 1.2f; t += 0.05f) {
        EXPECT_TRUE(Near(path.PointAt(t + step) - path.PointAt(t), path.TangentAt(t) * 0.5f, 0.04f)) << t;
        EXPECT_NEAR(path.NearestParameter(path.PointAt(t) + kUp * 3.0f), Repeat(t, 1), 1e-3f);
    }
}

TEST(Spline, TooFewOrRepeatedPointsGiveFiniteAnswers) {
    const SplinePath::Knot knots[] = {{{1, 2, 3}}, {{1, 2, 3}}, {{1, 2, 3}}, {{1, 2, 9}}};
    // Takes the first 0 to 4 knots. Two or three of them coincide, giving a path of zero length
    // where a plain division would yield NaN.
    for (size_t count = 0; count <= std::size(knots); ++count) {
        const SplinePath path({knots, count}, /*closed=*/false);
        EXPECT_TRUE(Near(path.NearestPoint({1, 0, 0}), count == 0 ? Vec3(0) : Vec3(1, 2, 3))) << count;
        EXPECT_TRUE(Near(path.UpAt(0), kUp)) << count;
    }
}

TEST(Spline, FollowsItsChildrenAndIsExtrudedFacingUp) {
    Game game;
    Spline& spline = game.Add(R"(
- {name: Line, position: [0, 5, 0], Spline: , children: [{name: A}, {name: B, position: [0, 0, 20]}]}
- {name: Road, position: [0, 1, 0], SplineExtruder: {spline: Line, spacing: 11}, MeshRenderer: , MeshCollider: }
)")
                         .Require<Spline>();
    auto& road = FindObject("Road")->Require<SplineExtruder>();
    road.SetScale({{0, 1}, {0.5f, 3}, {1, 1}}, {{0, 1}});
    const MeshData& mesh = road.GetMesh()->Data();
    ASSERT_EQ(mesh.positions.size(), 6);
    // Vertex 3 is the right edge of the middle ring: scale 3 at the halfway point puts it at x =
    // 3, and the line's height 5 less the road's own 1 gives 4.
    EXPECT_TRUE(Near(mesh.positions[3], {3, 4, 10}));
    EXPECT_TRUE(Near(mesh.normals[3], kUp));
    // At scale 1 the road would reach only to x = 1, so a hit at 2.5 shows that the collider took
    // over the widened mesh.
    EXPECT_TRUE(Physics::Raycast({{2.5f, 9, 10}, kDown}));

    FindObject("B")->SetLocalPose({0, 0, 40}, Euler(0, 0, -90));
    EXPECT_TRUE(Near(spline.Path().NearestPoint({9, 9, 99}), {0, 5, 40}));
    EXPECT_TRUE(Near(spline.Path().UpAt(1), kRight));
}

}  // namespace
}  // namespace vq
