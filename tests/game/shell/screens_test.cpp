/*
 * Checks the screens around the ride: panels, fades, start and level buttons, asset loaders, the
 * minimap and the translated texts. Most tests write a small scene as text, click its buttons by
 * name and look at which objects are active afterwards. Panels are addressed by their keys through
 * the NavigationManager, which also remembers what Back returns to. Hiding, fading and loading
 * take time, so a test has to play or step the game between an action and its result.
 */
#include "engine/content/scenes.h"
#include "engine/particles/particle_emitter.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/shell/assets/asset_loaders.h"
#include "game/shell/effects/screen_fade.h"
#include "game/shell/game_manager.h"
#include "game/shell/localization/zyv_localization.h"
#include "game/shell/navigation/n_goto_object.h"
#include "game/shell/navigation/navigation_manager.h"
#include "support/game.h"

namespace vq {
namespace {

// The search passes over inactive objects, so a hidden object and a destroyed one both count as
// not shown.
bool IsShown(std::string_view name) {
    return FindObject(name) != nullptr;
}

TEST(Panels, HideAfterTheirTimeUnlessShownAgain) {
    Game game;
    SceneObject& panel = game.Add(R"(
- {name: Toast, active: false, NavigationObject: {key: toast, time: 0.5}, ZyvTweenScale: {from: 0, duration: 0.5},
   DisableTimer: {time: 2}, ParticleEmitter: {rate: 10}, UnscaledTimeParticle: }
- NavigationManager:
)");
    NavigationManager::SetActive("toast", true);
    EXPECT_LT(panel.LocalScale().x, 0.1f);
    game.Play(0.6f);
    // Hiding takes the 0.5 seconds of the panel's time. Half of that later it is still active,
    // shrunk to half size, and has already stopped giving off particles.
    NavigationManager::SetActive("toast", false);
    game.Play(0.25f);
    EXPECT_NEAR(panel.LocalScale().x, 0.5f, 0.05f);
    EXPECT_FALSE(panel.Require<ParticleEmitter>().emitting);
    // Showing it during the hide must cancel the hide, which had 0.25 seconds left. A second later
    // the panel is still there at full size.
    NavigationManager::SetActive("toast", true);
    game.Play(1);
    EXPECT_TRUE(panel.IsActive() && panel.LocalScale().x == 1);
    // Now 2.65 seconds since it was first shown: the 2 of the DisableTimer and the 0.5 of hiding
    // end at 2.5. Showing it again midway did not start the timer over, since the panel had never
    // become inactive.
    game.Play(0.8f);
    EXPECT_FALSE(panel.IsActive());
}

TEST(Panels, ButtonsToggleAndBackNeverEmptiesTheScreen) {
    Game game;
    game.Add(R"(
- NavigationManager:
  Canvas:
  VerticalLayout:
  children:
    - {name: Back, from: ui/button, NGotoObject: }
    - {name: More, from: ui/button, NGotoObject: {todisable: dontset, togo: more, flip: true, fl: .}}
    - {name: Drawer, active: false, NavigationObject: {key: more}}
    - {name: One, NavigationObject: {key: one}}
    - {name: Two, active: false, NavigationObject: {key: two}}
)");
    // Nothing has been opened yet, so Back has nowhere to go and must do no harm to the steps that
    // follow.
    game.Click("Back");
    game.Click("More");
    // The drawer opens without becoming the current screen, so Back will not count it. The button
    // turns upside down while it is open.
    EXPECT_TRUE(IsShown("Drawer") && !NavigationManager::current);
    EXPECT_LT(FindObject("More")->Up().y, -0.99f);
    game.Click("More");
    EXPECT_TRUE(!IsShown("Drawer") && FindObject("More")->Up().y > 0.99f);

    NGotoObject::Go("one", "two", "");
    EXPECT_TRUE(IsShown("Two") && !IsShown("One"));
    game.Click("Back");
    // The first Back returns from two to one. This one finds nothing earlier and leaves one on the
    // screen.
    game.Click("Back");
    EXPECT_TRUE(IsShown("One") && !IsShown("Two"));
}

TEST(Panels, AFadeFollowsItsCurveInGameTime) {
    Game game;
    SceneObject& fade = game.Add("- {Image: , ScreenFade: {curve: [[0, 0], [1, 1]]}}");
    EXPECT_FALSE(fade.IsActive());
    ScreenFade::Fade(0.5f);
    game.Play(0.25f);
    // With game time stopped the second played must not move the fade, so the alpha stays at the
    // 0.5 reached after 0.25 of its 0.5 seconds. The scale is static and has to be set back for
    // the fade to finish.
    Time::scale = 0;
    game.Play(1);
    EXPECT_NEAR(fade.Require<Image>().GetColor().a, 0.5f, 0.05f);
    Time::scale = 1;
    game.Play(0.35f);
    EXPECT_FALSE(fade.IsActive());
}

TEST(StartButton, AsksANewPlayerFirstWhenItHasAChoiceToOffer) {
    Game game;
    game.Add(R"(
- {from: game/chase_rig}
- {name: Level, active: false}
- name: Menu
  NavigationManager:
  Canvas:
  children:
    - {name: Start, from: ui/button, NavigationObject: {key: Main}, NGotoObject: {togo: Game},
       Continue: {gender: true, lvl: Level, destroy: Menu}}
    - {name: Choice, from: ui/button, active: false, NavigationObject: {key: gender},
       Continue: {lvl: Level, destroy: Menu}}
)");
    // This button has gender set, so it brings up the panel with that key and does not start the
    // level. The button on that panel lacks it and goes on: it shows the level and destroys the
    // menu.
    game.Click("Start");
    game.Play(1.2f);
    EXPECT_TRUE(IsShown("Choice") && !IsShown("Level"));
    game.Click("Choice");
    game.Play(1.2f);
    EXPECT_TRUE(IsShown("Level") && !IsShown("Menu"));
}

TEST(LevelButtons, AreLockedUntilUnlockedAndConfirmAgainAfterADismissal) {
    Game game({.scene = "empty"});
    // Unlocks level 2, the index GameManager reports once the widgets scene is loaded. The other
    // button's level has no such entry and stays locked.
    Preferences::Plain().SetInt("lvl2", 1);
    game.Add(R"(
- Canvas:
  VerticalLayout:
  children:
    - {name: Question, active: false}
    - {name: Locked, from: ui/button, LoadLevelOnDown: {scene: shapes, gameindex: true, disablegamelvel: true}}
    - {name: Open, from: ui/button,
       LoadLevelOnDown: {scene: widgets, gameindex: true, disablegamelvel: true, activetransform: Question}}
)");
    game.Step();
    game.Click("Locked");
    game.Click("Open");
    FindObject("Question")->SetActive(false);
    // The first click only opened the question, and it was dismissed. This click must ask again;
    // only a click while the question is open loads the scene.
    game.Click("Open");
    EXPECT_TRUE(IsShown("Question"));
    EXPECT_EQ(Scenes::CurrentName(), "empty");
    game.Click("Open");
    // The scene changes on the next step and not within the click.
    game.Step();
    EXPECT_EQ(Scenes::CurrentName(), "widgets");
    EXPECT_EQ(GameManager::level, 2);
}

TEST(AssetLoaders, HandOverOncePerEnablingAndLetGo) {
    Game game;
    SceneObject& object = game.Add("- {SkinnedMeshRenderer: , SkinnedMeshLoader: {controller: shapes/box}}");
    auto& loader = object.Require<SkinnedMeshLoader>();
    // A reference to the renderer's own field, so each check below sees its present value.
    const auto& mesh = object.Require<SkinnedMeshRenderer>().mesh;
    int loads = 0;
    loader.OnCompleted.Add(&loader, [&](const auto&) { ++loads; });
    // Switched off and on again before any step, so the load begun first is given up. Only the
    // second one may report, which is why the count is 1.
    loader.SetEnabled(false);
    loader.SetEnabled(true);
    EXPECT_FALSE(mesh);
    game.Step(3);
    EXPECT_TRUE(mesh);
    EXPECT_EQ(loads, 1);
    // Deactivating the object takes the mesh off the renderer again.
    object.SetActive(false);
    EXPECT_FALSE(mesh);
}

TEST(Minimap, CentresItsTargetAndShowsTheMarkersNearIt) {
    Game game;
    game.Add(R"(
- {name: Rider, position: [100, 0, -200], rotation: [0, 90, 0]}
- {name: Near, from: menus/map_marker, position: [140, 0, -200]}
- {from: menus/map_marker, position: [500, 0, -200]}
- Canvas:
  children:
    - {from: menus/minimap, follow: Rider, land: land/islet}
    - RectTransform: {size: 50}
      children: [{name: Fixed, MinimapStatic: {targ: Rider, center: Near}}]
)");
    game.Step(3);
    const SceneObject& arrow = *FindObject("Arrow");
    // The rider is turned 90 degrees and faces +x, which is to the right on the map.
    EXPECT_GT(arrow.Up().x, 0.99f);
    // The marker is 40 from the rider in the world and 10 on the map, a quarter of it. The marker
    // 400 away is left out, so one active child remains.
    EXPECT_LT(Distance(FindObject("Dot")->Position(), arrow.Position() + Vec3(10, 0, 0)), 0.1f);
    EXPECT_EQ(std::ranges::count_if(FindObject("Map")->Children(), &SceneObject::IsActive), 1);

    FindObject("Rider")->SetPosition({100, 0, 900});
    game.Step();
    // The rider is now at -40 and 1100 from the centre. A tenth of -40 is the -4 expected, whereas
    // y is held at 8 and not 110.
    EXPECT_LT(Distance(RectTransform::Of(*FindObject("Fixed")).AnchoredPosition(), Vec2(-4, 8)), 0.01f);
}

TEST(Localization, ReadsLinesOfKeysAndValues) {
    Game game;
    // A key without an entry comes back as itself, so a missing text still shows something.
    EXPECT_EQ(ZyvLocalization::Get("sum"), "sum");
    ZyvLocalization::LoadFrom("sum = 1 + 1 = 2\necho = hi = hi = echo\nlines = a\\nb\ntight=no\n\nsum = again");
    // The key ends at the first spaced equals sign, and a value may hold another. A backslash and
    // n become a line break, and a sign without blanks makes no entry, so tight gives back its
    // key. When a key comes twice the first value stays and the second is logged.
    const std::pair<std::string, std::string> cases[] = {
        {"sum", "1 + 1 = 2"}, {"echo", "hi"}, {"lines", "a\nb"}, {"tight", "tight"}};
    for (const auto& [key, value] : cases) EXPECT_EQ(ZyvLocalization::Get(key), value);
    EXPECT_NE(game.Logged().find("Identical keys (sum)"), std::string::npos);
}

TEST(Localization, LabelsKeepTheirTextInALanguageWithoutAFile) {
    Game game;
    // Set before the label is made, so the label starts in a language that has no texts.
    ZyvLocalization::language("German");
    const Text& label = game.Add("- {Text: {text: Authored}, ZyvLocalize: {Key: back, Ek: '!'}}").Require<Text>();
    EXPECT_EQ(label.GetText(), "Authored");
    // The label already exists and must follow the change. Its Ek is appended to the text found
    // for its Key.
    ZyvLocalization::language("English");
    EXPECT_EQ(label.GetText(), "Back!");
}

}  // namespace
}  // namespace vq
