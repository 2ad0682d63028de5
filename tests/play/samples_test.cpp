
/*
 * Opens the sample and debug scenes one after another and checks that they draw something, lead
 * back to the menus and do what they demonstrate. Two parameterised suites cover what the scenes
 * share, with the scene name as parameter, and single tests go into the garage, the verlet cloth,
 * the render targets, the curves and the debug tools. Most of these load a scene or add objects
 * written as text, let some time pass and then read components, pixels or the log. State that is
 * set up for a scene, such as a preference or the quality level, is set before the scene is
 * loaded.
 */
#include <set>

#include "engine/content/scenes.h"
#include "engine/render/atmosphere.h"
#include "engine/render/quality.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/debug/look_tools.h"
#include "game/economy/garage/mat_color_control.h"
#include "game/samples/cameras/off_screen_particle_camera.h"
#include "game/samples/cameras/rendertarget.h"
#include "game/samples/verlet/gpu_demos.h"
#include "game/shell/settings/zyv_pref_base.h"
#include "support/game.h"
#include "support/near.h"
#include "support/process.h"

namespace vq {
namespace {

class Sample : public testing::TestWithParam<const char*> {};

// The harness fails a test on any GL error or exception.
TEST_P(Sample, OpensAndShowsSomething) {
    Game game({.scene = GetParam()});
    game.Point(PointerEvent::Kind::Move, {640, 600});
    game.Play(2.5f);
    game.Snap(GetParam());
    const Screenshot picture = game.Capture();
    // The middle of the picture, which the captions keep clear of.
    std::set<uint32_t> colors;
    // Every second pixel both ways gives 235 rows of 240, so 56,400 samples.
    for (int y = 150; y < 620; y += 2) {
        for (int x = 400; x < 880; x += 2) colors.insert(picture.At(x, y).Packed());
    }
    // An empty picture or one of a few flat areas has only a handful of distinct colours and fails
    // here.
    EXPECT_GT(colors.size(), 30u);
}

// The scene name also becomes the test's name, so a failure names its scene. It may therefore hold
// only letters, digits and underscores, and no name may appear twice.
INSTANTIATE_TEST_SUITE_P(, Sample,
                         testing::Values("garage", "verlet_chain", "verlet_cloth", "verlet_gpu_chain",
                                         "verlet_gpu_cloth", "render_scale", "offscreen_particles", "camera_hooks",
                                         "scene_sunset", "scene_winter", "scene_candle_room", "curves",
                                         "debug_markers"),
                         [](const auto& info) { return info.param; });

class SampleExit : public testing::TestWithParam<const char*> {};

// The ridden ones lead back through their pause screen too; the others have a button of their own.
TEST_P(SampleExit, LeadsBackToTheTitleMenuByButtonOrEscape) {
    const std::string_view scene = GetParam();
    Game game({.scene = GetParam()});
    game.Play(0.5f);
    // The gallery's window is closed first, so that the way back is tried without it.
    if (scene == "widgets") game.Click("Gallery/Window/Close");
    const bool ridden = scene == "follow_camera" || scene == "course_cameras";
    // This only looks the button up, and a missing one shows as an exception. The scene is then
    // left by Escape.
    EXPECT_NO_THROW(game.Widget(ridden ? "Game/Pause" : "Home"));
    game.Snap(fmt::format("{}_way_back", scene));
    game.Press(Key::Escape);
    // Nobody has signed in for a sample, so the title menu may first ask for it.
    EXPECT_TRUE(game.PlayUntil([] { return Scenes::CurrentName() == "island" || Scenes::CurrentName() == "signin"; }));
}

INSTANTIATE_TEST_SUITE_P(, SampleExit,
                         testing::Values("account", "garage", "stable", "widgets", "shapes", "effects", "outdoors",
                                         "curves", "follow_camera", "move_ability", "course_cameras", "verlet_chain",
                                         "verlet_cloth", "verlet_gpu_chain", "verlet_gpu_cloth", "render_scale",
                                         "offscreen_particles", "camera_hooks", "debug_markers", "scene_sunset",
                                         "scene_winter", "scene_candle_room"),
                         [](const auto& info) { return info.param; });

TEST(Garage, SwapsPartsAndSellsPaintThatIsStillThereAtTheNextStart) {
    // Both games below read and write this folder, so it has to outlive them.
    const TemporaryFolder folder;
    const auto paint = [] { return FindComponent<MatColorControl>()->getcol2("carcolor").Rgb(); };
    const Vec3 leaf = Color::Hex(0x4cb85c).Rgb();
    // The first visit runs in a process of its own, so nothing in memory can carry the paint over
    // to the second game; only the folder can.
    ASSERT_TRUE(InOwnProcess([&] {
        Game game({.scene = "garage", .dataFolder = folder.Get()});
        for (const char* group : {"Orbit", "Basket", "Basket"}) game.Click(group);
        // Gives the camera time to arrive at the Basket pose before its position is compared.
        game.Play(2);
        EXPECT_TRUE(
            Near(Camera::Main()->Object().Position(), FindObject("Poses")->FindChild("Basket")->Position(), 0.01f));
        const SceneObject& row = *FindObject("Thumbnails");
        ASSERT_EQ(row.ChildCount(), 4);
        // Index 2 is the third of the four thumbnails, and it puts the teacup on the balloon.
        game.ClickAt(row.Child(2).Position());
        EXPECT_TRUE(FindObject("Balloon")->FindChild("Basket/teacup"));

        // These purchases use up the coins exactly, ending on Leaf. With 0 coins left, and no
        // complaint so far, the next swatch, Plum, has to be refused.
        for (const char* swatch : {"Rose", "Rose", "Peach", "Gold", "Paints/Sky", "Leaf"}) game.Click(swatch);
        game.Snap("garage_basket");
        EXPECT_TRUE(game.Sees("0 coins") && !game.Sees("Not enough coins"));
        game.Click("Plum");
        EXPECT_TRUE(game.Sees("Not enough coins"));
        // Sets black directly, without a purchase. The garage shows it at once, yet the next start
        // comes up in leaf green, so a colour that was only tried on does not replace the one that
        // was bought.
        GameGUI::Call("matcolor", {"carcolor", kBlack, true});
        EXPECT_EQ(paint(), Vec3(0));
    }));
    Game game({.scene = "garage", .dataFolder = folder.Get()});
    EXPECT_TRUE(Near(paint(), leaf, 0.01f));
}

TEST(Garage, APartWithoutARendererIgnoresPaintAndLight) {
    Game game;
    // The object has the paint and light components but nothing to draw. Its colour must read as
    // the notav value, and SetRandom has to get by without throwing.
    auto& control = game.Add("[{GItem: , MatColorControl: , ProbeSetter: , MatColor: }]").Require<MatColorControl>();
    game.Step(2);
    EXPECT_EQ(control.getcol2("carcolor"), MatColorControl::notav);
    control.SetRandom();
}

TEST(VerletSamples, TheClothKernelFindsTheSameEdgesByIndexAsBySearching) {
    Game game;
    // Five rows of four nodes have 5 x 3 = 15 edges along the rows and 4 x 4 = 16 between them,
    // the 31 expected below. Without wind, both cloths go through the same motion.
    const char* cloth = R"([{GPUClothDemo: {compute: verlet/simulation, nodeMesh: shapes/box, drawEdge: false, rows: 5,
                                            columns: 4, windIntensity: 0}}])";
    auto& indexed = game.Add(cloth).Require<GPUClothDemo>();
    auto& searching = game.Add(cloth).Require<GPUClothDemo>();
    game.Step();
    // The two demos are built from the same text, and this zero is the only difference between
    // them.
    searching.compute->Set("_Columns", 0);
    game.Play(1);
    const auto expected = searching.simulator->NodeBuffer()->Read<GPUNode>();
    const auto actual = indexed.simulator->NodeBuffer()->Read<GPUNode>();
    EXPECT_EQ(indexed.edgesCount, 31);
    // The last node must have dropped, or two cloths that never moved would pass the comparison
    // below.
    EXPECT_LT(actual.back().position.y, -0.2f);
    for (size_t i = 0; i < actual.size(); ++i) EXPECT_TRUE(Near(actual[i].position, expected[i].position)) << i;
}

TEST(RenderSamples, ScaledTargetsSmoothOnlyAtHighQuality) {
    Game game;
    // Three quarters of a width of 1280 are the 960 pixels expected of the target.
    ZyvPrefBase::SetFloat("renderscale", 0.75f);
    Scenes::Load("render_scale");
    game.Step();
    EXPECT_EQ(FindComponent<rendertarget>()->cc->Width(), 960);
    EXPECT_FALSE(FindComponent<rendertarget>()->fxaa);
    const Screenshot plain = game.Capture();
    Quality::SetLevel(3);
    // Loaded a second time so that the scene is built anew under the higher quality level.
    Scenes::Load("render_scale");
    game.Step();
    EXPECT_TRUE(FindComponent<rendertarget>()->fxaa);
    // Smoothing works on edges, so a pixel away from them should keep its colour; this also shows
    // that the smoothed picture still reaches the screen.
    EXPECT_TRUE(Near(game.Capture().At(100, 100).Rgb(), plain.At(100, 100).Rgb(), 0.02f));
}

TEST(RenderSamples, OffscreenParticlesShowAtEveryFactor) {
    using enum OffScreenParticleCamera::Factor;
    Game game({.scene = "offscreen_particles"});
    auto& camera = *FindComponent<OffScreenParticleCamera>();
    game.Play(2.5f);
    // Stops the particles in place, so that the captures below differ by the camera and its factor
    // and not by time.
    Time::scale = 0;
    const auto blueAtTheHooves = [&] { return game.Capture().At(640, 190).b; };
    camera.SetEnabled(false);
    // With the particle camera off, this is the bare ground, the baseline for all later readings.
    const float lawn = blueAtTheHooves();
    camera.SetEnabled(true);
    for (const auto factor : {Full, Half, Eighth}) {
        camera.factor = factor;
        EXPECT_GT(blueAtTheHooves(), lawn + 0.1f) << int(factor);
    }

    game.Click("Cover with a plain copy");
    game.Snap("offscreen_particles_covered");
    EXPECT_EQ(FindObject("Plain copy")->Require<Camera>().fieldOfView, 40);
    // Back at the bare ground's blue, so the copy hides the particles behind it although their
    // camera is still on, at the last factor of the loop, Eighth.
    EXPECT_NEAR(blueAtTheHooves(), lawn, 0.02f);
}

TEST(CurveSamples, ArmourTakesOverASkeletonTheKiteFliesAndTheTowerCoarsensFarOff) {
    Game game({.scene = "curves"});
    const auto& plates = FindObject("Plates")->Require<SkinnedMeshRenderer>();
    const auto& body = FindObject("Steed")->FindChild("Body/Classic")->Require<SkinnedMeshRenderer>();
    // Has to stop the test on a mismatch, because the loop below indexes the plates' bones by the
    // body's count.
    ASSERT_EQ(plates.bones.size(), body.bones.size());
    // The plates start on bones of their own; otherwise the comparison after the click would prove
    // nothing.
    EXPECT_NE(plates.bones[1].Get(), body.bones[1].Get());
    game.Click("Dress the horse");
    for (size_t bone = 0; bone < body.bones.size(); ++bone) EXPECT_EQ(plates.bones[bone].Get(), body.bones[bone].Get());

    EXPECT_TRUE(game.Sees("Level 1 of 3"));
    const Vec3 kite = FindObject("Kite")->Position();
    game.Play(6);
    EXPECT_TRUE(game.Sees("Level 2 of 3"));
    EXPECT_FALSE(Near(FindObject("Kite")->Position(), kite, 1));
}

TEST(RenderSamples, HooksNeutraliseTheLightRenderTheExtraCameraOnceAndSnapToWholeUnits) {
    Game game({.scene = "camera_hooks"});
    // The halves in x and z place the firefly between whole units, while the vector expected in
    // campos has whole numbers only.
    FindObject("Firefly")->SetPosition({10.5f, 2, -3.5f});
    int extraRenders = 0;
    // The handler runs inside the extra camera's render, the one moment when the fog must be off.
    // After the capture it has to be on again, so the change does not leak into the rest of the
    // scene.
    FindObject("From above")->Require<Camera>().afterRender.Add(Untied([&] {
        ++extraRenders;
        EXPECT_FALSE(Atmosphere::Current().fog);
    }));
    game.Capture();
    EXPECT_EQ(extraRenders, 1);
    EXPECT_TRUE(Atmosphere::Current().fog);
    EXPECT_EQ(ShaderGlobals().GetVector("campos"), Vec4(2, -12, 0, 0));
}

TEST(DebugTools, KeysAndPanelsWorkTheLookScenes) {
    Game game({.scene = "scene_sunset"});
    game.Play(1.1f);
    EXPECT_TRUE(game.Sees("FPS: 6"));
    // The key puts the sun out and the button brings it back, so both work on the same light.
    game.Press(Key::F);
    EXPECT_FALSE(Light::Sun());
    game.Click("Main Light On/OFF");
    game.Click("Move camera");
    game.Play(4);
    EXPECT_TRUE(Light::Sun());
    EXPECT_TRUE(Near(Camera::Main()->Object().Position(), FindObject("Front")->Position(), 0.01f));
    game.Press(Key::Digit3);
    EXPECT_EQ(Scenes::CurrentName(), "scene_candle_room");
}

TEST(DebugTools, TheGroundProbeSpeaksOnceOnAFlatFloor) {
    Game game;
    game.Add(R"([{from: samples/stage}, {from: animals/wild_horse, name: Horse}, {name: a}, {name: b},
                 {position: [5, 3, 0], rayc: {t1: a, t2: b, anim: Horse}, GreetingStub: , AnimEvent: , HorseConfig: ,
                  MapPenet: , RenderOverride: , enabledepth: , fixshit: }])");
    game.Play(1);
    const std::string log = game.Logged();
    EXPECT_NE(log.find("hippiv"), log.npos);
    // The first and the last place are the same only if the word occurs once. Both would also be
    // equal if it were absent, which the line before rules out.
    EXPECT_EQ(log.find("hippiv"), log.rfind("hippiv"));
    // The probe hangs at (5, 3, 0), so its marker lands straight below at height 0 and faces up,
    // along the normal of the flat floor.
    EXPECT_TRUE(Near(FindObject("a")->Position(), {5, 0, 0}, 0.01f));
    EXPECT_TRUE(Near(FindObject("a")->Forward(), kUp, 0.01f));
}

TEST(DebugTools, TheMarkerSceneGreetsProbesTheGroundAndOpensTheWingsOnePressBehind) {
    Game game({.scene = "debug_markers"});
    game.Play(1);
    const std::string log = game.Logged();
    EXPECT_NE(log.find("hello world"), log.npos);
    EXPECT_NE(log.find("hippiv"), log.npos);
    EXPECT_TRUE(Near(FindObject("Normal")->Forward(), kUp, 0.01f));

    const Animator& wings = FindObject("Bloomer")->Require<Animator>();
    // The first press leaves the parameter false and only the second sets it: the animator gets
    // the value from before the press.
    game.Press(Key::Space);
    EXPECT_FALSE(wings.GetBool("bloom"));
    game.Press(Key::Space);
    EXPECT_TRUE(wings.GetBool("bloom"));
    game.Play(1);
    game.Snap("debug_markers_open");
}

TEST(DebugTools, TheFlowerFollowsOnePressBehind) {
    Game game;
    auto& animator = game.Add(R"([{FlowerBloom: {flowerAnim: .}, Animator: {controller: {bools: {bloom: false}}}}])")
                         .Require<Animator>();
    // The flower's own state goes true, false, true with the three presses, and the animator shows
    // each value one press later.
    for (const bool expected : {false, true, false}) {
        game.Press(Key::Space);
        EXPECT_EQ(animator.GetBool("bloom"), expected);
    }
}

}  // namespace
}  // namespace vq
