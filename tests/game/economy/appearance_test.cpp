/*
 * Checks how horses are dressed and how the shop presents what can be worn. The shop controller
 * holds two maps from slot to variant, one for meshes and one for materials; a horse reads them
 * when it is created or reloaded, and falls back to the model's defaults. Other tests go through
 * ownership of items and outfits, the shelves built from the catalogue, and a colour swatch whose
 * choice is kept in the device's preferences.
 */
#include "engine/device/preferences.h"
#include "engine/ui/rect_transform.h"
#include "game/economy/appearance/anim_mat_loader.h"
#include "game/economy/appearance/extra_item.h"
#include "game/economy/appearance/shop_button_tag.h"
#include "game/economy/appearance/shopfetcher.h"
#include "game/economy/appearance/variant_panel.h"
#include "game/economy/local/g_item.h"
#include "game/shell/navigation/navigation_manager.h"
#include "game/shell/settings/zyv_pref_base.h"
#include "support/online_game.h"
#include "support/shopper.h"

namespace vq {
namespace {

/// A signed-in player with a shop controller whose maps the test sets, and horses to dress from them.
struct Look : testing::Test {
    // The horse dresses as it is added, so a test has to fill the shop's maps before it calls
    // this. Each call adds another horse to the same scene.
    AnimMatLoader& Horse() {
        return game.Add("[{from: animals/horse_model, AnimMatLoader: {}}]").Require<AnimMatLoader>();
    }
    // The slot must exist on the model, as the result of Find is used unchecked.
    static int Mesh(AnimMatLoader& horse, std::string_view slot) { return horse.am->Find(slot)->current; }
    static int Material(AnimMatLoader& horse, std::string_view slot) { return horse.mc->Find(slot)->current; }

    SignedInGame game;
    shopfetcher& shop = game.Add("[{name: Wardrobe, shopfetcher: {}}]").Require<shopfetcher>();
    Preferences& preferences = Preferences::Plain();
};

TEST_F(Look, AHorseWearsTheStoredMapsAndKeepsItsOwnLookElsewhere) {
    // Slot 1 is named twice, 3 and then 4, and slot 2 gets a 5 that must not show up: Tail takes
    // Mane's 4 instead.
    shop.Matd = ParseAppearance("1:3,2:5,1:4");
    // Slot 40 does not exist on the model and has to be passed over without disturbing slot 3.
    shop.Meshd = ParseAppearance("3:1,40:1");
    AnimMatLoader& horse = Horse();
    EXPECT_EQ(Material(horse, "Mane"), 4);  // The later pair of a slot counts.
    EXPECT_EQ(Material(horse, "Tail"), 4);  // It follows the mane, never the map.
    EXPECT_EQ(Mesh(horse, "Wing"), 1);
    EXPECT_EQ(Mesh(horse, "Horn"), 2);
    // Defaults of slots that the maps leave out are written to the preferences: mesh2 holds the
    // same 2 that Horn shows. Slot 3 came from the map, so no mesh3 is written.
    EXPECT_EQ(preferences.GetInt("mesh2", -1), 2);
    EXPECT_EQ(preferences.GetInt("hval0", -1), 0);
    EXPECT_FALSE(preferences.HasKey("mesh3"));
}

TEST_F(Look, ReloadPutsBackTheMapsAndTheModelsDefaults) {
    shop.Meshd = {{3, 2}};
    AnimMatLoader& horse = Horse();
    // Every slot is moved away from the value expected after the reload, so none can pass by
    // having stayed put. Wing must return to the map's 2, the others to the model's defaults.
    for (const char* slot : {"Wing", "Horn", "Pet", "Mane"}) horse.am->Set(slot, 1);
    horse.mc->Set("Body", 5);
    horse.Reload();
    EXPECT_EQ(Mesh(horse, "Wing"), 2);
    EXPECT_EQ(Mesh(horse, "Horn"), 2);
    EXPECT_EQ(Mesh(horse, "Pet"), 0);
    EXPECT_EQ(Mesh(horse, "Mane"), 0);
    EXPECT_EQ(Material(horse, "Body"), 0);
}

TEST_F(Look, OtherPlayersVariantsOutsideTheModelChangeNothing) {
    AnimMatLoader& horse = Horse();
    // A slot past the end, a negative slot, a variant past the end and a negative variant.
    const struct { int slot, variant; } wrong[] = {{40, 1}, {-1, 1}, {3, 99}, {3, -2}};
    for (const auto& [slot, variant] : wrong) {
        horse.LoadMeshServer(slot, variant);
        horse.LoadFromServer(slot, variant);
    }
    EXPECT_EQ(Mesh(horse, "Wing"), 0);
    EXPECT_EQ(Material(horse, "Wing"), 0);
    EXPECT_NE(game.Logged().find("cant change"), std::string::npos);
    // The same calls with values inside the model do work, and mesh and material of one slot are
    // set independently.
    horse.LoadMeshServer(3, 3);
    horse.LoadFromServer(3, 6);
    EXPECT_EQ(Mesh(horse, "Wing"), 3);
    EXPECT_EQ(Material(horse, "Wing"), 6);
}

TEST_F(Look, TheOldSixthMeshIsCorrectedOnce) {
    preferences.SetInt("mesh6", 2);
    shop.Meshd = {{6, 2}};
    Horse();
    EXPECT_EQ(preferences.GetInt("mesh6"), 0);
    EXPECT_EQ(preferences.GetInt("v33fix"), 1);
    // The first horse turned the stored 2 into 0 and left a marker in v33fix. With the marker
    // there, a 2 chosen later is kept by the second horse.
    preferences.SetInt("mesh6", 2);
    Horse();
    EXPECT_EQ(preferences.GetInt("mesh6"), 2);
}

TEST_F(Look, EquippingWhatIsNotOwnedAsksNothing) {
    // Gets the log lines of the first frame out of the way before the length is taken.
    game.Step();
    const size_t before = game.Logged().size();
    shop.equipitem("wing_phoenix");
    const std::string said = game.Logged().substr(before);
    // Both lines come from within the one call, with no frame in between: the wait is lifted at
    // once because no answer is being waited for.
    EXPECT_NE(said.find("set wait True"), std::string::npos);
    EXPECT_NE(said.find("set wait False"), std::string::npos);
}

TEST_F(Look, AnOutfitIsOwnedOnceAllOfItIs) {
    game.Step(2);
    game.Settle();
    game.Step(2);
    EXPECT_TRUE(shop.checkitem("avatar_classic"));
    EXPECT_FALSE(shop.checkitem("avatar_zebra"));
    Give(game.Service(), game.Self(), {"body_zebra", "mane_upright"});
    // The pieces were given on the server, so the shop has to fetch again before it can know of
    // them.
    shop.OnLoginComplete();
    game.Settle();
    game.Step(3);
    EXPECT_TRUE(shop.checkitem("avatar_zebra"));
}

}  // namespace
}  // namespace vq

namespace vq {
namespace {

TEST(Shelves, RowsPricesAndTheSlotsThatTheyClearComeFromTheCatalogueAndTheStores) {
    SignedInGame game(Transport::Embedded, {.scene = "island"});
    game.Play(0.5f);
    const shopfetcher& shop = *shopfetcher::instance;
    // Rows are compared by position, so the order here is the order on screen. The bare mesh is
    // not always 0: clearing Mane sets 1 and clearing Horn sets 2.
    const struct {
        const char* row;
        const char* slot;
        int bare;
        int buttons;  ///< With the one that clears the slot.
    } rows[] = {
        {"Manes", "Mane", 1, 6}, {"Horns", "Horn", 2, 5},  {"Wings", "Wing", 0, 5},  {"Armour", "armor", 0, 4},
        {"Masks", "Mask", 0, 4}, {"Magic", "Magic", 0, 4}, {"Dragons", "Pet", 0, 4}, {"Little Friends", "Pet2", 0, 4},
    };
    ASSERT_EQ(shop.Pets->ChildCount(), std::ssize(rows));
    for (int i = 0; i < std::ssize(rows); ++i) {
        SCOPED_TRACE(rows[i].row);
        const SceneObject& row = shop.Pets->Child(i);
        EXPECT_EQ(row.name, rows[i].row);
        EXPECT_TRUE(row.IsActiveSelf());
        // A row's second child holds its buttons, and the first of those clears the slot.
        const ExtraItem& bare = row.Child(1).Child(0).Require<ExtraItem>();
        EXPECT_EQ(bare.meshname, rows[i].slot);
        EXPECT_EQ(bare.meshindex, rows[i].bare);
        EXPECT_EQ(row.Child(1).ChildCount(), rows[i].buttons);
    }
    // The lava's reward is sold nowhere, so it gets no row button and keeps its own store.
    using Offer = std::pair<std::string, int>;
    const auto offer = [](const SceneObject& button) {
        return Offer(button.Require<GItem>().storeid, button.Require<GItem>().price);
    };
    EXPECT_EQ(offer(shop.Armor->Child(0)), Offer("items", 150));
    EXPECT_EQ(offer(shop.Armor->Child(4)), Offer("items", -1));
    ASSERT_EQ(shop.Types->ChildCount(), 6);
    EXPECT_EQ(offer(shop.Types->Child(5)), Offer("avatars", 1400));

    // A new player's first outfit brings its wings.
    NavigationManager::SetActive("colors", true);
    game.Play(0.4f);
    const SceneObject& wings = shop.Pets->Child(2).Child(1);
    // Button 0 clears the slot, so tag(1) belongs to the first pair of wings, already owned, and
    // tag(2) to the second, which still shows a price.
    const auto tag = [&](int button) { return wings.Child(button).GetInChildren<ShopButtonTag>(Inactive::Include); };
    EXPECT_TRUE(tag(1)->Owned->IsActiveSelf());
    EXPECT_FALSE(tag(1)->Price->IsActiveSelf());
    EXPECT_EQ(tag(2)->PriceLabel->PlainText(), "450");
}

}  // namespace
}  // namespace vq

namespace vq {
namespace {

TEST(ColourPanel, ASwatchColoursItsSlotOnThisDeviceOnly) {
    // A plain Game without a signed-in player: choosing a colour needs no account.
    Game game({.scene = "stable"});
    game.Step(2);
    const SceneObject& swatches = *FindObject("Coats");
    // Clicks the seventh swatch, index 6, which becomes both the Body material and the stored
    // hval0.
    game.ClickAt(RectTransform::Of(swatches.Child(6)).ScreenArea().Center());
    const UIMatChange& panel = swatches.Require<UIMatChange>();
    EXPECT_EQ(panel.mc->Object().name, "Classic");
    EXPECT_EQ(panel.mc->Find("Body")->current, 6);
    EXPECT_EQ(ZyvPrefBase::GetInt("hval0"), 6);
}

}  // namespace
}  // namespace vq
