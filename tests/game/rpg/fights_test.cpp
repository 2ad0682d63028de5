/*
 * Checks the fights between the user's character, wild creatures, skills, regions and companions.
 * The fixture builds one small world, and each test adds the creatures it needs with the
 * controller under test. Control runs through targets: the user draws creatures on the Enemy
 * layer, PlayerSkills picks one of them, and a companion takes on whoever strikes its user.
 * Buttons and skills meet in the named commands of GameGUI, which the tests call directly or
 * through a button. Many rules hold for a stretch of game time, so the lengths played are chosen
 * to fall just past a limit.
 */
#include "engine/device/preferences.h"
#include "engine/physics/rigid_body.h"
#include "game/gameplay/rpg/mate_controller.h"
#include "game/gameplay/rpg/mob_controller.h"
#include "game/gameplay/rpg/move_ability.h"
#include "game/gameplay/rpg/player_skills.h"
#include "game/gameplay/rpg/region_controller.h"
#include "game/gameplay/rpg/skills.h"
#include "game/shell/input/cross_input.h"
#include "game/shell/registry/ggui_buttons.h"
#include "support/game.h"

namespace vq {
namespace {

/// Flat ground, the game's registries and a user's character at the origin that faces +z.
struct Fights : testing::Test {
    // The members below are built in this order: scene needs game, and user and skills are looked
    // up among the objects scene has added.
    Game game;
    SceneObject& scene = game.Add(R"([
        {name: Manager, GameManager: , NavigationManager: },
        {name: Floor, layer: Ground, position: [0, -0.5, 0], BoxCollider: {size: [400, 1, 400], material: {staticFriction: 0}}},
        {name: User, tag: Player, layer: Player, position: [0, 0.3, 0], Player: {attractlayers: [Enemy]}, BasicPlayerController: ,
         PlayerSkills: {enemy: Enemy, skills: [{name: fire, obj: $wilds/fire}, {name: grab, obj: $wilds/grab, pos: .}]}}])");
    Player& user = *FindObject("User")->GetComponent<Player>();
    PlayerSkills& skills = *FindObject("User")->GetComponent<PlayerSkills>();

    /// A creature that has nothing to aim but its position.
    Player& Creature(Vec3 at, const std::string& controller = "MobController: {range: 10}") {
        // The controller text goes in as one more component, so a test can swap the behaviour and
        // keep the body. The Enemy layer is what both the user's attractlayers and its skills look
        // for. Without gravity the creature stays at the height it is given. Braces are doubled
        // because fmt would take single ones for fields.
        return *game.Add(fmt::format(
                             "[{{name: Wolf, layer: Enemy, position: [{}, {}, {}], RigidBody: {{useGravity: false}}, "
                             "BoxCollider: {{size: [0.5, 1, 1]}}, Player: {{attack: 3, experience: 10}}, {}}}]",
                             at.x, at.y, at.z, controller))
                    .GetComponent<Player>();
    }
};

TEST_F(Fights, ACreatureStrikesEveryTwoSecondsWithinReachAndChasesOutsideIt) {
    // The floor's top is at 0 and the box is 1 high, so 0.51 leaves a gap of 0.01 beneath it. At 9
    // away the user is inside the range of 10.
    Player& wolf = Creature({0, 0.51f, 9});
    auto& mob = *wolf.GetComponent<MobController>();
    game.Play(1.2f);  // The user draws it after its first second.
    EXPECT_EQ(mob.target, &user);
    // Brings the total to 6.1 seconds, enough for three strikes of 3 each and too short for a
    // fourth.
    game.Play(4.9f);
    EXPECT_EQ(user.HP, float(user.maxhp) - 3 * 3);  // At 1, 3 and 5 seconds or just after.
    // Within reach the creature stands still to strike.
    EXPECT_LT(Length(Flat(wolf.GetComponent<RigidBody>()->velocity)), 1e-3f);

    // 12 away is beyond the range of 10, so it runs again, at its speed plus 10.
    wolf.Object().SetPosition({0, 0.51f, 12});
    game.Step(2);
    EXPECT_NEAR(Length(Flat(wolf.GetComponent<RigidBody>()->velocity)), float(wolf.speed) + 10, 0.01f);

    // Within reach but too far above it, the target is let go.
    mob.range = 20;
    // It is 11.2 above the user and 5 away on the ground, about 12.3 in all, which is inside the
    // new range of 20. Only the height can make it let go.
    wolf.Object().SetPosition({0, 11.5f, 5});
    game.Step(2);
    EXPECT_EQ(mob.target, nullptr);
}

TEST_F(Fights, ASimpleEnemyFollowsWithoutStrikingAndLetsGoBeyondItsReach) {
    // It starts 4 away, inside the attackrange of 5, so it may keep the target the user gives it.
    Player& enemy = Creature({0, 0.3f, 4}, "BasicEnemyController: {range: 0, attackrange: 5}");
    auto& controller = *enemy.GetComponent<BasicEnemyController>();
    game.Play(1.2f);  // The user draws it after its first second.
    ASSERT_EQ(controller.target, &user);
    game.Play(3);
    EXPECT_EQ(controller.target, &user);
    EXPECT_LT(Distance(enemy.Object().Position(), user.Object().Position()), 3);
    EXPECT_EQ(user.HP, float(user.maxhp));

    // Too far at once: it lets go, and heads for where the user was.
    user.Object().SetPosition({0, 0.3f, -40});
    game.Step();
    EXPECT_EQ(controller.target, nullptr);
    // The user is moved again after the target is dropped, so coming closer to the old spot can
    // only mean that the spot was remembered.
    user.Object().SetPosition({300, 0.3f, 300});
    const float before = Distance(enemy.Object().Position(), {0, 0.3f, -40});
    game.Play(3);
    EXPECT_GT(before - Distance(enemy.Object().Position(), {0, 0.3f, -40}), 10);  // of 15, after turning round
    EXPECT_EQ(user.HP, float(user.maxhp));
}

TEST_F(Fights, TheAbilityMotorIsGroundedBelowHalfItsSizeAndOnlyOverGround) {
    // The pool's top is at 0.1, above the floor's 0 and below the walker's underside at 0.2. Its
    // layer is in the motor's ground mask too, so the last row shows that water is refused even
    // when the mask names it.
    game.Add("[{name: Pool, layer: Water, position: [100, -0.4, 0], BoxCollider: {size: [10, 1, 10]}}]");
    const struct {
        Vec3 at;
        // The walkers have size 1, so they are grounded below 0.5: 0.4 is and 1.6 is not. 400 is
        // what the motor reports when it finds no ground to stand on; the floor ends at x = 200.
        float height;
        bool grounded;
    } cases[] = {
        {{0, 0.4f, 20}, 0.4f, true},
        {{0, 1.6f, 20}, 1.6f, false},
        {{300, 0.4f, 0}, 400, false},  // beyond the floor
        {{100, 0.4f, 0}, 400, false},  // over water
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at.x + c.at.y);
        SceneObject& walker = game.Add(fmt::format(
            "[{{name: Walker, position: [{}, {}, {}], RigidBody: {{useGravity: false}}, BoxCollider: {{size: [0.4, "
            "0.4, "
            "1]}}, AbilityController: {{ground: [Ground, Water], size: 1}}, MoveAbility: {{rootmotion: false}}}}]",
            c.at.x, c.at.y, c.at.z));
        game.Step(2);
        const auto& motor = walker.Require<AbilityController>();
        EXPECT_NEAR(motor.height, c.height, 0.02f);
        EXPECT_EQ(motor.isGrounded, c.grounded);
        EXPECT_EQ(motor.currentAbility, static_cast<Ability*>(walker.GetComponent<MoveAbility>()));
        // With no input and a floor without friction, any sideways push from the motor would show
        // up here.
        EXPECT_LT(Length(Flat(walker.Require<RigidBody>().velocity)), 1e-4f);
        Destroy(&walker);
    }

    // Turning alone also drives the forward amount, toward the larger of the two inputs.
    SceneObject& walker = game.Add(
        "[{name: Turner, position: [0, 0.4, 20], RigidBody: , BoxCollider: {size: [0.4, 0.4, 1]}, "
        "AbilityController: {ground: Ground, size: 1}, MoveAbility: {rootmotion: false}}]");
    CrossInput::SetAxis(CrossInput::Axis::Horizontal, 1);
    // sv moves toward its goal over time, so both directions get two seconds to settle. The
    // vertical input is 0 throughout, which leaves the horizontal 1 as the larger.
    game.Play(2);
    EXPECT_GT(walker.Require<MoveAbility>().sv, 0.99f);
    CrossInput::SetAxis(CrossInput::Axis::Horizontal, 0);
    game.Play(2);
    EXPECT_LT(walker.Require<MoveAbility>().sv, 0.01f);
}

TEST_F(Fights, SkillsAimAtTheEnemyMostNearlyAheadAndUnknownOnesDoNothing) {
    Player& behind = Creature({-1, 0.3f, -5.6f}, "PlayerController: ");  // 170 degrees round to the left
    // About 5 degrees off the user's heading, against 170 for the other one. The other is slightly
    // nearer, so a choice by distance would pick wrongly.
    Player& ahead = Creature({0.5f, 0.3f, 6}, "PlayerController: ");
    game.Step();
    int raised = 0;
    skills.OnSkill.Add(&skills, [&](int) { ++raised; });

    // Each skill of a PlayerSkills answers to a command made of Skill_ and its name. The call
    // picks the target and raises OnSkill; attack() then brings out the effect.
    GameGUI::Call("Skill_fire");
    EXPECT_EQ(skills.targ, &ahead.Object());
    EXPECT_EQ(raised, 1);
    skills.attack();
    SceneObject* fire = FindObject("Fire breath");
    ASSERT_NE(fire, nullptr);
    // Level 1 and a multiplier of 0: the roll is 1.5, and the damage base half of it.
    EXPECT_EQ(fire->GetComponent<SkillFire>()->multipler, 0);
    EXPECT_EQ(fire->GetComponent<SkillFire>()->sender, &user.Object());

    Destroy(&ahead.Object());
    game.Step();
    // With the better target gone, the one behind is taken: the angle ranks the enemies but does
    // not rule any out.
    skills.MAttack(0);
    EXPECT_EQ(skills.targ, &behind.Object());

    skills.UseSkill("thunder");
    skills.MAttack(7);
    skills.MAttack(SkillCode::Roar);
    GameGUI::Call("Skill_thunder");
    // One from the fire command and one from MAttack(0). The four calls before this line name
    // skills the user does not have, and they raise nothing.
    EXPECT_EQ(raised, 2);

    // Of two skills with one name, the first fills the tables and the later one owns the command.
    auto& twins = game.Add("[{PlayerSkills: {skills: [{name: twin, Attack: 10}, {name: twin, Attack: 11}]}}]")
                      .Require<PlayerSkills>();
    int cast = 0;
    twins.OnSkill.Add(&twins, [&](int code) { cast = code; });
    // The command reaches the later twin and gives 11, while the lookup by name below still finds
    // the first with 10.
    GameGUI::Call("Skill_twin");
    EXPECT_EQ(cast, 11);
    EXPECT_EQ((*twins.skillsx.Find("twin"))->Attack, 10);
}

TEST_F(Fights, AGrabCarriesOnlyADeadBodyUntilDropped) {
    // The button resolves its entry as the scene starts, before any grab has registered the command.
    SceneObject& drop = game.Add("[{name: Drop, GGUI_Button: {key: drop}}]");
    game.Step();
    Player& wolf = Creature({1, 0.3f, 2}, "PlayerController: ");
    game.Step();

    // attack() casts the skill named here, so setting it directly does without the command and its
    // aiming.
    skills.lskill = "grab";
    skills.attack();
    game.Step();
    EXPECT_EQ(FindComponent<SkillGrab>()->targ, nullptr);
    // This empty grab has to go, or the next search could find it in place of the new one.
    Destroy(&FindComponent<SkillGrab>()->Object());

    // Far more than its health. The sender may be null, in which case the death has no one to
    // reward.
    wolf.Hit(1000, nullptr);
    skills.attack();
    game.Step();
    ASSERT_EQ(FindComponent<SkillGrab>()->targ, &wolf.Object());
    user.Object().SetPosition({20, 0.3f, 0});
    game.Step(2);
    EXPECT_LT(Distance(wolf.Object().Position(), user.Object().Position()), 0.01f);

    // Clicks through the ClickHandler base, with no pointer involved. That the grab ends shows the
    // button found a command registered after it was resolved.
    static_cast<ClickHandler&>(*drop.GetComponent<GGUI_Button>()).OnPointerClick({});
    game.Step(2);
    EXPECT_EQ(FindComponent<SkillGrab>(), nullptr);
    user.Object().SetPosition({40, 0.3f, 0});
    game.Step(2);
    // The user has gone on to 40, and the body lies where it was let go.
    EXPECT_NEAR(wolf.Object().Position().x, 20, 0.01f);
}

TEST_F(Fights, ARegionReplacesEachDeadCreatureAfterTwoSecondsAndRestsWhenThePlayerIsFar) {
    // The user stands 30 away, outside the region's own range of 20 but within the 70 at which its
    // creatures stay switched on.
    SceneObject& region = game.Add(
        R"([{name: Den, position: [0, 0.3, 30], RegionController: {range: 20, mobcount: 2, templates: [$wilds/wolf]}}])");
    game.Step();
    ASSERT_EQ(region.ChildCount(), 2);
    for (const SceneObject* mob : region.Children()) {
        EXPECT_LE(Distance(Flat(mob->Position()), Flat(region.Position())), 20.01f);
        EXPECT_NEAR(mob->Position().y, 0, 0.01f);  // on the floor
    }
    game.Play(0.5f);
    EXPECT_TRUE(region.Child(0).IsActive());

    // References are kept because the children change places as replacements arrive, and because a
    // reference turns empty when its creature is removed.
    Ref<SceneObject> first = &region.Child(0), second = &region.Child(1);
    first->GetComponent<Player>()->Hit(1000, nullptr);
    game.Play(1);
    second->GetComponent<Player>()->Hit(1000, nullptr);
    // The first has now been dead for 2.1 seconds and the second for 1.1, so only the first is
    // gone. One second more brings the second to 2.1.
    game.Play(1.1f);
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    game.Play(1);
    EXPECT_FALSE(second);
    // Both dead ones are gone, so these two are replacements.
    EXPECT_EQ(region.ChildCount(), 2);

    // Beyond range + 50 the creatures are switched off at the next pass.
    user.Object().SetPosition({0, 0.3f, 30 + 70.01f});
    game.Play(2.1f);
    for (const SceneObject* mob : region.Children()) EXPECT_FALSE(mob->IsActiveSelf());
    // Exactly 70 still counts as near. Both waits last 2.1 seconds so that a pass of the region
    // falls within them.
    user.Object().SetPosition({0, 0.3f, 30 + 70});
    game.Play(2.1f);
    for (const SceneObject* mob : region.Children()) EXPECT_TRUE(mob->IsActiveSelf());
}

TEST_F(Fights, ACompanionWaitsForTheUsersLevelThenFollowsAndFightsForIt) {
    Player& companion =
        *game.Add(R"([{name: Snowpaw, layer: Mate, position: [4, 0.3, 4], RigidBody: {useGravity: false},
        BoxCollider: {size: [0.5, 1, 1]}, Player: {level: 2}, MateController: ,
        PlayerSkills: {enemy: Enemy, skills: [{name: howl, Attack: 11, place: true}]}}])")
             .GetComponent<Player>();
    auto& mate = *companion.GetComponent<MateController>();
    game.Play(1.1f);
    EXPECT_EQ(user.tomate, &mate);
    EXPECT_EQ(user.btnmate, nullptr);  // This world has no button; the offer stands.
    // The offer is there, but the user is at level 1 and the companion at 2, so the command is
    // refused and nothing is stored.
    GameGUI::Call("mate");
    EXPECT_FALSE(mate.didmate);
    EXPECT_EQ(Preferences::Plain().GetInt("mateSnowpaw"), 0);

    user.level = 2;
    game.Play(1);
    GameGUI::Call("mate");
    ASSERT_TRUE(mate.didmate);
    EXPECT_EQ(user.mates.size(), 1u);
    // Joining takes it off the Mate layer and back to the default one.
    EXPECT_EQ(companion.Object().layer, Layer());
    EXPECT_EQ(Preferences::Plain().GetInt("mateSnowpaw"), 1);

    // The follow point is 3 to the user's right, and 3 from it is near enough.
    const auto standAt = [&](Vec3 point) {
        // Clearing v and h first means that a value read after the step was set in that step and
        // not left from an earlier one.
        companion.Object().SetPose(point, kIdentity);
        companion.v = companion.h = 0;
        game.Step();
    };
    // The follow point is (3, 0.3, 0), so this is 2.999 from it and rests, while 3.1 from it sets
    // off at 1.3.
    standAt({3, 0.3f, 2.999f});
    EXPECT_EQ(companion.v, 0);
    standAt({3, 0.3f, 3.1f});
    EXPECT_FLOAT_EQ(companion.v, 1.3f);

    Player& wolf = Creature({4, 0.3f, 5}, "PlayerController: ");
    // The blow names the wolf as its sender, and that is how the companion learns whom to fight.
    user.Hit(1, &wolf.Object());
    EXPECT_EQ(mate.enemy, &wolf);
    // This is 2 from the wolf but about 3.16 from the follow point, where following alone would
    // have set it moving. Standing still shows that the enemy now comes first.
    standAt({4, 0.3f, 3});
    EXPECT_EQ(companion.v, 0);
    wolf.Hit(1000, nullptr);
    game.Step(2);
    EXPECT_EQ(mate.enemy, nullptr);
}

}  // namespace
}  // namespace vq
