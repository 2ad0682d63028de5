/*
 * Checks the two editors for a clan's avatar: one builds it from a background, a foreground and an
 * emblem, each a shape with a colour index, and the other picks a single icon. The tests load an
 * avatar, work the tabs, arrows and swatches, and compare the avatar that would be saved with what
 * is drawn. The Editor fixture holds the scene and reads back which swatch and shape are marked.
 * Two tests also pass the saved avatar to a ClanAvatarDrawer, since the editor and the drawer may
 * treat the same colour index differently.
 */
#include "engine/ui/toggle.h"
#include "game/community/clans/clan_avatar.h"
#include "game/community/clans/clan_avatar_selector.h"
#include "game/community/clans/clan_icons.h"
#include "support/game.h"

namespace vq {
namespace {

const ClanIcons& Icons() {
    return QuobScriptable::Get<ClanIcons>();
}

// Each argument is a shape's id followed by an index into the colour table, so {"back_cloud", 3}
// is that shape in the fourth colour.
ClanAvatarInfo Avatar(ColorAvatar background, ColorAvatar foreground, ColorAvatar emblem) {
    return {.ComplexBackground = background, .ComplexForeground = foreground, .ComplexEmblem = emblem};
}

// Puts the six saved values in one string, so that a single comparison covers them and a failure
// shows the whole avatar.
std::string Described(const ClanAvatarInfo& a) {
    return fmt::format("{} {}, {} {}, {} {}", a.ComplexBackground.AvatarID, a.ComplexBackground.ColorID,
                       a.ComplexForeground.AvatarID, a.ComplexForeground.ColorID, a.ComplexEmblem.AvatarID,
                       a.ComplexEmblem.ColorID);
}

/// The editor of the clan screens, on a canvas.
struct Editor {
    // The order of these members matters: they are initialised as declared, the selector is looked
    // up in the game's scene, and complex is then read from the selector. Both references point
    // into that scene, so they must not outlive the game.
    Game game;
    ClanAvatarSelector& selector;
    ComplexAvatarSelector& complex;

    Editor()
        : selector(
              *game.Add("[{Canvas: {}, children: [{from: clans/avatar_editor}]}]").GetInChildren<ClanAvatarSelector>()),
          complex(*selector.ComplexSelector) {
        game.Step();
    }

    // Switches tabs through the matching tab's toggle instead of calling the selector. If no tab
    // has the given part, nothing changes.
    void Tab(AvatarComplexPart part) {
        for (const Ref<ComplexAvatarTab>& tab : complex.TabListener->AllTabs)
            if (tab->GetTabType() == part) tab->Require<Toggle>().SetOn(true);
    }
    void Swatch(int index) { complex.ColorButtonsRoot->Child(index).Require<Button>().OnPointerClick({}); }
    /// The swatch and the shape that are marked as chosen, from 0.
    std::pair<int, int> Marked() const {
        // Returns the position among all children, counting those switched off, or -1 when no
        // active child is marked. Activity is tested first, so a switched-off child is passed over
        // before its "Chosen" child is looked up.
        const auto chosen = [](const SceneObject& list) {
            for (int i = 0; i < list.ChildCount(); ++i)
                if (list.Child(i).IsActiveSelf() && list.Child(i).FindChild("Chosen")->IsActiveSelf()) return i;
            return -1;
        };
        return {chosen(*complex.ColorButtonsRoot), chosen(*complex.ShapeMarks)};
    }
};

TEST(ClanAvatarEditor, StartsAtTheAvatarsPiecesAndFallsBackToTheFirstShapeAndAColourInTheTable) {
    Editor editor;
    // The saved strings below hold 9 for this index and 16 for seven past it, so they fit a table
    // of ten colours and must change along with its size.
    const int last = static_cast<int>(Icons().ColorsToSet.size()) - 1;
    const struct {
        const char* why;
        ClanAvatarInfo loaded;
        const char* saved;
    } cases[] = {
        {"a new avatar", {}, "back_shield 0, front_laurel 0, emblem_horseshoe 0"},
        {"its own pieces", Avatar({"back_cloud", 3}, {"front_sun", 5}, {"emblem_bolt", last}),
         "back_cloud 3, front_sun 5, emblem_bolt 9"},
        {"an emblem that the table lacks, a colour below 0 and one past the table, kept as they are",
         Avatar({"back_round", -4}, {"front_wings", last + 7}, {"emblem_gone", 1}),
         "back_round -4, front_wings 16, emblem_horseshoe 1"},
    };
    // One editor serves all the cases, so each load must fully replace the one before. The checks
    // after the loop depend on the out-of-range case staying last.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        editor.selector.Load(c.loaded);
        EXPECT_EQ(Described(editor.selector.GetAvatarInfo()), c.saved);
    }
    // The last case's colour past the table: the editor shows the last colour, the drawer white.
    EXPECT_EQ(editor.complex.ForegroundHolder->GetColor(), Icons().ColorsToSet[last]);
    ClanAvatarDrawer& drawer =
        *editor.game.Add("[{Canvas: {}, children: [{from: clans/avatar}]}]").GetInChildren<ClanAvatarDrawer>();
    drawer.Load(editor.selector.GetAvatarInfo());
    EXPECT_EQ(drawer.ForegroundImage->GetColor(), (Color{1, 1, 1, 1}));
    EXPECT_EQ(editor.complex.ColorButtonsRoot->ChildCount(), last + 1) << "a swatch for each colour";
}

TEST(ClanAvatarEditor, TabsChooseWhichLayerTheArrowsAndSwatchesChangeAndThePreviewAndMarksFollow) {
    Editor editor;
    editor.selector.Load(Avatar({"back_round", 1}, {"front_laurel", 2}, {"emblem_star", 3}));
    // Loading leaves the background tab active. The pair is colour 1 and shape 1, as back_round
    // comes second, after back_shield.
    EXPECT_EQ(editor.Marked(), std::pair(1, 1)) << "the background's colour and shape";

    editor.Tab(AvatarComplexPart::FOREGROUND);
    EXPECT_EQ(editor.Marked(), std::pair(2, 0));
    editor.complex.SelectLeftHandler();
    EXPECT_EQ(editor.Marked(), std::pair(2, 0)) << "no step back from the first shape";
    // One step right goes from front_laurel at 0 to front_wings at 1, while the swatch changes
    // only the colour.
    editor.complex.SelectRightHandler();
    const int last = static_cast<int>(Icons().ColorsToSet.size()) - 1;
    editor.Swatch(last);
    EXPECT_EQ(editor.Marked(), std::pair(last, 1));
    EXPECT_EQ(editor.complex.ForegroundHolder->GetSprite(), Icons().GetForegroundIcon("front_wings"));
    EXPECT_EQ(editor.complex.ForegroundHolder->GetColor(), Icons().ColorsToSet[last]);

    editor.Tab(AvatarComplexPart::EMBLEM);
    EXPECT_EQ(editor.complex.ShapeMarks->Children().size(), Icons().Emblems.size()) << "a mark for each emblem";
    // Two steps more than there are emblems reach the end from any starting shape and then push
    // against it. The colour, 3, must survive the steps.
    for (size_t step = 0; step < Icons().Emblems.size() + 2; ++step) editor.complex.SelectRightHandler();
    EXPECT_EQ(editor.Marked(), std::pair(3, int(Icons().Emblems.size()) - 1)) << "no wrap past the last";

    const ClanAvatarInfo saved = editor.selector.GetAvatarInfo();
    // The background was never edited and keeps its loaded values, which shows that the arrows and
    // swatches touched only the layer of the active tab.
    EXPECT_EQ(Described(saved), "back_round 1, front_wings 9, emblem_sparkle 3");
    ClanAvatarDrawer& drawer =
        *editor.game.Add("[{Canvas: {}, children: [{from: clans/avatar}]}]").GetInChildren<ClanAvatarDrawer>();
    drawer.Load(saved);
    EXPECT_EQ(drawer.ForegroundImage->GetColor(), Icons().ColorsToSet[last]) << "drawn as the editor showed it";
}

TEST(ClanAvatarEditor, AReloadRedrawsEveryLayerNotOnlyTheActiveTabs) {
    Editor editor;
    editor.selector.Load(Avatar({"back_round", 1}, {"front_sun", 2}, {"emblem_star", 3}));
    // The background tab is still active here, so a redraw limited to the active layer would leave
    // front_sun and emblem_star on show.
    editor.selector.Load(Avatar({"back_heart", 4}, {"front_leaf", 5}, {"emblem_drop", 6}));
    EXPECT_EQ(editor.complex.BackgroundHolder->GetSprite(), Icons().GetBackgroundIcon("back_heart"));
    EXPECT_EQ(editor.complex.ForegroundHolder->GetSprite(), Icons().GetForegroundIcon("front_leaf"));
    EXPECT_EQ(editor.complex.EmblemHolder->GetSprite(), Icons().GetEmblemIcon("emblem_drop"));
    EXPECT_EQ(editor.complex.EmblemHolder->GetColor(), Icons().ColorsToSet[6]);
}

TEST(SimpleAvatarEditor, StepsWithinTheListAndSavesTheChosenIconsId) {
    Game game;
    auto& editor =
        *game.Add(
                 "[{Canvas: {}, children: [{SimpleAvatarSelector: {AvatarHolder: Holder}, children: [{name: Holder, "
                 "Image: {}}]}]}]")
             .GetInChildren<SimpleAvatarSelector>();
    game.Step();
    const std::vector<IconData>& icons = Icons().AllSprites;
    // The last case reads the icon before the last, at size - 2, which would be out of range with
    // fewer than two icons.
    ASSERT_GE(icons.size(), 2u);
    // An unknown or empty id starts at the first icon, where a step left stays put. From the last
    // icon, three steps right stay there and one step left gives its neighbour.
    const struct {
        const char* loaded;
        int steps;  ///< Right when above 0, left below.
        std::string saved;
    } cases[] = {
        {"", 0, icons.front().ID},
        {"no_such_icon", -1, icons.front().ID},
        {icons.back().ID.c_str(), 3, icons.back().ID},
        {icons.back().ID.c_str(), -1, icons[icons.size() - 2].ID},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} {}", c.loaded, c.steps));
        editor.Load(icons, {.SimpleIconID = c.loaded});
        // The sign of steps picks the arrow and its size the number of presses, so 0 tests loading
        // alone.
        for (int step = 0; step < std::abs(c.steps); ++step)
            c.steps > 0 ? editor.SelectRightHandler() : editor.SelectLeftHandler();
        EXPECT_EQ(editor.GetAvatarInfo().SimpleIconID, c.saved);
        EXPECT_EQ(editor.AvatarHolder->GetSprite(), Icons().GetSimpeIcon(c.saved));
    }
    // With an empty list the loaded id has nothing to match and is dropped, and a step must not
    // index into the list.
    editor.Load({}, {.SimpleIconID = "wing"});
    editor.SelectRightHandler();
    EXPECT_EQ(editor.GetAvatarInfo().SimpleIconID, "") << "no icons, no id";
}

}  // namespace
}  // namespace vq
