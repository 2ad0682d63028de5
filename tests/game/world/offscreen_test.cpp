#include "engine/particles/particle_emitter.h"
#include "engine/render/stage.h"
#include "game/world/passes/ofscreen_pass.h"

namespace vq {
namespace {

using Offscreen = Stage;

TEST_F(Offscreen, EffectsShowOnlyWhileSwitchedOnAndKeepOffWhatStandsInFront) {
    AddCard({0.13f, 0, -2}, "#00ff00").SetLocalScale(Vec3(2));
    game.Add(R"(
- name: Mist
  ParticleEmitter: {rate: 0, size: 9, lifetime: 9, colors: "#ff0000"}
  ParticleRenderer: {materials: {shader: offscreen/particle, floats: {_Glow: 1, _Hardness: 50}}})")
        .Require<ParticleEmitter>()
        .EmitAt(1, Vec3(0), Vec3(0));
    Draw();
    EXPECT_TRUE(Shows({2.5f, 0, 0}, kDark));

    OfscreenPass::disableoffscreen = false;
    Draw();
    EXPECT_TRUE(Shows({2.5f, 0, 0}, kRed));
    EXPECT_TRUE(Shows({6, 0, 0}, kDark));
    // A pixel to either side of the card's edge, which falls inside a texel of the small target.
    EXPECT_TRUE(Shows({1.05f, 0, -2}, kGreen));
    EXPECT_TRUE(Shows({1.21f, 0, -2}, kRed));
}

}  // namespace
}  // namespace vq
