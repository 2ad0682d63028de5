/*
 * Tests the game's shell: spawning the player, panels, keyed widgets, touch controls, sounds,
 * pools and the local economy. Much of it is reached through static calls, so a test first adds
 * the objects that serve those calls and then uses the static side, as a caller in the game would.
 * Input and widget values pass through frames, which is why steps stand between a cause and its
 * check. Preferences are written before the objects that read them are added.
 */
#include <gmock/gmock.h>

#include "engine/render/quality.h"
#include "engine/ui/slider.h"
#include "game/economy/local/g_item.h"
#include "game/economy/local/game_data.h"
#include "game/economy/local/money.h"
#include "game/shell/assets/asset_manager.h"
#include "game/shell/assets/pool_data.h"
#include "game/shell/game_manager.h"
#include "game/shell/input/cross_input.h"
#include "game/shell/navigation/d_button.h"
#include "game/shell/navigation/navigation_manager.h"
#include "game/shell/registry/ggui.h"
#include "game/shell/utility.h"
#include "support/game.h"
#include "support/near.h"

namespace vq {
namespace {

using Axis = CrossInput::Axis;
using Touch = PointerEvent::Kind;
using testing::ElementsAre;

TEST(GameManager, SpawnsTheStoredChoiceOrTheFirstAnimal) {
    Game game;
    Preferences::Plain().SetInt("quality", 0);
    // The stored number indexes players, so 1 picks b, while 2 and -1 lie outside the list of two
    // and fall back to a.
    for (const auto& [stored, name] : {std::pair{1, "b"}, {2, "a"}, {-1, "a"}}) {
        Preferences::Plain().SetInt("player", stored);
        SceneObject& scene = game.Add(R"([{GameManager: , GPref: {players: [a, b]}, children: [
            {name: startpos, position: [1, 2, 3]},
            {active: false, children: [{name: a, GItem: }, {name: b, GItem: }]}]}])");
        SceneObject* player = GameManager::GetPlayer();
        ASSERT_EQ(player, FindTagged("Player"));
        EXPECT_EQ(player->name, name);
        EXPECT_TRUE(Near(player->Position(), {1, 2, 3}));
        // The player and the scene are destroyed separately, and the step follows, so that the
        // next round's FindTagged meets only the new player.
        Destroy(player);
        Destroy(&scene);
        game.Step();
    }
    EXPECT_EQ(Quality::Level(), 0);
}

TEST(NavigationManager, BackAlternatesAndTheBackButtonFollowsThePanel) {
    Game game;
    // No manager exists yet, and the call has to pass without one.
    NavigationManager::Back();
    game.Add(R"([{NavigationManager: }, {name: Main, active: false, NavigationObject: {key: Main}},
                 {name: Help, NavigationObject: {key: Help, enableback: true}},
                 {name: Back, NavigationObject: {key: Back}}])");
    // No panel has this key, so the two calls to Back below still find Help as the open panel.
    NavigationManager::SetActive("attic", true);
    NavigationManager::Back();
    // FindObject passes over inactive objects, so null here means hidden. The Back object shows
    // with Help, which sets enableback, and hides with Main, which doesn't.
    EXPECT_TRUE(FindObject("Main") && !FindObject("Help") && !FindObject("Back"));
    NavigationManager::Back();
    EXPECT_TRUE(!FindObject("Main") && FindObject("Help") && FindObject("Back"));
}

TEST(GameGUI, WidgetsReachTheCommandsAndValuesOfTheirKeys) {
    Game game;
    std::vector<GUIValue> got;
    const Untied note([&](GUIArguments arguments) { got.push_back(arguments[0]); });
    // Registered again under the same key before the clicks, so this one must not run.
    GameGUI::RegisterP("go", [] { ADD_FAILURE() << "it was replaced"; });
    game.Add(R"([{Canvas: , VerticalLayout: , children: [
        {from: ui/button, text: Pair, GGUI_DButton: {key: go, key2: unknown, vv: 7}},
        {from: ui/button, text: Flip, GGUI_Switch: {key: go}},
        {name: bar, from: ui/progress, GGUI_Bar: {key: go}},
        {Text: , GGUI_Text: {key: go}}, {Text: , GGUI_RText: {key: label}}]}])");
    game.Step();
    GameGUI::RegisterP("go", note);
    for (const char* button : {"Pair", "Pair", "Pair", "Flip", "Flip"}) game.Click(button);
    // Five clicks give four entries. Pair alternates between its keys, so its second click goes to
    // the unknown command and does nothing, and the first and third pass 7. Flip passes its new
    // state.
    EXPECT_THAT(got, ElementsAre(7, 7, true, false));

    // Values and commands have separate registries, so "go" can name both. The value is given as a
    // function, and the bar and the text both take 0.25 from it.
    GameGUI::GetVal2("go")->SetObj([] { return 0.25f; });
    GameGUI::GetGGUI("label")->Set(2.5f);
    game.Step();
    EXPECT_EQ(FindObject("bar")->Require<Slider>().Value(), 0.25f);
    EXPECT_THAT(game.Texts(), testing::IsSupersetOf({"0.25", "2.5"}));

    std::string order;
    // Unlike RegisterP, this keeps the earlier callback, and both run in the order they were
    // added.
    GameGUI::RegisterPAdd("both", Untied([&](GUIArguments) { order += "a"; }));
    GameGUI::RegisterPAdd("both", Untied([&](GUIArguments) { order += "b"; }));
    GameGUI::Call("both");
    GameGUI::Call("never");
    EXPECT_EQ(order, "ab");
}

TEST(DButton, FiresOnThePressAndReleasesWhenHiddenUnderTheFinger) {
    Game game;
    game.Add(R"([{NavigationManager: , Canvas: , children: [
        {from: ui/button, active: false, NavigationObject: {key: act}, DButton: }]}])");
    std::string calls;
    DButton& button = *DButton::Get("act");
    button.Show("Pat", Untied([&] { calls += "down "; }));
    button.up = Untied([&] { calls += "up"; });
    game.Point(Touch::Down, game.PointOn("Pat"));
    game.Step();
    // Hidden while the finger is still down. The release that arrives afterwards must not cause a
    // second "up".
    button.Hide();
    game.Point(Touch::Up, {});
    game.Step();
    EXPECT_EQ(calls, "down up");
}

TEST(CrossInput, APressIsReportedInTheNextFrameOnly) {
    Game game;
    CrossInput::GetButton("Fly");
    game.Step();
    EXPECT_FALSE(CrossInput::GetButtonDown("Fly"));
    CrossInput::SetButtonDown("Fly");
    for (const bool expected : {false, true, false}) {
        // The first look is in the frame of the press itself and still sees nothing; the step then
        // makes it visible for one frame.
        EXPECT_EQ(CrossInput::GetButtonDown("Fly"), expected);
        game.Step();
    }
}

TEST(TouchInput, TurnsADragIntoAxes) {
    Game game;
    game.Add("[{Canvas: , children: [{from: game/joystick, TouchInput: {max: 100, deadzone: 0.2}}]}]");
    const struct {
        Vec2 drag, axes;
    } cases[] = {{{10, 0}, {0, 0}}, {{100, 0}, {1, 0}}, {{-150, 150}, {-1, 1}}, {{0, -60}, {0, -0.5f}}};
    game.Point(Touch::Down, {200, 200}, 0);
    for (const auto& [drag, axes] : cases) {
        game.Point(Touch::Move, Vec2(200) + drag, 0);
        game.Step();
        EXPECT_TRUE(Near({CrossInput::horizontal(), CrossInput::vertical(), 0}, Vec3(axes, 0)));
    }
    FindObject("Joystick")->SetActive(false);
    // The axis stood at -0.5, so hiding the stick has to clear it, and at once, as no step comes
    // between.
    EXPECT_EQ(CrossInput::vertical(), 0);
}

TEST(OrbitHelper, FollowsOneFingerGlidesAndLetsGoWhenDisabled) {
    Game game;
    SceneObject& canvas = game.Add("[{Canvas: , children: [{OrbitHelper: }]}]");
    game.Point(Touch::Down, {100, 100}, 0);
    game.Point(Touch::Move, {150, 100}, 0);
    // Two seconds are long enough for the turn from the first 50 pixels to die away, so only the
    // next 100 count.
    game.Play(2);
    game.Point(Touch::Move, {250, 100}, 0);
    // A second finger. Its 400 pixels must add nothing to the axis.
    game.Drag({500, 500}, {900, 500}, 1);
    // 3 for the hundred pixels, and two frames of decay.
    EXPECT_NEAR(CrossInput::GetAxis(Axis::MouseX), 3 * std::pow(1 - 11 / 60.0f, 2), 1e-3);
    EXPECT_TRUE(CrossInput::GetBtn(CrossInput::Btn::btn1));
    canvas.SetActive(false);
    // Finger 0 was not lifted, so it is disabling the object that frees the button.
    EXPECT_FALSE(CrossInput::GetBtn(CrossInput::Btn::btn1));
}

TEST(AssetManager, PlaysASetInTurnAndCleansUpAfterEachSound) {
    Game game;
    // Two sets share a name. The second is empty, and the sounds still come from the first.
    game.Add(R"([{AssetManager: {audioclips: [{name: step, isContinious: true, sounds: [sounds/Click, sounds/neigh]},
                                              {name: step}]}}])");
    game.Step();
    EXPECT_FALSE(AssetManager::playSound("unknown", {}, false, 0, 1));
    std::vector<Ref<SceneObject>> sounds;
    for (int i = 0; i < 3; ++i) sounds.push_back(AssetManager::playSound("step", {}, false, 0, 1));
    game.Play(LoadAsset<AudioClip>("sounds/Click")->Length() + 0.05f);
    // The sounds played are Click, neigh and Click, so once a Click's length has passed only the
    // longer neigh is left.
    EXPECT_TRUE(!sounds[0] && sounds[1] && !sounds[2]);
}

TEST(PoolData, TakesBackTheOldestCopyWhenItRunsDry) {
    Game game;
    PoolData pool;
    pool.Initialize(game.Add("[{name: Star}]"), 2);
    const Ref<SceneObject> first = pool.GetObject();
    EXPECT_NE(pool.GetObject(), first);
    // Both copies are out, so the third request gets the first one back, still active. With
    // forceReturn off the pool gives null instead, until allowNew lets it grow.
    EXPECT_EQ(pool.GetObject(), first);
    EXPECT_TRUE(first->IsActive());
    pool.forceReturn = false;
    EXPECT_FALSE(pool.GetObject());
    pool.allowNew = true;
    EXPECT_TRUE(pool.GetObject());
    pool.Destroy();
    game.Step();
    EXPECT_FALSE(first || FindObject("Star_Pool", Inactive::Include));
}

TEST(Utility, DeadZonesDigitsAndColourTexts) {
    const struct {
        float input, zone, output;
    } zones[] = {{0.8f, 0.2f, 0.6f}, {-0.1f, 0.2f, 0}, {-0.5f, 0.2f, -0.3f}, {0, 0.2f, 0}};
    for (const auto& z : zones) EXPECT_NEAR(Utility::Deadzone(z.input, z.zone), z.output, 1e-6f) << z.input;
    EXPECT_EQ(Utility::getstr(12), "2");
    EXPECT_EQ(Utility::random(1), 0);
    // A fourth number is ignored, and the colour comes out opaque.
    EXPECT_EQ(Utility::Parsecolor({}, "1,1,1,0.5"), kWhite);
    EXPECT_EQ(Utility::Parsecolor({}, "0,0.7,0.4"), (Color{0, 0.7f, 0.4f, 1}));
}

TEST(LocalEconomy, KeepsCoinsLevelsAndColours) {
    Game game;
    Preferences::Plain().SetInt("Ponyspeed", 3);
    game.Add(R"([{Canvas: , GItem: {title: Pony, values: {key: speed, value: 10, levelrate: 2.5}},
                  children: [{Text: , Money: }]}])");
    game.Step();
    // The level is stored under title and key joined, "Ponyspeed": 10 + 3 * 2.5 is 17.5.
    EXPECT_EQ(FindComponent<GItem>()->GetVal("speed"), 17.5f);
    Money::AddMoney(27);
    EXPECT_TRUE(Money::RemMoney(2));
    // Refused as a whole: the balance of 25 is left as it was.
    EXPECT_FALSE(Money::RemMoney(26));
    EXPECT_THAT(game.Texts(), ElementsAre("$25"));
    GameData::AddCarSpec("coat", Color{0.704f, 0.3f, 1, 0.5f});
    // The colour passes through text, which rounds 0.704 to 0.7, and reading it back drops the
    // alpha.
    EXPECT_EQ(Utility::Parsecolor({}, GameData::GetCarSpec("coat", "")), (Color{0.7f, 0.3f, 1, 1}));
}

}  // namespace
}  // namespace vq
