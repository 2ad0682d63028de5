/*
 * Tests horses that steer themselves on flat ground: along a path, away from a threat and around a
 * leader. Each test adds horses from the same prefab, sets the field that picks the behaviour, and
 * plays until it shows. Results come back through callbacks or from the horse's position and pace.
 */
#include "game/gameplay/herds/ai_animal_input.h"
#include "support/game.h"
#include "support/test_land.h"

namespace vq {
namespace {

/// Wild horses on a flat meadow.
struct Meadow : testing::Test {
    Game game;
    Meadow() {
        AddLand(200, [](float, float) { return 0.0f; });
    }
    AIAnimalInput& Horse(const std::string& fields, Vec3 at = {}) {
        // The fields are pasted into a flow mapping, so they must be valid entries such as "name:
        // Colt, range: 8". The position is set afterwards, through the controller.
        auto& input = game.Add("[{from: challenges/wild_horse, " + fields + "}]").Require<AIAnimalInput>();
        input.ac->Teleport(at);
        return input;
    }
};

TEST_F(Meadow, APathIsRunToItsEndAndTheEndIsToldOnce) {
    AIAnimalInput& racer = Horse("name: Racer");
    racer.way = &game.Add("[{name: Path, Waypoints: {waypoints: [[0, 0, 12], [10, 0, 24]]}}]").Require<Waypoints>();
    int ends = 0;
    racer.wayended = Untied([&ends](AnimalController&) { ++ends; });
    ASSERT_TRUE(game.PlayUntil([&] { return ends > 0; }, 15));
    // Two more seconds give a second call of wayended the chance to show up in the count.
    game.Play(2);
    EXPECT_EQ(ends, 1);
    EXPECT_LT(Distance(racer.Object().Position(), {10, 0, 24}), 5);
    EXPECT_LT(racer.ac->HorizontalSpeed(), 1);

    // An empty path ends at once; one of a single point has no first leg.
    AIAnimalInput& idle = Horse("name: Idle", {30, 0, 0});
    idle.way = &game.Add("[{name: Nowhere, Waypoints: }]").Require<Waypoints>();
    bool ended = false;
    // The callback must be in place before the first step, as an empty path is over within two.
    idle.wayended = Untied([&ended](AnimalController&) { ended = true; });
    game.Step(2);
    EXPECT_TRUE(ended);
    EXPECT_EQ(game.Add("[{Waypoints: {waypoints: [[0, 0, 0]]}}]").Require<Waypoints>().dir(), Vec3(0));
}

TEST_F(Meadow, AThreatIsFledUntilItIsNineMetresAway) {
    AIAnimalInput& filly = Horse("name: Filly");
    filly.targ = &game.Add("[{name: Wolf, position: [0, 0, -3]}]");
    game.Play(0.5f);
    EXPECT_EQ(filly.ac->pace.Index(), 3);
    ASSERT_TRUE(game.PlayUntil([&] { return !filly.targ; }, 10));
    EXPECT_GT(Distance(filly.Object().Position(), {0, 0, -3}), 9);
    // Fleeing straight ahead would end near z = 6, which is 9 m from the wolf. The bound of 3
    // leaves room for a curve but not for running past the wolf.
    EXPECT_GT(filly.Object().Position().z, 3);
}

TEST_F(Meadow, AFollowerWandersNearItsLeaderAndTellsEachTarget) {
    AIAnimalInput& mare = Horse("name: Mare, range: 8");
    AIAnimalInput& colt = Horse("name: Colt, range: 8", {20, 0, 0});
    colt.leader = &mare;
    int targets = 0;
    colt.tposChanged.Add(Untied([&](Vec3 target) {
        ++targets;
        // The leader wanders too, so the offset is taken at the moment the target is told. A range
        // of 8 allows 8 / 4 = 2 m.
        const Vec3 off = target - mare.Object().Position();
        EXPECT_LE(std::max(std::abs(off.x), std::abs(off.z)), 2) << "a quarter of the range along each axis";
    }));
    game.Play(40);
    EXPECT_GT(targets, 2);
}

}  // namespace
}  // namespace vq
