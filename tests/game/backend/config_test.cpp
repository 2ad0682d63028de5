/*
 * Checks configuration records: how icon and colour tables answer lookups that hit, miss or fall
 * outside, and how long the shared assets live. The tables are read from short YAML texts, while
 * the assets come from the running game.
 */
#include "base/error.h"
#include "base/yaml.h"
#include "engine/render/sprite.h"
#include "game/accounts/auth_data.h"
#include "game/backend/core/config/common_prefabs.h"
#include "game/community/clans/clan_icons.h"
#include "support/game.h"

namespace vq {
namespace {

// Gives null if the record read is not a T. A table that refuses its rows throws InputError from
// the read itself.
template <class T>
std::shared_ptr<T> Define(const std::string& fields) {
    return std::dynamic_pointer_cast<T>(Assets::Read(ParseYaml(fields, "test.yaml"), T::kRecordName));
}

TEST(IconTables, GiveTheFirstMatchOrNothingAndClanIconsAllowNoIdTwiceAndFallBackToWhite) {
    const Game game;
    // Two rows share an ID and one has none; pixelsPerUnit tells which row was found.
    const std::string rows =
        "[{ID: a, Sprite: {pixelsPerUnit: 1}}, {ID: a, Sprite: {pixelsPerUnit: 2}}, {Sprite: {pixelsPerUnit: 3}}]";
    const auto items = Define<ItemsIcons>("AllSprites: " + rows);
    EXPECT_EQ(items->GetSprite("a")->pixelsPerUnit, 1);
    EXPECT_EQ(items->GetSprite("A"), nullptr);
    EXPECT_EQ(items->GetSprite(""), nullptr);
    // The same rows that the item table accepts are refused here because of the repeated ID.
    EXPECT_THROW(Define<ClanIcons>("Emblems: " + rows), InputError);

    const auto clans = Define<ClanIcons>(R"(ColorsToSet: ["#ff0000", "#00ff00"])");
    EXPECT_EQ(clans->GetColorByIndex(1), Color::Hex(0x00ff00));
    EXPECT_EQ(clans->GetColorByIndex(2), kWhite);
    EXPECT_EQ(clans->GetColorByIndex(-1), kWhite);
    EXPECT_EQ(clans->GetEmblemIcon("a"), nullptr);
}

// A test that starts a second game in the process sees that game's own assets, and nothing that the first changed.
TEST(ConfigurationAssets, AreLoadedOnceForAGameAndAnewForTheNext) {
    bool changed = false;
    {
        const Game game;
        auto& popups = QuobScriptable::Get<PopupPrefabs>();
        EXPECT_EQ(&popups, &QuobScriptable::Get<PopupPrefabs>());
        ASSERT_TRUE(popups.SimplePopup);
        auto& settings = QuobScriptable::Get<AuthData>();
        // Flipping the loaded value makes it differ from the asset whatever that holds, so the
        // second game must read the opposite of changed.
        changed = settings.AutoLogin = !settings.AutoLogin;
    }
    const Game game;
    const Ref<SceneObject>& popup = QuobScriptable::Get<PopupPrefabs>().SimplePopup;
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->IsDoomed());
    EXPECT_NE(QuobScriptable::Get<AuthData>().AutoLogin, changed);
}

}  // namespace
}  // namespace vq
