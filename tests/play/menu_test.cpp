/*
 * Plays the title menu over the island scene: its pages, its settings and its journeys through the
 * loading screen. Choose clicks and waits for the panels, and Travel adds to it the wait for the
 * loading curtain to go. Constructing a Rider is what leaves the title and begins the ride. The
 * settings test changes everything in a separate process, then opens a second game on the same
 * data folder to see what was kept.
 */
#include "engine/content/scenes.h"
#include "engine/render/quality.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "game/economy/local/g_item.h"
#include "game/shell/game_manager.h"
#include "game/shell/navigation/navigation_manager.h"
#include "game/shell/settings/zyv_pref_base.h"
#include "support/process.h"
#include "support/rider.h"

namespace vq {
namespace {

/// Clicks, and lets the panels finish sliding.
void Choose(Game& game, std::string_view widget) {
    game.Click(widget);
    game.Play(0.45f);
}

// The chosen option is the one whose button takes no more clicks. The widget may be a part of the
// button, as the Button is looked for among its parents.
bool IsChosen(Game& game, std::string_view widget) {
    return !game.Widget(widget).GetInParents<Button>()->IsInteractable();
}

void Travel(Game& game, std::string_view button, const std::string& scene) {
    Choose(game, button);
    EXPECT_TRUE(game.Sees("Off we go"));
    game.Snap("menu_loading");
    // Taken while the curtain shows; the Ref turns false once the object is destroyed. On a trip
    // from the island to the island the scene's name alone would not tell that anything was
    // loaded.
    const Ref<SceneObject> curtain = FindObject("Loading");
    ASSERT_TRUE(game.PlayUntil([&] { return !curtain; }, 2));
    EXPECT_EQ(Scenes::CurrentName(), scene);
    game.Play(0.5f);
}

TEST(Menu, EveryPageOpensAndLeadsBackAndThenTheRideBegins) {
    Game game({.scene = "island"});
    game.Play(0.2f);
    const Vec3 start = GameManager::GetPlayer()->Position();
    // Keys meant for riding are pressed while the title is up, and the horse must stay within half
    // a unit of its start.
    game.Hold(Key::W);
    game.Press(Key::Space);
    game.Play(1.3f);
    game.Release(Key::W);
    EXPECT_LT(Distance(GameManager::GetPlayer()->Position(), start), 0.5f);
    EXPECT_TRUE(game.Sees("NEW GAME"));
    EXPECT_FALSE(game.Sees("Sprint"));
    game.Snap("menu_title");

    // `shows` has to be a text the title itself lacks, because it is also checked to be gone after
    // `leave`.
    const struct {
        std::string button, key, shows, leave;
    } pages[] = {
        {"Explore", "areas", "Sunny Island", "Back"},
        {"My horse", "animals", "Nightmare", "Animals/Close"},
        {"Settings", "settings", "Frame rate", "Back"},
        {"How to ride", "controls", "Space", "Back"},
    };
    for (const auto& page : pages) {
        SCOPED_TRACE(page.key);
        Choose(game, page.button);
        EXPECT_EQ(NavigationManager::current->key, page.key);
        EXPECT_TRUE(game.Sees(page.shows));
        EXPECT_FALSE(game.Sees("NEW GAME"));
        game.Snap("menu_" + page.key);
        Choose(game, page.leave);
        EXPECT_TRUE(game.Sees("NEW GAME"));
        EXPECT_FALSE(game.Sees(page.shows) || game.Sees("Back"));
    }
    EXPECT_EQ(game.Logged().find("[Localization]"), std::string::npos);

    Rider rider(game);
    EXPECT_FALSE(FindObject("Title menu"));
    EXPECT_TRUE(game.Sees("Sprint"));
    EXPECT_TRUE(rider.RideTo(start + Vec3(10, 0, 30)));
    game.Snap("menu_ride");
}

void ChangeEverySetting(const Path& folder) {
    Game game({.scene = "island", .dataFolder = folder});
    game.Play(0.5f);
    EXPECT_EQ(Quality::RenderScale(), 1);
    Choose(game, "Settings");
    EXPECT_TRUE(IsChosen(game, "100%") && IsChosen(game, "60 fps") && IsChosen(game, "Chat/Show"));
    EXPECT_FALSE(game.Sees("120 fps"));
    // Drags far enough to reach the ends of the sliders: quality goes down to 0 and size up to
    // 1.3.
    game.DragOn("Controls/Quality", {-300, 0});
    game.DragOn("Controls/Size", {300, 0});
    for (const char* choice : {"75%", "30 fps", "Name tags/Hide", "Chat/Hide"}) game.Click(choice);
    EXPECT_EQ(Quality::Level(), 0);
    EXPECT_EQ(Quality::RenderScale(), 0.75f);
    EXPECT_EQ(Engine::targetFrameRate, 30);
    EXPECT_FALSE(IsChosen(game, "100%"));
    Choose(game, "Back");
    Choose(game, "My horse");
    Choose(game, "Nightmare");
    Choose(game, "Back");
    Rider rider(game);
    // The size scales the height the canvas is laid out for: 720 * 1.3 = 936.
    EXPECT_FLOAT_EQ(FindObject("HUD")->Require<Canvas>().referenceResolution.y, 720 * 1.3f);
}

TEST(Menu, SettingsTakeEffectAndSurviveARestart) {
    const TemporaryFolder folder;
    // In a process of its own, so that static values such as Engine::targetFrameRate are not
    // simply left over for the second game.
    ASSERT_TRUE(InOwnProcess([&] { ChangeEverySetting(folder.Get()); }));

    Game game({.scene = "island", .dataFolder = folder.Get()});
    game.Play(0.5f);
    EXPECT_TRUE(game.Sees("CONTINUE"));
    EXPECT_EQ(Quality::Level(), 0);
    EXPECT_EQ(Quality::RenderScale(), 0.75f);
    EXPECT_EQ(Engine::targetFrameRate, 30);
    // Hiding stores 1 under each key, so with both hidden the sum is 2.
    EXPECT_EQ(ZyvPrefBase::GetInt("disablenick") + ZyvPrefBase::GetInt("disablechat"), 2);
    EXPECT_EQ(GameManager::GetPlayer<GItem>()->ia, "nightmare");
    Choose(game, "Settings");
    for (const char* choice : {"75%", "30 fps", "Name tags/Hide", "Chat/Hide"}) EXPECT_TRUE(IsChosen(game, choice));
    EXPECT_EQ(game.Widget("Controls/Quality").Require<Slider>().Value(), 0);
    EXPECT_FLOAT_EQ(game.Widget("Controls/Size").Require<Slider>().Value(), 1.3f);
}

TEST(Menu, TravelsThroughTheLoadingScreenAndHomeAgain) {
    Game game({.scene = "island"});
    game.Play(0.5f);
    Choose(game, "Explore");
    Travel(game, "The Paddock", "stable");
    game.Snap("menu_paddock");
    Travel(game, "Home", "island");

    Choose(game, "My horse");
    Choose(game, "Nightmare");
    // The horse was picked before this reload, so the check after it shows that the choice
    // outlives the scene.
    Travel(game, "Call my horse", "island");
    EXPECT_EQ(GameManager::GetPlayer<GItem>()->ia, "nightmare");

    Rider rider(game);
    Choose(game, "Game/Pause");
    Travel(game, "paused/Home", "island");
    EXPECT_TRUE(game.Sees("CONTINUE"));
}

}  // namespace
}  // namespace vq
