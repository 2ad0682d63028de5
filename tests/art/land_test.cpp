/*
 * Checks land built from plans: the same plan gives the same heights and paint, and a plan that
 * cannot work is refused. The shipped island is then examined as a rider would meet it, with rays
 * and sphere casts along its trails and depth measurements over its ponds and rivers. Those two
 * tests read trails and waters from the plan by name, and compare them with the loaded scene or
 * terrain.
 */
#include "art/land/land.h"

#include "art/land/course.h"
#include "art/land/ground_paint.h"
#include "art/land/planting.h"
#include "base/error.h"
#include "base/yaml.h"
#include "engine/physics/physics.h"
#include "support/game.h"

namespace vq::art {
namespace {

// Reads the plan directly from its content file, without building any land.
LandPlan PlanOf(const std::string& name) {
    return FromContent<LandPlan>(ReadYamlFile(ContentFolder() / "assets/land" / (name + ".yaml"))["Land"]["plan"]);
}

TEST(Land, ComesOutTheSameEachTime) {
    const LandPlan plan = PlanOf("islet");
    const Relief first(plan), second(plan);
    EXPECT_TRUE(first.Heights().Values() == second.Heights().Values());
    EXPECT_TRUE(PaintGround(plan, first, Plant(plan, first)) == PaintGround(plan, second, Plant(plan, second)));
}

TEST(Land, RefusesAPlanThatCannotBeCarriedOut) {
    for (const char* text : {"plan: {resolution: 500, layers: {name: grass}}", "plan: {resolution: 9}",
                             "plan: {layers: {name: grass}, plantings: {prop: oak}}",
                             "plan: {layers: {name: grass}, waters: {name: pond}}"}) {
        // Reading happens outside the expectation, so each text must parse well and be refused
        // only by Build.
        const Land land = FromContent<Land>(ParseYaml(text, "land.yaml"));
        EXPECT_THROW(land.Build(), InputError) << text;
    }
}

TEST(Island, EveryTrailCanBeRidden) {
    Game game;
    game.Add("- from: world/island");
    for (const Trail& trail : PlanOf("island").trails) {
        const Course course(trail.points, trail.loop, 1);
        std::optional<Vec3> last;
        for (Vec3 point : course.Points()) {
            SCOPED_TRACE(fmt::format("at {}, {}", point.x, point.z));
            // The ray drops from 300 metres above the point, so what counts is the first surface
            // from above; value() throws if there is none.
            const Vec3 ground = Physics::Raycast({point + kUp * 300.0f, kDown}).value().point;
            ASSERT_GT(ground.y, 0.3f) << "in the sea";
            if (last) {
                // Slope is height over flat distance: across 2 metres the ground may rise or fall
                // by less than 0.9.
                ASSERT_LT(std::abs(ground.y - last->y), 0.45f * Distance(Flat(ground), Flat(*last))) << "too steep";
                // The ball's centre travels 1 metre above the ground, so with a radius of 0.6 it
                // clears the ground by 0.4 at either end.
                ASSERT_FALSE(Physics::SphereCast({*last + kUp, ground - *last}, 0.6f, Distance(ground, *last)))
                    << "blocked";
            }
            last = ground;
        }
    }
}

TEST(Island, FreshWaterStaysInItsBedAndCanBeWaded) {
    Game game;
    const auto land = LoadAsset<TerrainData>("land/island");
    for (const Water& water : PlanOf("island").waters) {
        const MeshData& surface = (*land->waters.Find(water.name))->Data();
        const bool pond = water.points.size() == 1;
        int spills = 0;
        for (uint32_t i = 0; i < surface.VertexCount(); ++i) {
            const Vec3 point = surface.positions[i];
            // Positive where the water lies above the land, negative where the bank stands higher.
            const float depth = point.y - land->HeightAt(PlaceOf(point));
            // A pond's rim is its first ring of 37 vertices, and a river is rows of 7.
            const bool falling = surface.extras[i].y > 0.05f, rim = pond ? i <= 36 : i % 7 == 0 || i % 7 == 6;
            EXPECT_TRUE(falling || depth < 1.2f) << water.name << " at " << point.x << ", " << point.z;
            // Rim vertices are left out where water falls, where its surface is no higher than
            // 0.5, and where x lies from -60 to -36.
            spills += rim && !falling && depth > 0 && point.y > 0.5f && std::abs(point.x + 48) > 12;
        }
        EXPECT_EQ(spills, 0) << water.name << " hangs over its bank, away from the pond's inflow and outflow";
    }
}

}  // namespace
}  // namespace vq::art
