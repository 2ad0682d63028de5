/*
 * Plants known pictures in the icon tables, opens reward and item popups in a signed-in game, and
 * compares what is on screen with the planted sprites. GivePicture has to run before a popup
 * opens, because its sprites are looked up by id. DrawnIcons then reads the active icons back in
 * the order they are found, so one comparison covers order, picture and count. The second test
 * uses the same planting for an inventory item and goes on to the text made from its custom data.
 */
#include "art/icons/icon_sprite.h"
#include "game/backend/core/config/icons_data.h"
#include "game/backend/ui/popup_viewer.h"
#include "game/backend/ui/texts/text_utils.h"
#include "game/backend/ui/widgets/simple_icon.h"
#include "game/economy/inventory/item_texts.h"
#include "game/economy/inventory/quob_inventory_item.h"
#include "game/economy/items/item_sprites.h"
#include "game/economy/items/quob_items_module.h"
#include "support/online_game.h"

namespace vq {
namespace {

/// Gives `id` a picture that is known to be no other id's.
template <class Table>
std::shared_ptr<Sprite> GivePicture(const std::string& id, const char* icon, uint32_t color) {
    std::vector<IconData>& rows = QuobScriptable::Get<Table>().AllSprites;
    // Goes in at the front, so that a search from the start meets this row before an older one for
    // the same id. The row's own sprite pointer is returned, so tests compare by identity.
    return rows.insert(rows.begin(), {id, art::IconSprite{Icon::Named(icon), Color::Hex(color)}.Build()})->Sprite;
}

using DrawnIcon = std::pair<std::shared_ptr<Sprite>, std::string>;

std::vector<DrawnIcon> DrawnIcons() {
    std::vector<DrawnIcon> drawn;
    for (const SimpleIcon* icon : FindComponents<SimpleIcon>()) {
        // A label that is not running reads as "none", which keeps an icon without a number apart
        // from one that shows "0".
        drawn.emplace_back(icon->Icon->GetSprite(), icon->Value->IsRunning() ? icon->Value->GetText() : "none");
    }
    return drawn;
}

TEST(WindowKit, ARewardShowsItemsThenBoxesThenCurrenciesAndReusesItsIcons) {
    SignedInGame game;
    const auto cake = GivePicture<ItemsIcons>("treat_cake", "cake", 0xf05c7c);
    const auto box = GivePicture<ItemsIcons>("box_wooden", "redeem", 0xff9447);
    const auto gold = GivePicture<CurrencyIcons>("GD", "paid", 0xffcb45);
    const auto stardust = GivePicture<CurrencyIcons>("ST", "auto_awesome", 0x9672ea);

    PopupViewer::ShowRewardPopup(
        RewardObject{{"treat_cake", "no_such_item"}, {"box_wooden"}, {{"ST", 0}, {"GD", 250}}});
    // An unknown id keeps its place with no sprite. ST stays ahead of GD as the reward lists them,
    // and its amount of zero is still drawn.
    EXPECT_EQ(DrawnIcons(),
              (std::vector<DrawnIcon>{{cake, "4"}, {nullptr, "none"}, {box, "none"}, {stardust, "0"}, {gold, "250"}}));
    game.Play(0.7f);
    game.Snap("popup_reward");
    game.Click("OK");
    EXPECT_TRUE(DrawnIcons().empty());

    PopupViewer::ShowRewardPopup(RewardObject{.BundledVirtualCurrencies = {{"GD", 5}}});
    EXPECT_EQ(DrawnIcons(), (std::vector<DrawnIcon>{{gold, "5"}}));
    // One icon is active now; the other four from the first reward are kept inactive instead of
    // being destroyed.
    EXPECT_EQ(FindComponents<SimpleIcon>(Inactive::Include).size(), 5u);
    game.Snap("popup_reward_single");
    game.Click("RewardPopup/Close");

    bool confirmed = false;
    PopupViewer::ShowItemPopup("treat_cake", "Success", Untied([&] { confirmed = true; }));
    EXPECT_EQ(game.Widget("ItemIcon").Require<Image>().GetSprite(), cake);
    game.Play(0.7f);
    game.Snap("popup_item");
    game.Click("OK");
    EXPECT_TRUE(confirmed);
}

TEST(WindowKit, AnOwnedItemHasItsCataloguePictureAndTellsWhatAnUpgradeGains) {
    SignedInGame game;
    const auto picture = GivePicture<ItemsIcons>("gear_horseshoes", "star", 0xffcb45);
    QuobInventoryItem item({.ItemId = "gear_horseshoes"},
                           QuobModule::Get<QuobItemsModule>().GetFromCache("gear_horseshoes"));
    EXPECT_EQ(AvatarUtils::GetSprite(item), picture);

    const std::string next = TextUtils::GetNextUpgradeCustomDataAsReadableText(item, kWhite, kWhite);
    // Each number is followed by its gain, so "5 +3" becomes 8 after the upgrade.
    EXPECT_EQ(StripMarkup(next), "Defence - 5 +3\nChanceToDodge - 2.5 +1.5\nBlockChance - 4 +2\nLabel - Silver");
    EXPECT_NE(next.find(" <color=#00FF00><b>+3</b></color>"), next.npos);
    // At index 2 no further upgrade is left to describe, so the text is empty.
    item.UpgradeIndex = 2;
    EXPECT_EQ(TextUtils::GetNextUpgradeCustomDataAsReadableText(item, kWhite, kWhite), "");

    // The slots that an item to wear fills on the model are not the player's business.
    const QuobInventoryItem mane({.ItemId = "mane_flame"},
                                 QuobModule::Get<QuobItemsModule>().GetFromCache("mane_flame"));
    EXPECT_EQ(TextUtils::GetCustomDataAsReadableText(mane, kWhite, kWhite), "");
}

}  // namespace
}  // namespace vq
