/*
 * Runs tweens, image animations and vertex effects and compares what reaches an image, a camera,
 * an object or a mesh with worked values. Objects come from YAML or a ready scene, frames pass,
 * and then the components are read back, so they do their work inside the engine's update; the
 * mesh effects alone are called directly. The Tween suite steps by an eighth of a second, which a
 * float holds exactly, so its timers add up without rounding.
 */
#include "engine/particles/particle_emitter.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_data.h"
#include "engine/ui/image.h"
#include "game/shell/effects/gradients.h"
#include "game/shell/effects/vertex_effects.h"
#include "game/shell/tweens/graphic_tweens.h"
#include "support/game.h"

namespace vq {
namespace {

void StepBy(Game& game, int frames, float seconds) {
    for (int i = 0; i < frames; ++i) game.GetEngine().StepFrame(seconds);
}

TEST(Tween, KeepsItsTime) {
    const struct {
        // Pasted in after from and to. A curve bends the value and leaves the timer alone: one
        // frame puts the timer at 0.125, and the line from 0 to 4 makes that an alpha of 0.5.
        const char* fields;
        int frames;  ///< Of an eighth of a second.
        // The two differ where a tween turns. PingPong reaches 1 at frame 8, writes 1 and carries
        // on from 0.99; eight frames down give -0.01, written as 0, and two more up give 0.24.
        // With startDelay -2, the 18 frames are 2.25 seconds, of which 2 are waited and 0.25
        // played.
        float timeScale, value, timer;
        int reverse;
        bool enabled;
    } cases[] = {
        {"", 4, 1, 0.5f, 0.5f, 0, true},
        {"", 12, 1, 1, 1, 0, false},
        {"", 4, 0, 0.5f, 0.5f, 0, true},
        {"ignoreTimescale: false", 4, 0.5f, 1, 0, 0, true},
        {"startDelay: -2", 18, 1, 0.25f, 0.25f, 0, true},
        {"playStyle: Loop", 10, 1, 0.25f, 0.25f, 0, true},
        {"playStyle: Loop, reverse: -1, tweenTimer: 0.2", 2, 1, 0, 0.99f, -1, true},
        {"reverse: -1, tweenTimer: 0.2", 2, 1, 0, 1, -1, false},
        {"playStyle: PingPong", 8, 1, 1, 0.99f, -1, true},
        {"playStyle: PingPong", 16, 1, 0, -0.01f, 1, true},
        {"playStyle: PingPong", 18, 1, 0.24f, 0.24f, 1, true},
        {"duration: 0", 3, 1, 1, 0, 0, true},
        {"duration: 0, reverse: -1", 3, 1, 0, 0, -1, true},
        {"animationCurve: [[0, 0], [1, 4]]", 1, 1, 0.5f, 0.125f, 0, true},
        {"whileclick: true", 4, 1, 1, 0, 0, true},
    };
    Game game;
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} after {} frames", c.fields, c.frames));
        // The scale is global, so every row sets it, or the 0 of one row would reach the next.
        Time::scale = c.timeScale;
        SceneObject& object = game.Add(fmt::format("- {{Image: , ZyvTweenAlpha: {{from: 0, to: 1, {}}}}}", c.fields));
        StepBy(game, c.frames, 0.125f);
        const auto& tween = object.Require<ZyvTweener>();
        EXPECT_NEAR(object.Require<Image>().GetColor().a, c.value, 1e-4f);
        EXPECT_NEAR(tween.tweenTimer, c.timer, 1e-4f);
        EXPECT_EQ(tween.reverse, c.reverse);
        EXPECT_EQ(tween.IsEnabled(), c.enabled);
    }
}

TEST(Tween, TurnsRoundFromWhereItIsAndKeepsAlphaWhileTinting) {
    Game game;
    SceneObject& object =
        game.Add("- {Image: {color: [1, 0, 0, 0.5]}, ZyvTweenColor: {from: [1, 0, 0], to: [0, 0, 1]}}");
    auto& tween = object.Require<ZyvTweener>();
    const Image& image = object.Require<Image>();
    StepBy(game, 4, 0.125f);
    EXPECT_EQ(image.GetColor(), Color(0.5f, 0, 0.5f, 0.5f));
    tween.PlayBack();
    StepBy(game, 4, 0.125f);
    // The way back covers just the half already played: 0.99 less four frames is 0.49, and 0.49 of
    // 0.5 is 0.245.
    EXPECT_NEAR(image.GetColor().b, 0.245f, 1e-4f);
    tween.PlayBack();
    StepBy(game, 4, 0.125f);
    // The second turn starts at 0.245 and heads for the full 1, so half of the remaining 0.755 is
    // added.
    EXPECT_NEAR(image.GetColor().b, 0.6225f, 1e-4f);
    // Zero now means the place of the last turn, not the red given as from.
    tween.Sample(0);
    game.Step();
    EXPECT_NEAR(image.GetColor().b, 0.245f, 1e-4f);
}

TEST(Tween, BlinksAsOftenAsItIsTold) {
    Game game;
    const Image& image = game.Add("- {Image: , ZyvTweenBlink: {count: 2}}").Require<Image>();
    std::string seen;
    for (int i = 0; i < 26; ++i) {
        // Noted before the step, so the first mark is the state before any time has passed. The
        // image is on for four frames and off for six, twice, and then stays on.
        seen += image.IsEnabled() ? '#' : '.';
        StepBy(game, 1, 0.125f);
    }
    EXPECT_EQ(seen, "####......####......######");
}

TEST(Tween, BlendsCamerasAndSurvivesTheirAbsence) {
    Game game;
    SceneObject& eye = game.Add(R"(
- {name: Eye, Camera: {fieldOfView: 40}, ZyvTweenTransformCamera: {to: Goal}}
- {name: Goal, position: [8, 0, 0], scale: 3, Camera: {fieldOfView: 80}}
- {name: Zoom, Camera: , ZyvTweenFOV: {to: 30}}
- {name: Blind, ZyvTweenFOV: , ZyvTweenTransformCamera: , ZyvTweenTransform: }
)");
    StepBy(game, 4, 0.125f);
    // Half a second is halfway to Goal: 8 becomes 4, the scale between 1 and 3 is 2, and the view
    // between 40 and 80 is 60.
    EXPECT_EQ(eye.Position(), Vec3(4, 0, 0));
    EXPECT_EQ(eye.LocalScale(), Vec3(2));
    EXPECT_EQ(eye.Require<Camera>().fieldOfView, 60);
    EXPECT_EQ(FindObject("Zoom")->Require<Camera>().fieldOfView, 40);
    EXPECT_NE(game.Logged().find("Blind is missing a Camera"), std::string::npos);
}

TEST(GraphicEffects, RewriteVerticesAndLeaveAnEmptyMeshAlone) {
    Game game;
    SceneObject& object = game.Add(R"(
- ZyvHGradient: {topColor: [1, 0, 0], bottomColor: [0, 0, 1]}
  ZyvGradient: {topColor: [1, 0, 0], bottomColor: [0, 0, 1]}
  UIVertScale: {xscale: 0.5}
  ZyvSkew: {skl: 20}
)");
    // The vertices share one x, so this mesh has no width to divide by.
    UiMesh empty, mesh{{{.position = {10, 0}}, {.position = {10, 50}}, {.position = {10, 100}}}};
    for (GraphicEffect* effect : object.GetComponents<GraphicEffect>()) {
        effect->ModifyMesh(empty);
        effect->ModifyMesh(mesh);
    }
    EXPECT_EQ(mesh.vertices[1].color, Color::Hex(0x7f007f));
    EXPECT_EQ(mesh.vertices[0].position.x, 5);
    // Scaling comes before the skew: 10 * 0.5 + 20 is 25, where the other order would give 15.
    EXPECT_EQ(mesh.vertices[2].position.x, 25);

    // Has no colours yet, and its lowest point is at 2, so the gradient must add colours and span
    // the mesh's own height.
    MeshData whole{.positions = {{0, 4, 0}, {0, 2, 0}}};
    object.Require<ZyvGradient>().ModifyMesh(whole);
    EXPECT_EQ(whole.colors, (std::vector{Color::Hex(0xff0000), Color::Hex(0x0000ff)}));
}

TEST(GraphicEffects, FlipBooksCountFramesAndPoppingTextsBurstOnce) {
    Game game;
    // A Ref, because the object is destroyed during the test and has to be asked whether it still
    // exists.
    const Ref<SceneObject> book = &game.Add(R"(
- {Image: , UISpritesAnimation: {sprites: [{}, {pixelsPerUnit: 1}], destroyOnEnd: true}}
- {Image: , UISpritesAnimation: }
- {name: Pop, ParticleEmitter: {lifetime: 9}, AnimText: {duration: 2, system: .}}
)");
    game.Step(5);
    EXPECT_FALSE(book->Require<Image>().GetSprite());
    game.Step(6);
    // Two sprites last twelve frames in all: the second still shows at frame 11, and the next step
    // destroys the object.
    EXPECT_TRUE(book->Require<Image>().GetSprite());
    game.Step();
    EXPECT_FALSE(book);

    const auto& burst = FindObject("Pop")->Require<ParticleEmitter>();
    EXPECT_TRUE(burst.Particles().empty());
    game.Play(1);
    // Particles live for 9 seconds, so a second burst would show up as 100.
    EXPECT_EQ(burst.Particles().size(), 50u);
}

TEST(GraphicEffects, APopEndsFullSizeAfterALongFrame) {
    Game game;
    // The curve ends at -1, so the final scale of 1 cannot come from reading its last key.
    const Ref<SceneObject> letter = &game.Add(R"(
- {AnimText: {duration: 7, curve: [[0, 0], [0.55, 0.2], [1, -1]]}}
)");
    game.Step();
    EXPECT_FLOAT_EQ(letter->LocalScale().x, 0);
    game.GetEngine().StepFrame(Time::kLongestFrame);  // a frame as long as a scene load's
    game.Step();
    EXPECT_FLOAT_EQ(letter->LocalScale().x, 1);
}

TEST(GraphicEffects, TheGalleryMovesDrawsAndCountsDown) {
    Game game({.scene = "widgets"});
    game.Step();
    game.Click("Motion");
    game.Click("Count down");
    EXPECT_EQ(std::ranges::count(game.Texts(), "Copy"), 2);
    // Half a second in, each check below falls in the middle of a number's second, away from the
    // change.
    game.Play(0.5f);
    game.Capture();
    game.Snap("gallery_motion");
    for (const char* shown : {"3", "2", "1", "Go"}) {
        EXPECT_EQ(std::ranges::count(game.Texts(), shown), 1) << shown;
        game.Play(1);
    }
    EXPECT_FALSE(game.Sees("Go"));

    // Each tap turns the tween round, from the size that it has to the other end.
    const SceneObject& box = *FindObject("Turnabout")->FindChild("Stage/Box");
    for (const float size : {0.4f, 1.0f, 0.4f}) {
        game.Click("Turn back");
        game.Play(0.7f);
        EXPECT_NEAR(box.LocalScale().x, size, 1e-3f);
    }
    game.WheelOn("Gauge", -10);
    game.Play(0.5f);
    game.Snap("gallery_motion_end");
}

}  // namespace
}  // namespace vq
