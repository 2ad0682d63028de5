/*
 * Plays the whole island scene and takes the horse to the meadow, the pond and the kelp. At the
 * meadow and the kelp it checks that the horse is registered there and that enough instances are
 * drawn. The counts come from the GPU's draw arguments, so a place has to be played and captured
 * before they are read.
 */
#include "engine/render/camera.h"
#include "game/shell/game_manager.h"
#include "game/world/grass/displace_pos.h"
#include "game/world/grass/instanced_indirect_renderer.h"
#include "game/world/kelp/tentacles.h"
#include "kits/animal/animal_controller.h"
#include "kits/ocean/ocean.h"
#include "support/rider.h"

namespace vq {
namespace {

int Drawn(const GpuBuffer& arguments) {
    return int(arguments.Read<DrawArguments>()[0].instanceCount);
}

/// The grass's tufts, near and far.
int Drawn(const rendData& grass) {
    return Drawn(*grass.argsBuffer) + Drawn(*grass.farArgsBuffer);
}

TEST(LivingIsland, TheHorseIsKnownToTheGrassAndTheKelpAndBothAreDrawnWhereItGoes) {
    Game game({.scene = "island"});
    Rider rider(game);
    auto& horse = GameManager::instance->player->Require<AnimalController>();
    const auto visit = [&](const std::string& place, Vec3 position, float yaw) {
        horse.Teleport(position);
        horse.Object().SetRotation(Euler(0, yaw, 0));
        // Time for the surroundings to catch up with the jump before the picture and the counts
        // are taken.
        game.Play(2.5f);
        game.Capture();
        game.Snap(place);
    };

    const InstancedIndirectRenderer& grass = *InstancedIndirectRenderer::instance;
    visit("meadow", {146, 25, -338}, 0);
    EXPECT_EQ(grass.displacement.size(), 1u);
    EXPECT_GT(Drawn(grass.rends[0]), 300);

    // A reference to the live component, so the wait below sees its turbulence change from frame
    // to frame.
    const DisplacePos& draught = *grass.displacement.at(0);
    EXPECT_EQ(draught.turbulence, 0);
    game.Press(Key::Space);
    // Only a wing beat takes it above 0.5.
    EXPECT_TRUE(game.PlayUntil([&] { return draught.turbulence > 0.6f; }, 2));
    game.Press(Key::Space);

    visit("pond", {-40, 8, 100}, -20);

    const Tentacles& kelp = *FindComponent<Tentacles>();
    visit("kelp", {270, -1, -120}, 90);
    EXPECT_TRUE(kelp.target->IsWithin(horse.Object()));
    EXPECT_EQ(kelp.colliders.size(), 1u);
    EXPECT_GT(Drawn(*kelp.strandBatch.draw.arguments), 50);
    // The meadow's grass is out of reach here, so both of its meshes must come to zero.
    EXPECT_EQ(Drawn(grass.rends[0]), 0);
    EXPECT_TRUE(Ocean::Current()->foam);
}

}  // namespace
}  // namespace vq
