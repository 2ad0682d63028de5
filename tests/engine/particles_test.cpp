/*
 * Runs emitters inside a small game and checks how many particles live, where they are and how old
 * they get, then draws one and reads pixels. Emitters come from text, after which time is advanced
 * either by the game's frames or by hand through Simulate.
 */
#include "engine/particles/particle_emitter.h"
#include "support/game.h"
#include "support/near.h"

namespace vq {
namespace {

class Particles : public testing::Test {
protected:
    ParticleEmitter& Add(const std::string& yaml) { return game.Add(yaml).Require<ParticleEmitter>(); }

    Game game{{.size = {160, 160}}};
};

TEST_F(Particles, TheFlowFollowsItsRateAndSwitchWhileTheLivingFinish) {
    ParticleEmitter& emitter = Add("- {name: Fountain, ParticleEmitter: {rate: 25, burst: 5, lifetime: 2}}");
    game.Play(1);
    // The burst of 5 plus 25 within the first second. At 1.9 s even the burst is younger than its
    // 2 s; at 3.1 s the last ones, born at 1 s, have gone.
    EXPECT_NEAR(emitter.Particles().size(), 30, 1);
    emitter.emitting = false;
    game.Play(0.9f);
    EXPECT_NEAR(emitter.Particles().size(), 30, 1);
    game.Play(1.2f);
    EXPECT_TRUE(emitter.Particles().empty());
    // Emitting by hand works with the flow switched off, but stops at the limit of 200.
    emitter.Emit(1000);
    EXPECT_EQ(emitter.Particles().size(), 200);
}

TEST_F(Particles, EmittingAtAPointKeepsTheShapeAndTakesTheVelocityInEitherSpace) {
    ParticleEmitter& emitter =
        Add("- {name: Splash, position: [50, 0, 0], rotation: [0, 90, 0], ParticleEmitter: {shape: {kind: Sphere, "
            "radius: 1}}}");
    for (const auto space : {ParticleEmitter::Space::World, ParticleEmitter::Space::Local}) {
        emitter.Clear();
        emitter.space = space;
        // Point and velocity are meant in the world for both spaces: 7 along z, then 10 * 0.5
        // along x, gives (5, 0, 7) up to the sphere's radius of 1. The emitter's own place and
        // turn must not show.
        emitter.EmitAt(20, Vec3(0, 0, 7), Vec3(10, 0, 0));
        game.Play(0.5f);
        ASSERT_EQ(emitter.Particles().size(), 20);
        const Mat4 toWorld = space == ParticleEmitter::Space::Local ? emitter.Object().LocalToWorld() : Mat4(1);
        for (const Particle& particle : emitter.Particles())
            EXPECT_TRUE(Near(TransformPoint(toWorld, particle.position), {5, 0, 7}, 1.01f));
        EXPECT_NE(emitter.Particles()[0].position, emitter.Particles()[1].position);
    }
}

TEST_F(Particles, SteppingByHandReplacesTheFrameLoopForChildrenToo) {
    ParticleEmitter& fire =
        Add("- {name: Fire, ParticleEmitter: , children: [{name: Smoke, ParticleEmitter: {burst: 1, lifetime: 9}}]}");
    const ParticleEmitter& smoke = FindObject("Smoke")->Require<ParticleEmitter>();
    fire.Simulate(0.1f);
    // Each call starts over and runs to the given time, so the age is 0.5 and not 0.6. Frames then
    // leave the particle alone until Play hands it back to them.
    fire.Simulate(0.5f);
    game.Play(1);
    ASSERT_EQ(smoke.Particles().size(), 1);
    EXPECT_FLOAT_EQ(smoke.Particles()[0].age, 0.5f);
    fire.Play();
    game.Play(1);
    EXPECT_NEAR(smoke.Particles()[0].age, 1.5f, 0.01f);
}

TEST_F(Particles, AreDrawnRoundAndFacingTheCamera) {
    game.Add(
        "- {name: Camera, position: [-5, 0, 0], rotation: [0, 90, 0], Camera: {clear: Color, orthographic: true, "
        "orthographicSize: 2}}");
    Add(R"(- {name: Ember, ParticleEmitter: {burst: 1, speed: 0, size: 2, colors: "#ff0000"},
              ParticleRenderer: {materials: materials/particles/ember}})");
    const Screenshot picture = game.Capture();
    EXPECT_TRUE(Near(picture.At(80, 80).Rgb(), {1, 0, 0}, 0.05f));
    // The view is 4 units high on 160 pixels, so the particle has a radius of 40 pixels. This
    // point is 20 from the middle; the next is about 49 away, outside the disc but inside its
    // square.
    EXPECT_GT(picture.At(80, 100).r, 0.5f);
    EXPECT_LT(picture.At(115, 115).r, 0.02f);
}

}  // namespace
}  // namespace vq
