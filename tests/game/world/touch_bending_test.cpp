/*
 * Moves a kinematic sphere past a bush and checks that the bush leans along the motion, then
 * straightens once the sphere is destroyed or put elsewhere.
 */
#include "game/world/foliage/touch_bending.h"

#include "support/game.h"

namespace vq {
namespace {

TEST(TouchBending, ABushLeansWithWhatPassesAndSpringsBackHoweverThatLeaves) {
    Game game({.size = {64, 64}});
    SceneObject& bush = game.Add("- {from: living/bush}");
    for (const bool destroyed : {false, true}) {
        SCOPED_TRACE(destroyed);
        SceneObject& runner = game.Add(
            "- {position: [0, 1, -8], SphereCollider: , RigidBody: {isKinematic: true}, touchBendingPlayerListener: }");
        // About sixty steps of 8/60 take the runner from z = -8 to 0, so the lean is measured
        // while it is still near.
        while (runner.Position().z < 0) {
            runner.SetPosition(runner.Position() + kForward * 8.0f / 60.0f);
            game.Step();
        }
        EXPECT_GT(bush.Up().z, 0.1f);

        destroyed ? Destroy(&runner) : runner.SetPosition({0, 1, 9});
        EXPECT_TRUE(game.PlayUntil([&] { return !bush.Require<TouchBending>().touched; }, 3));
        EXPECT_LT(Angle(bush.Up(), kUp), 0.1f);
    }
}

}  // namespace
}  // namespace vq
