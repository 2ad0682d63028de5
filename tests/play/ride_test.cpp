/*
 * Plays the ride on the island from start to finish through keys and touches, and checks speed,
 * height, heading and state along the way. A Rider wraps the horse of the running game, so each
 * test creates the Game first and the Rider second. Input that is held stays down until it is
 * released, so the order of Hold, Play and Release decides what each measurement covers.
 */
#include "engine/audio/audio_source.h"
#include "game/gameplay/animal/fly.h"
#include "game/shell/game_manager.h"
#include "support/rider.h"

namespace vq {
namespace {

TEST(Ride, GallopsFliesGlidesDivesIntoTheSeaAndSwimsAshore) {
    Game game({.scene = "island"});
    Rider rider(game);
    AnimalController& horse = rider.Horse();
    // Plays on until the horse enters the state and returns false if the limit of 20 runs out
    // first, so the assertions stop the test there instead of measuring the wrong state.
    const auto comesTo = [&](AnimalStateId state) { return game.PlayUntil([&] { return horse.IsIn(state); }, 20); };

    game.Hold(Key::W);
    game.Play(2);
    // Measured before Shift goes down, as the baseline for both the sprint and the later glide.
    const float gallop = horse.HorizontalSpeed();
    game.Snap("ride_gallop");
    game.Hold(Key::LeftShift);
    game.Play(1.5f);
    EXPECT_GT(gallop, 10);
    EXPECT_GT(horse.HorizontalSpeed(), gallop + 3);
    game.Release(Key::LeftShift);
    game.Release(Key::W);

    game.Press(Key::Space);
    ASSERT_TRUE(comesTo(AnimalStateId::Fly));
    ASSERT_TRUE(rider.RideTo({270, 45, -190}, 10));
    EXPECT_NEAR(rider.Position().y, 45, 3);
    game.Snap("ride_fly");

    rider.LetGo();
    game.Press(Key::G);
    game.Play(1.5f);
    EXPECT_TRUE(horse.Require<Fly>().glidemode);
    EXPECT_GT(horse.HorizontalSpeed(), gallop);
    game.Snap("ride_glide");
    game.Hold(Key::W);
    game.Play(0.9f);
    game.Snap("ride_dive");
    ASSERT_TRUE(comesTo(AnimalStateId::Swim));
    // W stays down from the glide until the horse is swimming, so the dive is not broken off
    // halfway.
    game.Release(Key::W);
    game.Play(4);
    EXPECT_NEAR(rider.Position().y, -1, 1);
    game.Snap("ride_swim");

    ASSERT_TRUE(rider.RideTo({180, 0, -75}, 4, 90));
    EXPECT_TRUE(horse.IsGrounded());
    game.Snap("ride_ashore");
}

/// Degrees about the vertical, from the horse's heading.
float Heading(const Rider& rider) {
    const Vec3 forward = rider.Horse().Forward();
    // With x as the first argument, facing along +z gives 0 degrees and facing along +x gives 90.
    return Degrees(std::atan2(forward.x, forward.z));
}

float TurnedBetween(float from, float to) {
    // The remainder takes the short way round: from 170 to -170 is -340, which becomes 20. The
    // result lies between 0 and 180.
    return std::abs(std::remainder(to - from, 360.0f));
}

TEST(Ride, ATapOfASideKeyTurnsAFewDegreesAndWAloneRidesStraight) {
    Game game({.scene = "island"});
    Rider rider(game);
    for (const Key side : {Key::A, Key::D}) {
        SCOPED_TRACE(int(side));
        const float before = Heading(rider);
        game.Hold(side);
        game.Play(0.3f);
        game.Release(side);
        // The turn may run on after the key is up, so the heading is read only after this pause
        // and the limit of 20 degrees covers the whole tap.
        game.Play(1.5f);
        const float turned = TurnedBetween(before, Heading(rider));
        EXPECT_GT(turned, 1);
        EXPECT_LT(turned, 20);
    }
    // Held, it turns the horse right round.
    const float before = Heading(rider);
    game.Hold(Key::D);
    game.Play(2);
    game.Release(Key::D);
    EXPECT_GT(TurnedBetween(before, Heading(rider)), 90);
    game.Play(1);

    const float heading = Heading(rider);
    const Vec3 start = rider.Position();
    game.Hold(Key::W);
    game.Play(4);
    game.Release(Key::W);
    // The horse's heading alone would miss a sideways drift, so the direction actually travelled
    // is compared with the starting heading as well.
    const Vec3 way = Flat(rider.Position() - start);
    EXPECT_GT(Length(way), 20);
    EXPECT_LT(TurnedBetween(heading, Heading(rider)), 5);
    EXPECT_LT(TurnedBetween(heading, Degrees(std::atan2(way.x, way.z))), 5);
}

TEST(Ride, IsPlayableByTouchAlone) {
    Game game({.scene = "island"});
    Rider rider(game);
    const Vec3 start = rider.Position();
    game.Point(PointerEvent::Kind::Down, {200, 150}, 0);
    // The step puts a frame between touching down and moving, so the two events do not arrive
    // together.
    game.Step();
    game.Point(PointerEvent::Kind::Move, {200, 260}, 0);
    game.Play(2);
    EXPECT_GT(rider.DistanceTo(start), 12);

    game.Click("Actions/Fly");
    game.Play(1);
    const float height = rider.Position().y;
    // Pointer 0 is still down from the ride, so the climb uses pointer 1, as a second finger
    // would.
    game.Point(PointerEvent::Kind::Down, game.PointOn("updown/Up"), 1);
    game.Play(2);
    EXPECT_GT(rider.Position().y, height + 5);
    game.Click("Actions/Glide");
    EXPECT_TRUE(rider.Horse().Require<Fly>().glidemode);
    EXPECT_FALSE(FindObject("updown"));
}

TEST(Ride, PausesResumesAndEscapes) {
    Game game({.scene = "island"});
    Rider rider(game);
    game.Click("Game/Pause");
    game.Play(0.5f);
    EXPECT_TRUE(GameManager::instance->paused && AudioSource::allPaused);
    game.Snap("paused");
    game.Press(Key::Escape);
    game.Play(0.5f);
    game.Snap("exit");
    game.Click("Stay");
    game.Play(0.5f);
    game.Click("paused/Resume");
    game.Play(0.5f);
    EXPECT_FALSE(GameManager::instance->paused || AudioSource::allPaused || game.Sees("Paused"));

    // The reference turns false once the horse it names is gone, which shows that Escape ended
    // this ride and did not merely hide it.
    const Ref<AnimalController> first = &rider.Horse();
    game.Press(Key::Escape);
    EXPECT_FALSE(first);
    EXPECT_EQ(Preferences::Plain().GetInt("playcount"), 2);
    // The first Rider belonged to the horse that is gone, so the second ride needs a new one.
    Rider again(game);
    game.Click("Game/Pause");
    game.Press(Key::Escape);
    game.Play(0.5f);
    game.Click("Leave");
    EXPECT_TRUE(Engine::IsQuitRequested());
}

}  // namespace
}  // namespace vq
