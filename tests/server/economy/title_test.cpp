/*
 * Checks that the title's content fits together across its files. The first two tests walk the
 * loaded catalogue and stores and compare them with what the appearance shop and the purchase
 * rules rely on. The last one copies the content, spoils one spot at a time and expects the server
 * to refuse to start with a message that points to the mistake. Whoever edits the content will
 * meet these rules here first.
 */
#include <gmock/gmock.h>

#include "server/cloud/economy/catalog.h"
#include "server/cloud/economy/shelves.h"
#include "support/shopper.h"

namespace vq {
namespace {

/// The mesh slot whose name the appearance shop gives to the clearing button of the item's row.
int SlotThatItsRowClears(const CatalogItem& item) {
    const auto has = [&](const char* word) { return item.ItemId.find(word) != std::string::npos; };
    // The first match wins, so the order matters. A dragon mask is passed over here, and a mask
    // with Magic in its display name gives 10 instead of 5, because the name is tested before the
    // mask.
    if (has("dragon") && !has("mask")) return 11;
    if (has("horn")) return 2;
    if (has("wing")) return 3;
    if (has("armor")) return 4;
    if (item.DisplayName.find("Magic") != std::string::npos) return 10;
    if (has("mask")) return 5;
    return has("mane") ? 1 : 12;
}

TEST(EconomyTitle, SuitsTheAppearanceShop) {
    TestCloud cloud;
    const Shopper ann = cloud.NewPlayer();
    const auto& catalog = cloud.service.GetFeatures().Get<server::Catalog>();
    std::map<std::string, QuobStoreItem> firstSeller;
    const auto stores = ann.Call(ServerFunctions::GetAllStoresMethod);
    for (const QuobStore& store : stores->Stores) {
        for (const QuobStoreItem& item : store.Items) {
            // emplace keeps an existing entry, so an item on several shelves stays with the store
            // listed first.
            firstSeller.emplace(item.ItemID, item);
            // Has to be fatal, since the next line reads the first price.
            ASSERT_FALSE(item.Prices.empty()) << item.ItemID;
            EXPECT_EQ(item.Prices.begin()->first, "GD") << item.ItemID;
        }
    }

    for (const CatalogItem& item : catalog.Published().ItemsResult.Catalog) {
        SCOPED_TRACE(item.ItemId);
        const ItemsCustomDataQuob& data = catalog.Require(item.ItemId).data;
        // The lookup adds an empty entry for an item that no store sells, so its store becomes the
        // empty string that the outfit check below compares with.
        const std::string category = item.Category(), store = firstSeller[item.ItemId].StoreID;
        if (category == "Items" || category == "Pets") {
            EXPECT_EQ(data.msnm, SlotThatItsRowClears(item));
            // The lava reward is claimed and not sold, so it is excused from having a store.
            EXPECT_TRUE(store == "items" || store == "pets" || item.ItemId.ends_with("magfire"));
        } else if (category == "Types") {
            EXPECT_EQ(store, "items");
        } else if (category == "Avatars") {
            EXPECT_EQ(data.ItemType, ItemType::ITEMS);
            // The outfit that every rider starts with is sold nowhere.
            EXPECT_EQ(store, item.ItemId == "avatar_classic" ? "" : "avatars");
        } else if (category == "Colours") {
            // The id has to end in its material number: with mtin 3 it must end in 3. Each new
            // player owns one of every colour.
            EXPECT_TRUE(item.ItemId.ends_with(std::to_string(data.mtin)));
            EXPECT_EQ(ann.Count(item.ItemId), 1);
        }
        // Holds in both directions: a loot box without a container fails, and so does a container
        // on anything else.
        EXPECT_EQ(data.ItemType == ItemType::LOOT_BOXES, item.Container.has_value());
    }
}

TEST(EconomyTitle, NoLimitOrConditionCanBeWalkedAroundAtTheCataloguePrice) {
    const TestCloud cloud;
    const server::Features& title = cloud.service.GetFeatures();
    for (const std::string& id : title.Get<server::Shelves>().Listed()) {
        const server::Shelf& store = title.Get<server::Shelves>().Store(id);
        for (const server::ShelfItem& item : store.Items) {
            // Only items free of a limit, in stores free of conditions, may have a catalogue
            // price. A purchase can leave the store's name empty and pay that price, and then
            // there is no shelf whose limit or condition could stop it.
            if (!item.HasQuantityLimit && !store.HasLevelLimit && !store.HasClanLimit && !store.HasStatisticLimit)
                continue;
            EXPECT_TRUE(title.Get<server::Catalog>().Require(item.ItemID).VirtualCurrencyPrices.empty()) << item.ItemID;
        }
    }
}

TEST(EconomyTitle, AMistakeStopsTheServerAndIsNamed) {
    const struct {
        // Each case replaces text in one file with mistake and expects named within the error.
        // Among them are a discount of 120 percent, a pack that contains itself, an id used twice
        // and a minimum of 30 above a maximum of 10.
        const char *file, *text, *mistake, *named;
    } cases[] = {
        {"stores.yaml", "ItemID: pet_owl", "ItemID: pet_oak", "pet_oak"},
        {"stores.yaml", "Discounts: {GD: 20}", "Discounts: {GD: 120}", "pack_smith"},
        {"items.yaml", "[recipe_horseshoes, craft_iron", "[pack_smith, craft_iron", "inside itself"},
        {"items.yaml", "ItemId: treat_cake", "ItemId: treat_sugar", "items.yaml:"},
        {"wardrobe.yaml", "msnm: 2, msin: 0", "mesh: 2", "wardrobe.yaml:"},
        {"crafting.yaml", "{GD: 25}", "{GOLD: 25}", "GOLD"},
        {"prizes.yaml", "Min: 10, Max: 30", "Min: 30, Max: 10", "box_wooden"},
    };
    for (const auto& c : cases) {
        // A new folder for each case keeps the mistakes apart and leaves the real content
        // untouched.
        const TemporaryFolder folder;
        std::filesystem::copy(ContentFolder() / "title", folder / "title", std::filesystem::copy_options::recursive);
        std::string text = ReadFile(folder / "title" / c.file).value();
        // Replaces the first occurrence only. If the content no longer has the text, find gives
        // npos and replace throws, so an outdated case fails instead of testing an unspoiled file.
        ReplaceFile(folder / "title" / c.file, text.replace(text.find(c.text), std::strlen(c.text), c.mistake));
        EXPECT_THAT([&] { server::CloudService({.dataFolder = folder / "data", .titleFolder = folder / "title"}); },
                    testing::ThrowsMessage<InputError>(testing::HasSubstr(c.named)));
    }
}

}  // namespace
}  // namespace vq
