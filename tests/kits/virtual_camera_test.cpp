/*
 * Tests how virtual cameras steer the one real camera. A director on the eye object picks the live
 * virtual camera and blends to it, while bodies, extensions, colliders and noise shape the view it
 * receives. The tests change priorities, targets or axes, step the game, and then read the result
 * from the eye's pose.
 */
#include "engine/render/camera.h"
#include "kits/vcam/camera_bodies.h"
#include "kits/vcam/camera_collider.h"
#include "kits/vcam/camera_director.h"
#include "kits/vcam/camera_impulse.h"
#include "kits/vcam/free_look_camera.h"
#include "support/game.h"
#include "support/near.h"

namespace vq {
namespace {

class VirtualCameras : public testing::Test {
protected:
    VirtualCamera& Add(const std::string& yaml) { return game.Add(yaml).Require<VirtualCamera>(); }

    Game game;
    SceneObject& eye = game.Add("- {name: Eye, Camera: , CameraDirector: {blendTime: 1}}");
};

TEST_F(VirtualCameras, TheHighestPriorityIsBlendedToAndLeftWithoutAJump) {
    Add("- {name: Home, position: [2, 0, 0], VirtualCamera: {lens: {fieldOfView: 40}}}");
    VirtualCamera& away =
        Add("- {name: Away, position: [12, 0, 0], VirtualCamera: {priority: 1, lens: {fieldOfView: 80}}}");
    game.Step();
    // The eye starts at Home, so Away's priority of 1 ranks below the default one.
    EXPECT_TRUE(Near(eye.Position(), {2, 0, 0}));
    away.priority = 99;
    game.Play(0.5f);
    // Half of the one-second blend has passed: 2 and 12 meet at 7, and fields of view of 40 and 80
    // at 60.
    EXPECT_TRUE(Near(eye.Position(), {7, 0, 0}));
    EXPECT_NEAR(eye.Require<Camera>().fieldOfView, 60, 0.01f);

    Destroy(&away.Object());
    game.Step(2);
    // The way back starts from the view reached so far. Starting from Away's own place would throw
    // the eye to about 12.
    EXPECT_TRUE(Near(eye.Position(), {7, 0, 0}, 0.3f));
    game.Play(1);
    EXPECT_TRUE(Near(eye.Position(), {2, 0, 0}));
}

TEST_F(VirtualCameras, ADollyAimsAtItsTargetFromWhereAnExtensionPutsIt) {
    struct Lift : CameraExtension {
        int calls = 0;
        void AfterStage(VirtualCamera&, CameraStage, CameraState& state, float) override {
            ++calls;
            // The dolly gives x = 0.25 * 20 = 5. The height set here and the correction of 2 add
            // up to y = 5, and from there the horse at (5, 0, 5) lies along (0, -1, 1).
            state.rawPosition.y = 3;
            state.positionCorrection = kUp * 2.0f;
        }
    };
    VirtualCamera& shot = Add(R"(
- {name: Shot, VirtualCamera: {lookAt: Horse}, CameraDolly: {path: Track, pathPosition: 0.25}}
- {name: Track, Spline: , children: [{name: A}, {name: B, position: [20, 0, 0]}]}
- {name: Horse, position: [5, 0, 5]}
)");
    const Lift& lift = shot.Object().AddComponent<Lift>();
    game.Step();
    EXPECT_EQ(lift.calls, 4);
    EXPECT_TRUE(Near(eye.Position(), {5, 5, 0}));
    EXPECT_TRUE(Near(eye.Forward(), Normalize(Vec3(0, -1, 1))));
    // The computed pose goes to the eye; the virtual camera's own object stays at the origin.
    EXPECT_TRUE(Near(shot.Object().Position(), Vec3(0)));
}

TEST_F(VirtualCameras, DampingLagsWithinItsLimitAndACutDoesNot) {
    VirtualCamera& shot = Add(R"(
- {name: Shot, CameraFollow: {offset: [0, 0, -10], damping: 1}, VirtualCamera: {follow: Horse, lookAt: Horse, composer: {horizontalDamping: 1}}}
- {name: Horse}
)");
    SceneObject& horse = *FindObject("Horse");
    game.Step();
    horse.SetPosition({10, 0, 0});
    game.Step();
    // The jump puts the horse more than 40 degrees to the side. Damping alone would close that
    // slowly, but the view may lag by no more than 15 degrees.
    EXPECT_NEAR(Angle(eye.Forward(), horse.Position() - eye.Position()), 15, 0.1f);
    game.Step(29);
    // Damping of 1 leaves a hundredth of the gap after one second, so after 30 steps, half a
    // second, a tenth remains: 10 - 1 = 9.
    EXPECT_TRUE(Near(eye.Position(), {9, 0, -10}, 0.01f));
    shot.Cut();
    game.Step();
    EXPECT_TRUE(Near(eye.Position(), {10, 0, -10}));
    EXPECT_TRUE(Near(eye.Forward(), kForward));
}

TEST_F(VirtualCameras, ARigMovedInPhysicsStepsGlidesEvenly) {
    struct Mover : Component {
        void OnPhysicsStep() override { Object().SetPosition(Object().Position() + kForward * 30.0f * Time::Delta()); }
    };
    Add("- {name: Rig, VirtualCamera: {interpolate: true}}").Object().AddComponent<Mover>();
    game.Step(3);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = eye.Position().z;
        game.Step();
        // A speed of 30 over a sixtieth of a second is 0.5. Without interpolation, frames with no
        // physics step or with two would show up as 0 or a double stride.
        EXPECT_NEAR(eye.Position().z - before, 0.5f, 0.01f);
    }
}

TEST_F(VirtualCameras, AnOrbitPassesItsRingsAndKeepsItsRadiusFromAWall) {
    // Add returns the base type, and the orbit's axes exist on the derived camera.
    auto& orbit = static_cast<FreeLookCamera&>(Add(R"(
- name: Orbit
  FreeLookCamera: {follow: Horse, lookAt: Horse, middle: {height: 0, radius: 8}, top: {height: 6, radius: 2}, verticalAxis: 1}
  CameraCollider: {collideAgainst: all, cameraRadius: 0.5}
- {name: Horse}
- {name: Wall, position: [-5, 0, 0], BoxCollider: {size: [2, 9, 9]}}
)"));
    game.Step();
    EXPECT_TRUE(Near(eye.Position(), {0, 6, -2}));
    orbit.verticalAxis = 0.5f;
    orbit.horizontalAxis = 90;
    game.Step();
    // At 90 degrees the eye would sit at x = -8, behind the wall. The wall's near face is at -5 +
    // 1 = -4, and the camera radius of 0.5 keeps the eye at -3.5.
    EXPECT_TRUE(Near(eye.Position(), {-3.5f, 0, 0}, 0.05f));
    orbit.horizontalAxis = 270;
    // The opposite side is free, and the two seconds give the eye time to return to the full
    // radius of 8.
    game.Play(2);
    EXPECT_TRUE(Near(eye.Position(), {8, 0, 0}, 0.05f));
}

TEST_F(VirtualCameras, NoiseNeedsAFrequencyAndACrashShakesForAWhile) {
    VirtualCamera& shot = Add(R"(
- {name: Shot, VirtualCamera: , ImpulseListener: , CameraNoise: {profile: camera_noise/shake, frequencyGain: 0}}
- {name: Floor, position: [0, -1, 5], BoxCollider: {size: [9, 2, 9]}}
- {name: Rock, position: [0, 10, 5], SphereCollider: , RigidBody: , CollisionImpulseSource: {signal: camera_noise/shake}}
)");
    const auto shakes = [&] { return Length(eye.Position()) > 0.01f; };
    // A frequency gain of 0 keeps the noise still although a profile is set. The rock needs about
    // 1.4 seconds to fall 10 under Earth's gravity, so its crash belongs to the next wait.
    EXPECT_FALSE(game.PlayUntil(shakes, 1));
    EXPECT_TRUE(game.PlayUntil(shakes, 1));
    // Gives the shake from the crash time to die down, so that the last check sees the noise
    // alone.
    game.Play(1);
    EXPECT_FALSE(game.PlayUntil(shakes, 1));
    shot.Require<CameraNoise>().frequencyGain = 1;
    EXPECT_TRUE(game.PlayUntil(shakes, 1));
}

}  // namespace
}  // namespace vq
