/*
 * Checks how a role-playing character gets its figures, gains levels and takes blows. A user's
 * character reads its level, points and experience from the plain preferences as it is made, and
 * writes experience and levels back as it gains them. The tables therefore fill the store first,
 * make the user second and destroy it before the next row. The last test sets a user against a
 * wolf to follow one blow from the damage number through the health bar to death and its reward.
 */
#include <gmock/gmock.h>

#include "engine/device/preferences.h"
#include "engine/ui/text_mesh.h"
#include "game/gameplay/rpg/player_controller.h"
#include "support/game.h"

namespace vq {
namespace {

// The store is shared with the game code, so whatever a test writes here is what the next user
// made will read.
Preferences& Store() {
    return Preferences::Plain();
}

/// A user's character in an empty world, made afresh from what is stored.
struct Character : testing::Test {
    // Must stay declared before scene, whose initializer already adds objects to it.
    Game game;
    SceneObject& scene = game.Add(
        R"([{name: Services, NavigationManager: , AssetManager: {assets: [{name: HitText, template: $wilds/hit_text}]}}])");

    // Call it only after the store is filled. BasicPlayerController goes with the stored figures
    // and the gain of experience; the creatures in these tests are made without it.
    Player& MakeUser() { return *game.Add("[{name: User, Player: , BasicPlayerController: }]").GetComponent<Player>(); }
};

TEST_F(Character, StatsFollowLevelAndPoints) {
    // Worked by hand in single precision, where 1.03 is 1.02999997: so 1.03 × 200 is 205.99999, which truncates to 205.
    const struct {
        // Both maxima are 1.03 to the power of level - 1, times 20 plus the points, times 10, with
        // the fraction cut off. Regeneration is 5 plus a tenth of the mp points, the addition
        // stopping at 2. Speed is 1 plus a fifth of the agility, cut to a whole number.
        int level, hp, mp, agility;
        int maxhp, maxmp;
        float regenerate;
        int speed;
    } cases[] = {
        {1, 0, 0, 0, 200, 200, 5, 1},     // a fresh install: 20 × 10 each
        {2, 0, 0, 0, 205, 205, 5, 1},     // 1.03 × 200, just short of 206
        {1, 5, 20, 4, 250, 400, 7, 1},    // 25 × 10; 40 × 10; regeneration capped at 2 + 5; 1 + 0.8 truncates to 1
        {1, 0, 3, 5, 200, 230, 5.3f, 2},  // 23 × 10; 0.3 + 5; agility 5 makes speed 2
        {3, 10, 25, 9, 318, 477, 7, 2},   // 1.0609 × 300 = 318.27; 1.0609 × 450 = 477.4; 1 + 1.8
        {5, 0, 0, 0, 225, 225, 5, 1},     // 1.03⁴ = 1.1255, × 200 = 225.1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", stats " << c.hp << " " << c.mp << " "
                                        << c.agility);
        Store().DeleteAll();
        Store().SetInt("level", c.level);
        Store().SetInt("hp", c.hp);
        Store().SetInt("mp", c.mp);
        Store().SetInt("agility", c.agility);
        Store().SetInt("defance", 7);
        Player& user = MakeUser();
        EXPECT_EQ(user.maxhp, c.maxhp);
        EXPECT_EQ(user.maxmp, c.maxmp);
        EXPECT_FLOAT_EQ(user.MPRegenerate, c.regenerate);
        EXPECT_EQ(user.speed, c.speed);
        EXPECT_EQ(user.HP, float(c.maxhp));
        EXPECT_EQ(user.MP, float(c.maxmp));
        // A second pass must leave the figures as they are. If the bonus were added to the current
        // value, 5.3 would grow to 5.6.
        user.UpdateStats();
        EXPECT_FLOAT_EQ(user.MPRegenerate, c.regenerate);
        // The old user has to be gone before the next row makes another, hence the step after it.
        Destroy(&user.Object());
        game.Step();
    }
}

TEST_F(Character, ExperienceLevelsUpOnceBeyondTheThreshold) {
    // A level L asks for more than L × 148.
    const struct {
        int level, experience, gain;
        // The threshold is taken off and the rest is kept: 149 - 148 leaves 1, and 100 + 197 - 296
        // leaves 1. A new level brings 2 stat points and 3 skill points.
        int newLevel, newExperience, statPoints, skillPoints;
    } cases[] = {
        {1, 0, 148, 1, 148, 0, 0},                             // exactly the threshold is not beyond it
        {1, 0, 149, 2, 1, 2, 3},   {1, 0, 500, 2, 352, 2, 3},  // one level a gain, though 352 is beyond 296 too
        {2, 100, 197, 3, 1, 2, 3},                             // 297 against 296
        {3, 0, 444, 3, 444, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " + " << c.gain);
        Store().DeleteAll();
        Store().SetInt("level", c.level);
        Store().SetInt("EXP", c.experience);
        Player& user = MakeUser();
        // Nearly empty on purpose, so that the refill a new level brings can be told from values
        // that were full all along.
        user.HP = user.MP = 1;
        user.AddExperience(c.gain);
        EXPECT_EQ(user.level, c.newLevel);
        EXPECT_EQ(user.experience, c.newExperience);
        EXPECT_EQ(Store().GetInt("level", 1), c.newLevel);
        EXPECT_EQ(Store().GetInt("EXP"), c.newExperience);
        EXPECT_EQ(Store().GetInt("stats"), c.statPoints);
        EXPECT_EQ(Store().GetInt("skill"), c.skillPoints);
        EXPECT_EQ(user.HP == float(user.maxhp), c.newLevel > c.level);
        Destroy(&user.Object());
        game.Step();
    }

    // For a creature the number is what it is worth to its killer. A gain far beyond 148 changes
    // neither that worth nor its level.
    Player& creature = *game.Add("[{name: Wolf, Player: {experience: 60}}]").GetComponent<Player>();
    creature.AddExperience(500);
    EXPECT_EQ(creature.experience, 60);
    EXPECT_EQ(creature.level, 1);
}

TEST_F(Character, ABlowShowsTenTimesItsDamageAndTheDeadIgnoreBlows) {
    Player& user = MakeUser();
    Player& wolf = *game.Add(R"([{name: Wolf, Player: {HP: 5, experience: 60, showdamage: true},
                                 children: [{name: HP, scale: [10, 0.1, 0.1]}]}])")
                        .GetComponent<Player>();
    game.Step();
    // Gathers the text of every damage number now in the world. The order of the search is not
    // relied on, so the result is compared without regard to order.
    const auto shown = [] {
        std::vector<std::string> numbers;
        for (const TextMesh* text : FindComponents<TextMesh>()) numbers.push_back(text->GetText());
        return numbers;
    };
    int deaths = 0;
    wolf.deadtrigger.Add(&wolf, [&](Hitable&) { ++deaths; });

    // 2.5 shows as 25, and 0.05, ten times which is 0.5, as 0. Small as it is, the second blow
    // still counts: 5 - 2.55 leaves 2.45, so the bar is 2.45 / 5 × 10 = 4.9 long.
    wolf.Hit(2.5f, &user.Object());
    wolf.Hit(0.05f, &user.Object());
    EXPECT_THAT(shown(), testing::UnorderedElementsAre("25", "0"));
    EXPECT_FLOAT_EQ(wolf.hppan->LocalScale().x, 2.45f / 5 * 10);
    // The authored HP of 5 also serves as the maximum, which is why the bar is measured against
    // it.
    EXPECT_EQ(wolf.maxhp, 5);

    // More than the 2.45 left. The bar stops at 0 and does not turn negative.
    wolf.Hit(3, &user.Object());
    EXPECT_TRUE(wolf.Dead);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(wolf.hppan->LocalScale(), Vec3(0, 0.1f, 0.1f));
    // Its worth is drawn from 60 to 90.
    EXPECT_GE(user.experience, 60);
    EXPECT_LE(user.experience, 90);

    const int experience = user.experience;
    wolf.Hit(3, &user.Object());
    // These are the numbers of the three blows struck while it lived. The fourth adds no number,
    // no second death and no second reward.
    EXPECT_EQ(shown().size(), 3u);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(user.experience, experience);
    // The numbers remove themselves, the latest within 1.1 seconds.
    game.Play(1.1f);
    EXPECT_TRUE(shown().empty());
}

}  // namespace
}  // namespace vq
