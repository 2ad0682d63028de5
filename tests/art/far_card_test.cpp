/*
 * Renders a tree's coarse mesh and the flat card made from it under the same camera and light, and
 * compares the two pictures pixel by pixel for outline, density and mean colour. The other tests
 * need no rendering: they count what far_card::Take leaves in its cache folder, and check which
 * card distances a tree accepts when it is built. The card and picture tests work in a
 * TemporaryFolder, so nothing cached by another run can stand in for a fresh result.
 */
#include "art/flora/far_card.h"
#include "art/flora/broadleaf.h"
#include "art/flora/conifer.h"
#include "base/error.h"
#include "engine/math/rotation.h"
#include "engine/render/stage.h"

namespace vq::art {
namespace {

using FarCards = Stage;

/// What the camera saw of one tree: where it covers the picture, and its mean colour there.
struct Sighting {
    // Holds one entry per pixel, row by row from y = 0, so two sightings of equally large pictures
    // can be compared index by index.
    std::vector<bool> covered;
    Vec3 meanColor{0};
};

TEST_F(FarCards, CoverTheTreesOutlineAndAreLitAlikeFromEveryHeight) {
    game.Add("- {name: Sun, rotation: [50, 30, 0], Light: {}}\n- {name: Air, Atmosphere: {fog: false}}");
    const TemporaryFolder cache;
    for (const std::shared_ptr<TerrainProp>& tree : {[] {
                                                         Broadleaf oak;
                                                         oak.cardDistance = 230;
                                                         return oak.Build();
                                                     }(),
                                                     [] {
                                                         Conifer pine;
                                                         pine.cardDistance = 230;
                                                         return pine.Build();
                                                     }()}) {
        // A card distance adds a fourth level to the usual three, which leaves levels[2] as the
        // coarsest real mesh.
        ASSERT_EQ(tree->levels.size(), 4u);
        const InstancedRenderer::Level coarse = tree->levels[2],
                                       card = far_card::Level(*coarse.mesh, kInfinity, cache.Get());
        // Six indices make two triangles, a single quad.
        EXPECT_EQ(card.mesh->Data().indices.size(), 6u);
        auto& wood = game.Add("- {name: Wood, InstancedRenderer: {}}").Require<InstancedRenderer>();
        wood.SetMaterial(LoadAsset<Material>("materials/world/foliage"));
        const Vec3 centre = coarse.mesh->LocalBounds().Center();

        for (const float height : {0.0f, 40.0f, 75.0f}) {
            SCOPED_TRACE(height);
            // The eye circles the tree at 45 metres and always faces its centre. At 0 degrees it
            // stands level with the centre; at 75 it is about 43.5 metres above it and 11.6
            // behind.
            const Vec3 eye = centre + Vec3(0, std::sin(Radians(height)), -std::cos(Radians(height))) * 45.0f;
            camera.Object().SetPose(eye, LookRotation(centre - eye));
            const auto look = [&](const InstancedRenderer::Level& level) {
                wood.levels = {level};
                // The coarse level brings its own distance from the tree; infinity keeps it in
                // view at 45 metres, as the card is.
                wood.levels.front().distance = kInfinity;
                const Instance copy[] = {Instance(Mat4(1))};
                wood.SetInstances(copy);
                Draw();
                Sighting seen;
                int count = 0;
                for (int y = 0; y < picture.size.y; ++y) {
                    for (int x = 0; x < picture.size.x; ++x) {
                        const Vec3 color = picture.At(x, y).Rgb();
                        // A pixel counts as tree when its brightest channel exceeds 0.02, so the
                        // background has to stay darker than that.
                        const bool covered = std::max({color.r, color.g, color.b}) > 0.02f;
                        seen.covered.push_back(covered);
                        if (covered) seen.meanColor += color, ++count;
                    }
                }
                // With no pixel covered the divisor is 1 and the mean stays black instead of
                // becoming NaN.
                seen.meanColor /= float(std::max(count, 1));
                return seen;
            };
            const Sighting mesh = look(coarse), shown = look(card);
            int both = 0, either = 0, meshes = 0, cards = 0;
            for (size_t i = 0; i < mesh.covered.size(); ++i) {
                both += mesh.covered[i] && shown.covered[i];
                either += mesh.covered[i] || shown.covered[i];
                meshes += mesh.covered[i];
                cards += shown.covered[i];
            }
            EXPECT_GT(either, 150) << "the tree is in view";
            // Shared pixels over all pixels touched by either: 800 shared of 1000 touched gives
            // 0.8. A card that is shifted loses shared pixels and adds touched ones, so it fails
            // even if its size is right.
            EXPECT_GT(float(both) / float(either), 0.7f) << "the card shows the tree's outline, and little else";
            EXPECT_NEAR(float(cards) / float(meshes), 1, 0.2f) << "a wood of cards is as dense as one of trees";
            EXPECT_TRUE(Near(shown.meanColor, mesh.meanColor, 0.06f));
        }
        // The old wood has to be gone before the next tree is drawn, or both would be in the
        // picture.
        Destroy(&wood.Object());
        game.Step();
    }
}

TEST(FarCard, PicturesAreTakenOnceForEachMeshAndComeBackAlike) {
    const TemporaryFolder cache;
    // The directory iterator throws if the folder does not exist, so call this only after a first
    // Take has written to it.
    const auto entries = [&] { return std::distance(std::filesystem::directory_iterator(cache / "far cards"), {}); };
    Game game;
    Broadleaf narrow;
    narrow.crown = {1.9f, 6};
    const auto oak = Broadleaf{}.Build(), poplar = narrow.Build();
    const far_card::Pictures taken = far_card::Take(*oak->levels[2].mesh, cache.Get());
    // Colour and normals together make one entry, and the second Take must leave the count as it
    // is.
    EXPECT_EQ(entries(), 1);
    const far_card::Pictures read = far_card::Take(*oak->levels[2].mesh, cache.Get());
    EXPECT_EQ(entries(), 1);
    EXPECT_TRUE(std::ranges::equal(taken.color->Pixels(), read.color->Pixels()));
    EXPECT_TRUE(std::ranges::equal(taken.normals->Pixels(), read.normals->Pixels()));
    far_card::Take(*poplar->levels[2].mesh, cache.Get());
    EXPECT_EQ(entries(), 2) << "another mesh has pictures of its own";
}

TEST(FarCard, StandsInBetweenTheLastTwoDistancesOnly) {
    // One distance is too near and one too far, while the 230 used in the rendering test is
    // accepted.
    for (const float distance : {150.0f, 1300.0f}) {
        Broadleaf tree;
        tree.cardDistance = distance;
        EXPECT_THROW(tree.Build(), InputError) << distance;
    }
    EXPECT_EQ(Broadleaf{}.Build()->levels.size(), 3u) << "no card unless it is asked for";
}

}  // namespace
}  // namespace vq::art
