/*
 * Covers what surrounds the player in the world: sounds, weather, animals, levels of detail,
 * bones, skid marks and curves. Most tests share a scene with a player body free of gravity and a
 * camera, move these two by hand, let frames pass and then read the components, since those react
 * during frames. The skid marks bring a game of their own, and the curve measures are plain
 * calculations without one.
 */
#include "engine/render/quality.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/shell/game_manager.h"
#include "game/world/ambience/audio_manager.h"
#include "game/world/ambience/pet.h"
#include "game/world/ambience/small_animal.h"
#include "game/world/lod/building_visibility.h"
#include "game/world/lod/lod_group_ext.h"
#include "game/world/passes/ofscreen_pass.h"
#include "game/world/snow/skidmarks.h"
#include "game/world/splines/bezier.h"
#include "support/game.h"
#include "support/near.h"

namespace vq {
namespace {

/// A player that only a test moves, under a camera, with the sea at 0.
struct Ambience : testing::Test {
    Game game;
    SceneObject& scene = game.Add(R"([{GameManager: {defaultwaterlevel: 0}, children: [
        {name: Body, tag: Player, RigidBody: {useGravity: false}}, {name: Eye, Camera: }]}])");
    // Members are initialised in the order of their declaration, so both searches run after the
    // scene has been added.
    SceneObject& player = *FindObject("Body");
    SceneObject& eye = *FindObject("Eye");
};

TEST_F(Ambience, TheSoundsFollowTheCamerasHeight) {
    const auto& mix = game.Add("[{from: ambience/sounds}]").Require<AudioManager>();
    player.Require<RigidBody>().velocity = kForward * 15.0f;
    // The last case repeats the first, to show that the sounds come back after a dive below the
    // sea and a climb out of the waves' reach. The volumes checked after the loop belong to it as
    // well.
    const struct {
        float height;
        bool wave, hush, wind;
    } cases[] = {{10, true, false, true}, {-1, false, true, false}, {60, false, false, true}, {10, true, false, true}};
    for (const auto& c : cases) {
        eye.SetPosition(kUp * c.height);
        game.Step(2);
        EXPECT_EQ(std::tuple(mix.wave->IsPlaying(), mix.underwater->IsPlaying(), mix.wind->IsPlaying()),
                  std::tuple(c.wave, c.hush, c.wind))
            << c.height;
    }
    EXPECT_FLOAT_EQ(mix.wave->volume, 0.8f);
    EXPECT_FLOAT_EQ(mix.wind->volume, 0.5f);
    EXPECT_EQ(AudioManager::height, 100);
}

TEST_F(Ambience, WeatherLeadsThePlayerInsideItsBandAndNotAtTheLowestQuality) {
    SceneObject& weather =
        game.Add("[{FollowForward: {ymax: 50, ymin: -150}, ParticleEmitter: {rate: 99, lifetime: 9}}]");
    // At 60 the player is above ymax. A second at speed 3 takes it to about x = 3, and the weather
    // stands at 9, some six units ahead.
    player.SetPosition(kUp * 60.0f);
    player.Require<RigidBody>().velocity = kRight * 3.0f;
    game.Play(1);
    EXPECT_TRUE(Near(weather.Position(), {9, 200, 0}, 0.1f));
    EXPECT_FALSE(OfscreenPass::disableoffscreen);
    // At 40 the player is between ymin and ymax: within one frame the particles are gone and the
    // flag is set.
    player.SetPosition(kUp * 40.0f);
    game.Step();
    EXPECT_TRUE(OfscreenPass::disableoffscreen && weather.Require<ParticleEmitter>().Particles().empty());
    // No frame passes before the check, so the weather is switched off within these two calls.
    Quality::SetLevel(0);
    GameManager::SetPlayer(&player, false);
    EXPECT_FALSE(weather.IsActive());
}

TEST_F(Ambience, ARabbitBoltsFromThePlayerAndThenWandersAgain) {
    // Centre -1 and height 2 put the top of the ground at 0, just below the rabbit.
    game.Add("[{BoxCollider: {center: [0, -1, 0], size: [200, 2, 200]}}]");
    auto& rabbit = game.Add("[{from: ambience/rabbit, at: [3, 0.1, 0], remove: OnGround}]").Require<SmallAnimal>();
    // The player stands at the origin and the rabbit at x = 3, so fleeing raises its x. Once it
    // has calmed down, targ is empty again.
    rabbit.targ = &player;
    game.Play(1);
    EXPECT_GT(rabbit.Object().Position().x, 5);
    EXPECT_EQ(rabbit.Require<Animator>().speed, 1.5f);
    ASSERT_TRUE(game.PlayUntil([&] { return !rabbit.targ; }, 3));
    rabbit.Respawn();
    EXPECT_TRUE(Near(rabbit.Object().Position(), {0, 1, -50}, 0.01f));
}

TEST_F(Ambience, APetKeepsUpClimbsOnOverWaterAndEndsWithItsOwner) {
    // The reference turns empty when the pet is destroyed, which the last check relies on.
    const Ref<Pet> pet = &game.Add("[{from: animals/pet, Pet: {noisescale: 0, offset: [0, 1, 0]}}]").Require<Pet>();
    pet->target = &player;
    // The perch is a child of the player at no offset, so it travels along and its place equals
    // the player's.
    pet->attachPos = &SceneObject::Create("Perch", &player);
    player.Require<RigidBody>().velocity = kForward * 10.0f;
    // The player covers 20 units meanwhile, so a pet that lagged would miss the tolerance of 0.4.
    game.Play(2);
    EXPECT_TRUE(Near(pet->Object().Position() - player.Position(), {1, 1, 0}, 0.4f));
    pet->isGrounded = true;
    game.Play(1.1f);
    EXPECT_TRUE(Near(pet->Object().Position(), player.Position(), 0.5f));
    Destroy(&player);
    // The pet notices the loss of its owner in a later frame, hence several.
    game.Step(4);
    EXPECT_FALSE(pet);
}

TEST_F(Ambience, AHutsInsideShowsOnlyFromNear) {
    game.Add("[{from: winter/hut}]");
    const auto shows = [](const char* name) { return FindObject(name)->Require<Renderer>().IsEnabled(); };
    // The far view comes first, so the near one has to switch the hay on again.
    for (const auto& [z, near] : {std::pair{-40.0f, false}, {-20.0f, true}}) {
        eye.SetPosition({0, 1, z});
        game.Step();
        EXPECT_EQ(shows("Hay"), near);
    }
    EXPECT_TRUE(shows("floor") && !shows("core_wall"));
    EXPECT_EQ(LODGroupExt::GetParentLODGroupObject(*FindObject("core_roof")), FindObject("Frame"));
    // The hay belongs to no level of a group, which gives -1.
    EXPECT_EQ(LODGroupExt::GetLODid(*FindObject("Hay")), -1);
    EXPECT_EQ(LODGroupExt::GetVisibleLOD(FindObject("Frame")->Require<LodGroup>()), 0);
    // A size of 2 at distance 10 under a 60 degree view fills 2 / (2 * 10 * tan 30°) = 0.1732 of
    // its height.
    EXPECT_NEAR(LODGroupExt::DistanceToRelativeHeight(eye.Require<Camera>(), 10, 2), 0.1732f, 1e-4);
}

TEST_F(Ambience, ARiverSoundsFromItsNearestPointAndOnlyWithinReach) {
    SceneObject& sound = game.Add(
        R"([{AudioSource: {clip: sounds/river, loop: true}, SplineFollow: {spline: River, targ: Ear}}, {name: Ear},
        {name: River, Spline: , children: [{position: [-99, 0, 0]}, {position: [99, 0, 0]}]}])");
    // The river runs along the x axis, so the nearest point keeps the ear's x. The ear is 30 units
    // away in the first case and 60 in the second, which is out of reach.
    for (const auto& [ear, heard] : {std::pair{Vec3(20, 0, 30), true}, {Vec3(-40, 0, 60), false}}) {
        FindObject("Ear")->SetPosition(ear);
        game.Play(1.1f);
        EXPECT_TRUE(Near(sound.Position(), kRight * ear.x, 0.05f));
        EXPECT_EQ(sound.Require<AudioSource>().IsPlaying(), heard);
    }
}

TEST_F(Ambience, BonesAreMirroredClawsCurlAndAMeshTakesAnothersSkeleton) {
    game.Add(R"([{children: [
        {name: Paw, ClawAnim: {fingers: {bones: [A, B], rots: [0, 0]}, off: [10, 0], clamp: [0, 60], axis: [0, 1, 0]},
         children: [{name: A}, {name: B}]},
        {name: Wrist, rotation: [0, 20, 0], AnimOffset: {inversex: true, offset: [0, 5, 0]}},
        {name: Coat, SkinnedMeshRenderer: {bones: [A, ~], rootBone: Paw}},
        {name: Cape, SkinnedMeshRenderer: , CopyMesh: {m: Coat}, SmallAnimalSpawner: }]}])");
    game.Step();
    // The 20 degrees are mirrored to -20, and the offset of 5 makes them -15, which reads as 345.
    EXPECT_NEAR(EulerAngles(FindObject("Wrist")->Rotation()).y, 345, 0.01);
    FindObject("Paw")->SetPosition(kDown * 3.0f);
    game.Step();
    // 60 is the upper end of the clamp, where the curl stops.
    EXPECT_NEAR(EulerAngles(FindObject("B")->Rotation()).y, 60, 0.01);
    FindObject("Cape")->Send("make");
    // The coat's second bone is empty, so the copy gets the root bone, Paw, in its place.
    EXPECT_EQ(FindObject("Cape")->Require<SkinnedMeshRenderer>().bones.at(1), FindObject("Paw"));
}

TEST(Skidmarks, ShortStepsMoveTheLastMarkAndTheOldestFade) {
    Game game;
    auto& trail = game.Add("[{Skidmarks: {maxMarks: 4}}]").Require<Skidmarks>();
    const MeshData& mesh = trail.Require<MeshRenderer>().mesh->Data();
    // A mark's quad takes four vertices, so there is room for ten quads, more than maxMarks says.
    ASSERT_EQ(mesh.VertexCount(), 40u);
    const auto mark = [&](float z, int last) { return trail.AddMark(kForward * z, kUp, 1.7f, 2, last); };
    // A last mark of -1 starts a new trail. The inner call returns 0, and the outer one joins mark
    // 1 to it.
    EXPECT_EQ(mark(5, mark(0, -1)), 1);
    // Half a unit from mark 1 is too short a step for a new mark: the index stays 1, and the end
    // of the first quad moves from z = 5 to 5.5. Its x of -1 is half the width of 2.
    EXPECT_EQ(mark(5.5f, 1), 1);
    EXPECT_TRUE(Near(mesh.positions[2], {-1, 0, 5.5f}));
    // Marks 2 to 10 follow, and eleven marks fill the ten quads. The oldest quad has then faded to
    // 0, quad 2 is at 2/5 = 0.4 and quad 5 is at full strength.
    for (int last = 1; last < 10; ++last) mark(float(last) * 10, last);
    game.Step();
    EXPECT_EQ(mesh.colors[0].a, 0);
    EXPECT_FLOAT_EQ(mesh.colors[4 * 2].a, 0.4f);
    EXPECT_EQ(mesh.colors[4 * 5].a, 1);
    trail.SetEnabled(false);
    // A disabled trail answers -1, which, handed back as the last mark, starts a new trail.
    EXPECT_EQ(mark(0, 10), -1);
}

TEST(Bezier, MeasuresWholeSegments) {
    // With this handle length the first four points approximate a quarter circle of radius 100,
    // whose length is 50 pi. The next three share its end point and add a straight segment of 30.
    const float k = 55.228f;
    const std::vector<Vec3> points{{100, 0, 0},   {100, 0, k},   {k, 0, 100},  {0, 0, 100},
                                   {-10, 0, 100}, {-20, 0, 100}, {-30, 0, 100}};
    EXPECT_NEAR(Bezier::GetTotalLenght(points), 50 * kPi + 30, 0.5f);
    // Six points leave the second segment one short, so it isn't counted.
    EXPECT_NEAR(Bezier::GetTotalLenght(std::span(points).first(6)), 50 * kPi, 0.5f);
    EXPECT_NEAR(Length(Bezier::GetPoint(points[0], points[1], points[2], points[3], 0.5f)), 100, 0.01f);
    // The parameter -1 is clamped to 0, where the derivative is three times the step from the
    // first point to the second.
    EXPECT_TRUE(Near(Bezier::GetFirstDerivative(points[0], points[1], points[2], points[3], -1), {0, 0, 3 * k}));
}

}  // namespace
}  // namespace vq
