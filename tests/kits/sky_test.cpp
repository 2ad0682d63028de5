/*
 * Tests the clock, the weather and the sky they drive. Time runs as the game is played, while
 * setting it directly moves the hands without raising events. The sky is judged by one pixel near
 * the zenith and by the direction of the main light.
 */
#include "kits/sky/sky.h"

#include "support/game.h"

namespace vq {
namespace {

TEST(SkyClock, RaisesEventsOnlyAsTimeRuns) {
    Game game;
    // A night hour takes 0.5 s, and a day hour 1 s.
    auto& clock =
        game.Add("- SkyClock: {timeOfDay: 3, dayLength: 0.2, nightLength: 0.1, day: 365}").Require<SkyClock>();
    std::string events;
    clock.hourPassed.Add(&clock, [&] { events += std::to_string(clock.Hour()) + " "; });
    clock.dayPassed.Add(&clock, [&] { events += "day "; });

    clock.SetTimeOfDay(3 + 15 / 60.0f + 30 / 3600.0f);
    // Setting the hour keeps the minutes and seconds of 3:15:30.
    clock.SetHour(23);
    EXPECT_EQ(std::tuple(clock.Hour(), clock.Minute(), clock.Second()), std::tuple(23, 15, 30));
    // A negative time wraps round the day, so -1.5 becomes 22.5.
    clock.SetTimeOfDay(-1.5f);
    game.Step();
    EXPECT_EQ(events, "");

    game.Play(5);
    EXPECT_EQ(events, "23 0 day 1 2 3 4 5 6 7 ");
    // From 22.5 to 6 takes 7.5 night hours, or 3.75 s. The remaining 1.25 s run at one hour a
    // second and lead to 7.25; the single step before adds the 1/60.
    EXPECT_NEAR(clock.TimeOfDay(), 7.25f + 1 / 60.0f, 0.001f);
    EXPECT_EQ(std::pair(clock.day, clock.year), std::pair(1, 2));
}

TEST(Weather, FadesOrIsForcedAndShowsItsEffect) {
    Game game;
    SceneObject& object = game.Add(R"(
- SkyClock: {}
  Weather: {changeTime: 1, presets: [{gloom: 0}, {gloom: 1, effect: Rain}]}
  children: [{name: Rain}])");
    Weather& weather = object.Require<Weather>();
    EXPECT_FALSE(object.Child(0).IsActive());

    weather.Change(1);
    game.Play(1);
    EXPECT_TRUE(object.Child(0).IsActive());
    // The fade closes in on its target exponentially: after one changeTime it has covered 1 - 1/e,
    // about 0.632.
    EXPECT_NEAR(weather.Conditions().gloom, 0.632f, 0.01f);

    // Indexes 2 and -1 are outside the two presets and must leave the forced preset 0 in place.
    for (int index : {0, 2, -1}) weather.Force(index);
    EXPECT_EQ(weather.ActiveIndex(), 0);
    EXPECT_EQ(weather.Conditions().gloom, 0);
}

TEST(Sky, FollowsTheClock) {
    Game game({.size = {64, 64}});
    game.Add("[{from: world/sky}, {rotation: [-80, 0, 0], Camera: {fieldOfView: 10}}]");
    const auto zenithAt = [&](float hour) {
        FindComponent<SkyClock>()->SetTimeOfDay(hour);
        return game.Capture().At(32, 32);
    };
    EXPECT_GT(zenithAt(8).b, 0.85f);
    EXPECT_LT(Light::Sun()->Object().Forward().x, -0.5f) << "the morning sun shines from the east";
    // Called for its effect: it sets the hour and draws a frame, which the light check below
    // relies on.
    zenithAt(16);
    EXPECT_GT(Light::Sun()->Object().Forward().x, 0.5f);
    EXPECT_LT(zenithAt(1).b, 0.4f);
    EXPECT_LT(Light::Sun()->Object().Forward().y, 0) << "the moon shines from above";
}

}  // namespace
}  // namespace vq
