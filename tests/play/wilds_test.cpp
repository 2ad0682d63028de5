#include <cmath>

#include "engine/content/scenes.h"
#include "engine/device/preferences.h"
#include "engine/physics/physics.h"
#include "engine/ui/control.h"
#include "game/gameplay/rpg/mate_controller.h"
#include "game/gameplay/rpg/mob_controller.h"
#include "game/gameplay/rpg/skills.h"
#include "game/shell/cameras/new_camera.h"
#include "support/game.h"

namespace vq {
namespace {

/// The user's horse in the wilds, steered with the keys.
class Hero {
public:
    explicit Hero(Game& game) : game_(game), player_(*FindObject("Hero")->GetComponent<Player>()) {}

    Player& Character() { return player_; }
    Vec3 Position() const { return player_.Object().Position(); }
    float DistanceTo(Vec3 point) const { return Distance(Flat(Position()), Flat(point)); }

    /// Walks until it is within `near` of the point; false when that took too long.
    [[nodiscard]] bool WalkTo(Vec3 point, float near = 2, float seconds = 30) {
        const bool arrived = game_.PlayUntil(
            [&] {
                if (DistanceTo(point) < near) return true;
                // It turns 60 degrees a second and walks 5 m: from further round, it would circle the point.
                if (Face(point) && std::abs(Bearing(point)) > 30) {
                    game_.Release(Key::W);
                } else {
                    game_.Hold(Key::W);
                }
                return false;
            },
            seconds);
        Stop();
        return arrived;
    }

    /// Turns on the spot until it faces the point.
    [[nodiscard]] bool TurnTo(Vec3 point) {
        const bool facing = game_.PlayUntil([&] { return !Face(point, 6); }, 8);
        Stop();
        return facing;
    }

    void Stop() {
        for (const Key key : {Key::W, Key::A, Key::D}) game_.Release(key);
        game_.Step();
    }

private:
    /// Degrees to the right of ahead.
    float Bearing(Vec3 point) const {
        const Vec3 local = player_.Object().DirectionToLocal(Flat(point - Position()));
        return Degrees(std::atan2(local.x, local.z));
    }

    /// Holds the turn key toward the point; false when it is within `tolerance` degrees.
    bool Face(Vec3 point, float tolerance = 4) {
        const float angle = Bearing(point);
        game_.Release(Key::A);
        game_.Release(Key::D);
        if (std::abs(angle) <= tolerance) return false;
        game_.Hold(angle > 0 ? Key::D : Key::A);
        return true;
    }

    Game& game_;
    Player& player_;
};

int Stored(std::string_view key) {
    return Preferences::Plain().GetInt(key);
}

/// The living creature of a region that stands nearest the point, or none while the region has none about.
Player* NearestLiving(const SceneObject& region, Vec3 point) {
    Player* nearest = nullptr;
    for (SceneObject* child : region.Children()) {
        auto* creature = child->GetComponent<Player>();
        if (!child->IsActive() || !creature || creature->Dead) continue;
        if (!nearest || Distance(child->Position(), point) < Distance(nearest->Object().Position(), point))
            nearest = creature;
    }
    return nearest;
}

TEST(Wilds, TheHorseFightsLevelsUpCastsTamesAndFallsAndProgressIsKept) {
    Game game({.scene = "island"});
    game.Play(1);
    game.Click("Explore");
    game.Play(1);
    game.Snap("wilds_areas");
    game.Click("The Wilds");
    ASSERT_TRUE(game.PlayUntil([] { return Scenes::CurrentName() == "wilds"; }));
    game.Play(1);
    Hero hero(game);
    Player& horse = hero.Character();
    EXPECT_EQ(horse.level, 1);
    EXPECT_TRUE(game.Sees("tame the white wolf"));
    EXPECT_TRUE(game.Sees("200/200"));
    EXPECT_TRUE(game.Sees("0/148"));

    // The old wolf comes for the horse, and falls to its blows.
    Player& wolf = *FindObject("Lone wolf")->GetComponent<Player>();
    ASSERT_TRUE(game.PlayUntil([&] { return wolf.GetComponent<MobController>()->target == &horse; }, 5));
    game.Snap("wilds_wolf_comes");
    ASSERT_TRUE(game.PlayUntil(
        [&] {
            if (!hero.WalkTo(wolf.Object().Position(), 2.4f, 3) || !hero.TurnTo(wolf.Object().Position())) return false;
            game.Press(Key::F);
            game.Play(0.4f);
            return wolf.Dead;
        },
        60));
    EXPECT_EQ(horse.level, 2);
    EXPECT_GE(horse.experience, 160 - 148);
    EXPECT_TRUE(game.Sees("Level up!"));
    EXPECT_EQ(Stored("level"), 2);
    EXPECT_EQ(Stored("stats"), 2);
    EXPECT_EQ(Stored("skill"), 3);
    game.Snap("wilds_level_up");

    // A stat point on health, and a skill point on fire.
    game.Click("Stats");
    game.Play(0.5f);
    game.Click("hp/Raise");
    EXPECT_EQ(horse.stats.ValueOr("hp", 0), 1);
    EXPECT_EQ(horse.maxhp, 216);
    EXPECT_EQ(Stored("stats"), 1);
    game.Click("agility/Raise");
    EXPECT_EQ(Stored("stats"), 0);
    for (const char* stat : {"hp", "mp", "agility", "defance"})
        EXPECT_FALSE(game.Widget(std::string(stat) + "/Raise").GetComponent<Control>()->IsInteractable()) << stat;
    game.Snap("wilds_stats");
    game.Click("stats/Close");
    game.Click("Skills");
    game.Play(0.5f);
    game.Click("fire");
    game.Click("fire");
    EXPECT_EQ(Stored("slfire"), 2);
    EXPECT_EQ(Stored("skill"), 2);
    game.Snap("wilds_skills");
    game.Click("skills/Close");
    game.Play(0.5f);

    // The horse carries the body off, and sets it down.
    ASSERT_TRUE(hero.WalkTo(wolf.Object().Position(), 2.5f));
    game.Click("Grab");
    ASSERT_TRUE(game.PlayUntil([] { return FindComponent<SkillGrab>() && FindComponent<SkillGrab>()->targ; }, 3));
    ASSERT_TRUE(hero.WalkTo(hero.Position() + horse.Object().Forward() * 12.0f, 1, 5));
    EXPECT_LT(Distance(wolf.Object().Position(), horse.Object().Position()), 2.5f);
    game.Snap("wilds_carry");
    game.Click("Drop");
    game.Step(2);
    EXPECT_EQ(FindComponent<SkillGrab>(), nullptr);
    // Set down on the ground, not left on the horse's back.
    game.Play(1);
    const Vec3 body = wolf.Object().Position();
    EXPECT_LT(body.y - Physics::LandAt(body).value().point.y, 0.6f);
    ASSERT_TRUE(hero.WalkTo(hero.Position() + horse.Object().Forward() * 6.0f, 1, 3));
    EXPECT_GT(Distance(wolf.Object().Position(), horse.Object().Position()), 3);

    // The white wolf asks for level 2, which the horse now has.
    MateController& snowpaw = *FindObject("Snowpaw")->GetComponent<MateController>();
    ASSERT_TRUE(hero.WalkTo(snowpaw.Object().Position(), 5));
    ASSERT_TRUE(game.PlayUntil([&] { return game.Sees("Requires Level 2"); }, 3));
    game.Click("Tame");
    EXPECT_TRUE(snowpaw.didmate);
    EXPECT_EQ(Stored("mateSnowpaw"), 1);
    ASSERT_TRUE(hero.WalkTo({300, 0, 212}, 3));
    EXPECT_LT(Distance(snowpaw.Object().Position(), horse.Object().Position()), 8);

    // Fire at the boars, who strike back until the horse is spent.
    SceneObject& thicket = *FindObject("Boar thicket");
    ASSERT_TRUE(game.PlayUntil([&] { return NearestLiving(thicket, hero.Position()) != nullptr; }, 4));
    Player* boar = NearestLiving(thicket, hero.Position());
    ASSERT_TRUE(hero.WalkTo(boar->Object().Position(), 6));
    ASSERT_TRUE(hero.TurnTo(boar->Object().Position()));
    const float magic = horse.MP;
    game.Click("Fire");
    ASSERT_TRUE(game.PlayUntil([] { return FindObject("Fire breath") != nullptr; }, 3));
    game.Play(0.3f);
    game.Snap("wilds_fire");
    EXPECT_LT(horse.MP, magic - 30);
    // The fire may fell the boar it meets, and the horse may not stay where it stood: it keeps to whichever boar
    // lives nearest, until one strikes it down.
    horse.HP = 12;  // So that the fall comes soon.
    ASSERT_TRUE(game.PlayUntil(
        [&] {
            if (Player* nearest = NearestLiving(thicket, hero.Position());
                nearest && hero.DistanceTo(nearest->Object().Position()) > 2.5f)
                (void)hero.WalkTo(nearest->Object().Position(), 2.5f, 1);
            return horse.Dead;
        },
        30));
    game.Play(1);
    EXPECT_TRUE(game.Sees("Knocked out"));
    EXPECT_TRUE(game.Sees("0/216"));
    game.Snap("wilds_knocked_out");

    game.Click("Try again");
    ASSERT_TRUE(
        game.PlayUntil([] { return FindObject("Hero") && FindObject("Hero")->GetComponent<Player>()->HP > 0; }, 5));
    game.Play(1);
    Player& rested = *FindObject("Hero")->GetComponent<Player>();
    EXPECT_EQ(rested.level, 2);
    EXPECT_EQ(rested.HP, float(rested.maxhp));
    EXPECT_EQ(rested.maxhp, 216);
    EXPECT_EQ(rested.mates.size(), 1u);
    EXPECT_FALSE(game.Sees("Requires Level"));
    // The first hints come again, but not the one that asks for the wolf that is tamed now.
    EXPECT_TRUE(game.Sees("Strike with F"));
    EXPECT_FALSE(game.Sees("tame the white wolf"));
}

TEST(Wilds, AStrikeReachesACreatureBesideTheHorseAndFireCostsMagic) {
    Game game({.scene = "wilds"});
    game.Play(1);
    Hero hero(game);
    Player& horse = hero.Character();
    Player& wolf = *FindObject("Lone wolf")->GetComponent<Player>();
    const struct {
        const char* where;
        float side, ahead;
        bool struck;
    } places[] = {{"beside", 1.6f, 0.2f, true}, {"behind", 0, -1.9f, false}, {"too far", 3.5f, 0, false}};
    for (const auto& place : places) {
        SCOPED_TRACE(place.where);
        const SceneObject& self = horse.Object();
        wolf.Object().SetPosition(self.Position() + self.DirectionToWorld({place.side, 0, place.ahead}));
        game.Step();
        EXPECT_EQ(horse.StrikeTarget() == &wolf, place.struck);
    }
    // The view turns from following behind to one that can be turned round the horse, and back.
    NewCamera& view = *NewCamera::instance;
    const CameraType behind = view.type;
    game.Press(Key::V);
    EXPECT_NE(view.type, behind);
    game.Click("View");
    EXPECT_EQ(view.type, behind);

    // Fire empties the bar by its cost, and is refused once there is too little left.
    horse.MP = 50;
    game.Press(Key::Digit1);
    ASSERT_TRUE(game.PlayUntil([] { return FindObject("Fire breath") != nullptr; }, 3));
    EXPECT_LT(horse.MP, 20);
    ASSERT_TRUE(game.PlayUntil([] { return FindObject("Fire breath") == nullptr; }, 5));
    horse.MP = 5;
    game.Press(Key::Digit1);
    game.Play(1);
    EXPECT_EQ(FindObject("Fire breath"), nullptr);
}

}  // namespace
}  // namespace vq
