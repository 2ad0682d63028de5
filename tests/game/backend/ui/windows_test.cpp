/*
 * Drives the window kit in small scenes: windows made from templates, popups, the lobby overlay,
 * badges, tabs, long presses and interface particles. UIView keeps one window per template and
 * brings the last shown to the front, and PopupViewer fills such windows with requests. The tests
 * click, type and drag as a player would, then look at texts, object order, recorded callbacks or
 * pixels. Changes to the scene often need a step before they can be seen, which is why many checks
 * follow Step or Play.
 */
#include "engine/content/scenes.h"
#include "engine/content/templates.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "game/backend/core/config/common_prefabs.h"
#include "game/backend/ui/base_badge.h"
#include "game/backend/ui/popup_viewer.h"
#include "game/backend/ui/ui_view.h"
#include "game/backend/ui/widgets/base_tab.h"
#include "game/backend/ui/widgets/long_click_trigger.h"
#include "game/backend/ui/widgets/ui_particle_system.h"
#include "game/economy/economy_prefabs.h"
#include "game/economy/lootboxes/lootbox_window.h"
#include "support/game.h"

namespace vq {
namespace {

TEST(WindowKit, EachTemplateHasOneWindowAndTheLastShownIsInFront) {
    Game game;
    SceneObject& root = game.Add("- {Canvas: {}, CanvasRoot: {}}");
    const SceneObject *a = &LoadTemplate("ui/window"), *b = &LoadTemplate("ui/dialog");
    EXPECT_EQ(UIView::GetInstance(a), nullptr);
    // Hiding a template that has no window yet is only logged.
    UIView::HideWindow(a);
    EXPECT_NE(game.Logged().find("Window not found"), std::string::npos);

    // Held as a Ref because the object dies with its scene below; the Ref then tests false instead
    // of dangling.
    const Ref<SceneObject> first = &UIView::ShowWindow(a);
    SceneObject& second = UIView::ShowWindow(b);
    UIView::HideAll();
    EXPECT_EQ(&UIView::ShowWindow(a), first);
    // Showing the first window again moves it behind its sibling in the child list, and the last
    // child is drawn in front.
    EXPECT_EQ(root.Children(), (std::vector<SceneObject*>{&second, first}));
    EXPECT_TRUE(first->IsActive() && !second.IsActive());

    Scenes::Load("widgets");
    game.Step();
    EXPECT_FALSE(first);
    EXPECT_GT(UIView::ShowWindow(a).GetInParents<Canvas>()->sortOrder, 0) << "a canvas of its own, over the scene's";
}

TEST(WindowKit, PopupsRunOnlyTheChosenActionOfTheLatestRequestAndClose) {
    Game game({.scene = "widgets"});
    std::string log;
    const auto note = [&](const char* text) { return Untied([&log, text] { log += text; }); };

    // Replaced by the error before anyone presses a button, so "stale " must never reach the log.
    PopupViewer::ShowSimplePopup({"Hello", "First", note("stale ")});
    PopupViewer::ShowFabError(QuobError{.Message = "Not enough <b>coins"});
    // The unclosed tag in the message is expected to appear literally, not to be read as markup.
    EXPECT_TRUE(game.Sees("Error") && game.Sees("Not enough <b>coins") && !game.Sees("First"));
    game.Snap("popup_error");
    game.Click("OK");

    // The close button counts as a refusal, which is why the log holds "no " twice.
    for (const char* button : {"Yes", "No", "YesNoPopup/Close"}) {
        PopupViewer::ShowYesNoPopup({"Leave the clan?",
                                     "Your friends will miss you, and the clan's tasks will go on without you.",
                                     note("yes "), note("no ")});
        game.Snap("popup_yes_no");
        game.Click(button);
    }

    PopupViewer::ShowEditTextPopup({"New name", "Misty", Untied([&](const std::string& text) { log += text; })});
    game.Step();
    // Typed text is added after the initial "Misty", and Return confirms it as the OK button
    // would.
    game.Type(" Moon");
    game.Snap("popup_edit");
    game.Press(Key::Return);
    EXPECT_EQ(log, "yes no no Misty Moon");

    PopupViewer::ShowLoadingPopup();
    game.Snap("popup_loading");
    // The loading popup covers the scene's button, so the click finds nothing to hit until the
    // popup is hidden.
    EXPECT_THROW(game.Click("Ride"), std::runtime_error);
    PopupViewer::HideLoadingPopup();
    game.Click("Ride");
}

TEST(WindowKit, AGameSceneShowsItsOverlayOnlyWhileTheGameIsOnAndNothingInFrontCoversIt) {
    Game game;
    // The Game object carries the context that the overlay follows. Sky lies behind it and the
    // Elsewhere button sits in a corner in front, so neither may hide the overlay; the inactive
    // Result dialog will, once it is turned on.
    game.Add(R"(
- name: HUD
  Canvas: {sortOrder: 0}
  children: [{name: Game, GameContext: {}, HitArea: {}}]
- name: Behind
  Canvas: {sortOrder: -5}
  children: [{name: Sky, HitArea: {}}]
- name: Front
  Canvas: {sortOrder: 50}
  children:
    - {from: ui/button, text: Elsewhere, RectTransform: {anchor: bottom-right}}
    - {name: Result, from: ui/dialog, active: false, title: Well done}
)");
    game.Step();
    EXPECT_TRUE(game.Widget("Lobby").IsWithin(UIView::RootCanvas()));
    const struct {
        const char* name;
        bool on;
    } changes[] = {{"Game", false}, {"Game", true}, {"Result", true}, {"Result", false}};
    for (const auto& [name, on] : changes) {
        SCOPED_TRACE(fmt::format("{} {}", name, on));
        FindObject(name, Inactive::Include)->SetActive(on);
        game.Step();
        // The overlay follows Game directly and Result in reverse: turning Result on compares true
        // with false and gives hidden, turning it off compares false with false and gives shown.
        const bool shown = on == (std::string_view(name) == "Game");
        if (shown) {
            EXPECT_NO_THROW(game.Widget("Lobby"));
        } else {
            EXPECT_THROW(game.Widget("Lobby"), std::runtime_error);
        }
    }
    game.Click("Lobby");
}

// The parameter is the screen size in pixels.
class PopupOverAWindow : public testing::TestWithParam<Int2> {};

TEST_P(PopupOverAWindow, StandsInsideTheScreenWithItsTitleClearOfTheWindows) {
    Game game({.size = GetParam()});
    game.Add("- {Canvas: {}, CanvasRoot: {}}");
    SceneObject& window = UIView::ShowWindow(&LoadTemplate("ui/window"));
    const auto& popups = QuobScriptable::Get<PopupPrefabs>();
    const auto onScreen = [&](const Rect& area) {
        return area.min.x >= 0 && area.min.y >= 0 && area.max.x <= GetParam().x && area.max.y <= GetParam().y;
    };
    for (const SceneObject* popup : {popups.SimplePopup, popups.YesNoPopup, popups.EditTextPopup, popups.ItemPopup,
                                     popups.RewardPopup, QuobScriptable::Get<LootboxPrefabs>().LootBoxResult}) {
        SCOPED_TRACE(popup->name);
        SceneObject& shown = UIView::ShowWindow(popup);
        // A chest's finds at their tallest: items and coins.
        GrantRewardResult finds{.OriginReward = RewardObject{.BundledItems = {"treat_apple", "treat_sugar"}}};
        finds.GrantedCurrencies["GD"] = 12;
        // Only the lootbox popup has this component; the others are measured with their template
        // content.
        if (auto* result = shown.GetComponent<LootBoxResult>()) result->Display(finds);
        // Layout has to run before the screen areas below mean anything.
        game.Step();
        const Rect title = RectTransform::Of(*shown.FindChild("Panel/TitleBar")).ScreenArea();
        const Rect panel = RectTransform::Of(*shown.FindChild("Panel")).ScreenArea();
        EXPECT_TRUE(RectTransform::Of(*window.FindChild("Panel/TitleBar")).ScreenArea().Intersection(title).IsEmpty());
        EXPECT_TRUE(onScreen(title) && onScreen(panel));
        UIView::HideWindow(popup);
    }
}

// Screen shapes of 4:3, 16:9 and 20:9.
INSTANTIATE_TEST_SUITE_P(FourToThreeToTwentyToNine, PopupOverAWindow,
                         testing::Values(Int2{1024, 768}, Int2{1280, 720}, Int2{2400, 1080}));

// Counts the interval updates, so that a test can tell how many loops are running.
class CountingBadge : public BaseBadge {
public:
    int polls = 0;
    COMPONENT(CountingBadge);

    void OnUpdateInterval() override { ++polls; }
};

TEST(WindowKit, ABadgeShowsPositiveCountsAndPollsOnceMoreAfterItStops) {
    Game game;
    SceneObject& object = game.Add("- {Canvas: {}, children: [{from: common/badge}]}").Child(0);
    auto& manual = object.AddComponent<ManualUpdateBadge>();
    manual.UpdateManual(5);
    EXPECT_TRUE(game.Texts().empty()) << "a badge without its picture shows nothing";
    manual.Back = object.FindChild("Back");
    manual.Count = object.GetInChildren<Text>(Inactive::Include);
    manual.UpdateManual(3);
    EXPECT_TRUE(game.Sees("3"));
    manual.UpdateManual(0);
    EXPECT_TRUE(game.Texts().empty());
    // The label is still written while the badge is hidden, so it does not keep the old 3.
    EXPECT_EQ(manual.Count->GetText(), "0");
    manual.UpdateManual(-1);
    EXPECT_TRUE(game.Texts().empty());

    auto& badge = object.AddComponent<CountingBadge>();

    badge.UpdateLogic = BadgeUpdateType::UPDATE_WITH_INTERVAL;
    badge.StartUpdateInterval();
    badge.StopUpdateInterval();
    // Starts again with no time played since the stop. If the earlier loop lived on beside the new
    // one, both would count and the polls would exceed 2.
    badge.StartUpdateInterval();
    game.Play(2.5f);
    EXPECT_EQ(badge.polls, 2) << "reopening starts no second loop";
    badge.StopUpdateInterval();
    // The last poll, from 2 to 3, comes after the stop although the object is inactive, and no
    // other follows in the three seconds played.
    object.SetActive(false);
    game.Play(3);
    EXPECT_EQ(badge.polls, 3);
}

TEST(WindowKit, ATabGivesItsValueOnlyWhenItGoesOn) {
    Game game;
    SceneObject& bar = game.Add("- {Canvas: {}, children: [{from: ui/tabs}]}").Child(0);
    std::string log;
    for (const char* category : {"Wings", "Horns"}) {
        auto& tab = Instantiate(*QuobScriptable::Get<CommonPrefabs>().BaseTab, &bar).Require<BaseTab<std::string>>();
        tab.SetTabObject(category);
        tab.SetSelectAction(Untied([&](const std::string& value) { log += value; }));
    }
    game.Click("Horns");
    game.Click("Wings");
    // Choosing Wings turns Horns off; if going off ran the action too, a second "Horns" would be
    // in the log.
    EXPECT_EQ(log, "HornsWings");
}

TEST(WindowKit, ALongPressFiresOnceOnARowAndNotWhenTheListIsDragged) {
    Game game;
    game.Add(
        "- {Canvas: {}, children: [{from: ui/list, items: [{name: Row, from: ui/row, LongClickTrigger: "
        "{LongClickSeconds: 0.5}}]}]}");
    int fired = 0;
    FindComponent<LongClickTrigger>()->OnLongClick.Add(Untied([&] { ++fired; }));
    const Vec2 row = game.PointOn("Row");
    // Moves 100 units away, which scrolls the list, so the press no longer counts as a long one.
    // The short click after it ends before the half second is up.
    game.Drag(row, row - Vec2(0, 100), 45);
    game.Play(1);
    game.ClickAt(row);
    game.Play(1);
    EXPECT_EQ(fired, 0);
    // A wobble of 3 units is still a press held in place. It lasts past the half second and fires
    // once, however long it is held.
    game.Drag(row, row + Vec2(3, 3), 90);
    EXPECT_EQ(fired, 1);
}

TEST(WindowKit, ParticlesWithoutAPictureDrawAsSquaresWhileTheGameIsPaused) {
    Game game({.size = {160, 90}});
    // Stops game time; the emitter has to produce particles all the same.
    Time::scale = 0;
    game.Add(R"(
- Canvas: {}
  children:
    - {UIParticleSystem: {}}
    - {UIParticleSystem: {}, ParticleEmitter: {space: Local, rate: 30, speed: 0, size: 200}}
)");
    game.Step(5);
    const Screenshot picture = game.Capture();
    // Seen from the middle of the picture at 80,45, this point is 10 off on both axes, about 14
    // away towards a corner, where a round dot of similar width could miss. The next point is 20
    // off on one axis and lies outside the square.
    EXPECT_EQ(picture.At(90, 55), kWhite);
    EXPECT_EQ(picture.At(100, 45).r, 0);
}

}  // namespace
}  // namespace vq
