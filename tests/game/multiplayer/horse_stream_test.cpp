/*
 * Tests the parts of online play that need no connection: the packing of vectors into a stream,
 * the smoothing of remote positions, the screening of nicknames and the motion of a platform. The
 * stream test writes values, reads them back in the same order and then reads too far. The
 * smoothing is compared with its exact solution, and the platform is moved by hand through
 * Evaluate.
 */
#include "game/multiplayer/packed_vectors.h"
#include "game/multiplayer/pn_basic_chat.h"
#include "game/multiplayer/pn_connect.h"
#include "game/multiplayer/pn_horse.h"
#include "game/multiplayer/pn_scene_obj.h"
#include "support/game.h"
#include "support/near.h"

namespace vq {
namespace {

TEST(HorseStream, PositionsAndDirectionsAreTruncatedIntoTheirUnits) {
    std::vector<relay::Value> written;
    StateStream out(&written);
    IntVector3 position;
    position.Pack({-0.019f, 12.345f, 3}, 100);
    position.Send(out);
    ByteVector3 direction;
    direction.Pack({-1, 0.5f, 1}, 30);
    direction.Send(out);
    // -0.019 * 100 = -1.9, which is cut towards zero to -1. Rounding would give -2.
    EXPECT_EQ(written[0], relay::Value(int32_t(-1)));
    // The three parts of the position come first, so index 3 is the x of the direction. -1 * 30 =
    // -30 is stored in a byte as 256 - 30 = 226.
    EXPECT_EQ(written[3], relay::Value(uint8_t(226)));

    StateStream in(written);
    IntVector3 readPosition;
    readPosition.Receive(in);
    ByteVector3 readDirection;
    readDirection.Receive(in);
    EXPECT_TRUE(Near(readPosition.Unpack(100), {-0.01f, 12.34f, 3}));
    EXPECT_TRUE(Near(readDirection.Unpack(30), {-1, 0.5f, 1}));
    // All six values have been read by now, so a seventh finds nothing.
    EXPECT_THROW(in.Receive<int32_t>(), relay::Malformed) << "an update that is short is dropped";

    const std::vector<relay::Value> flag{true};
    StateStream wrong(flag);
    EXPECT_THROW(wrong.Receive<int32_t>(), relay::Malformed) << "so is one of the wrong type";
}

TEST(HorseStream, SmoothingApproachesAStillTargetExponentially) {
    const Vec3 target{10, 0, 0};
    const Vec3 next = PnHorse::SuperSmoothLerp({0, 0, 0}, target, target, 0.02f, 3);
    // The distance left shrinks by e^(-k * dt), here e^(-3 * 0.02) = 0.942, so the copy gets to
    // about 0.58.
    EXPECT_NEAR(next.x, 10 - 10 * std::exp(-0.06f), 1e-4f);
    // A target that moved at a steady speed is followed by the exact solution, which lags by speed ÷ k.
    Vec3 copy{-4, 0, 0}, was{0, 0, 0};
    for (int step = 1; step <= 500; ++step) {
        const Vec3 now{0.24f * float(step), 0, 0};
        copy = PnHorse::SuperSmoothLerp(copy, was, now, 0.02f, 3);
        was = now;
    }
    EXPECT_NEAR(was.x - copy.x, 12.0f / 3, 0.01f);
}

TEST(Nicknames, EveryFormOfTheNameIsScreened) {
    const struct {
        const char* name;
        bool clean;
    } cases[] = {{"Comet", true},    {"Grass Hopper", true}, {"sh!t", false},
                 {"s h i t", false}, {"f_u_c_k", false},     {"Horse", true}};
    for (const auto& c : cases) EXPECT_EQ(PnConnect::IsCleanNickname(c.name), c.clean) << c.name;
}

TEST(DriftingCloud, EasesFromItsStartToItsEnd) {
    Game game;
    SceneObject& cloud = game.Add(
        "- {name: Cloud, position: [5, 1, 0], PnPlatform: {end: [0, 0, 10], duration: 4}, "
        "children: [{name: Deck}]}");
    game.Step();
    PnPlatform& platform = cloud.Require<PnPlatform>();
    const SceneObject& deck = cloud.Child(0);
    // The end is relative to the cloud's start, and the argument is a share of the way, not
    // seconds: 0.5 gives half of 10 although the duration is 4. Beyond 1 the deck stays at the
    // end.
    for (const auto& [x, z] : {std::pair{0.0f, 0.0f}, {0.5f, 5.0f}, {1.0f, 10.0f}, {2.0f, 10.0f}}) {
        platform.Evaluate(x);
        EXPECT_TRUE(Near(deck.Position(), {5, 1, z})) << x;
    }
    platform.Evaluate(0.25f);
    // At a steady speed a quarter of the way would be exactly 2.5.
    EXPECT_LT(deck.Position().z, 2.5f) << "it eases in";
}

}  // namespace
}  // namespace vq
