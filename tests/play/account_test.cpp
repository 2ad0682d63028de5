/*
 * Plays through registration, login and the profile window by pressing labelled controls and
 * reading what is on screen. The account tests load the account scene and follow it until it hands
 * over to another one. The profile tests start already signed in, with the profile icon shown and
 * its window opened. Results are checked both in the interface and in the modules behind it, such
 * as login state, name and coins.
 */
#include "engine/content/scenes.h"
#include "engine/device/device.h"
#include "engine/ui/image.h"
#include "game/accounts/accounts_prefabs.h"
#include "game/accounts/auth/quob_auth_module.h"
#include "game/accounts/profile/quob_profile_module.h"
#include "game/accounts/windows/profile_icon.h"
#include "game/backend/core/config/common_prefabs.h"
#include "game/backend/core/config/icons_data.h"
#include "game/backend/ui/ui_view.h"
#include "support/online_game.h"
#include "support/shopper.h"

namespace vq {
namespace {

// Also dismisses the popup, so the caller can go on with the form beneath it.
void ExpectPopup(OnlineGame& game, std::string_view text) {
    EXPECT_TRUE(game.Sees(text)) << text;
    game.Submit("OK");
}

TEST(AccountScene, RegistersRecoversAndLogsIn) {
    const std::string mail = "ada@example.org", password = "Clover-Hay-42";
    OnlineGame game(Transport::Embedded, {.scene = "account"});
    game.Step(3);
    game.Submit("Use id");
    game.Submit("Log in");
    ExpectPopup(game, "Invalid inputs");

    game.Submit("Register");
    game.TypeInto("Name", "Ada Swift");
    game.TypeInto("Mail", mail);
    game.TypeInto("Password", password);
    // Differs from the password only in capital letters, so the comparison has to respect case.
    game.TypeInto("Repeat", "clover-hay-42");
    game.Snap("account_register");
    game.Submit("Register");
    ExpectPopup(game, "Passwords are not the same");
    // The other fields keep their text after the complaint, so one corrected field is enough to
    // register.
    game.TypeInto("Repeat", password);
    game.Submit("Register");
    ExpectPopup(game, "You are registered successfully");
    // Registering does not log the player in; that takes the separate step at the end.
    EXPECT_FALSE(QuobModule::Get<IAuth>().IsLoggedIn());

    game.Submit("Forgot password?");
    game.TypeInto("Mail", mail);
    game.Submit("Send");
    game.Snap("account_recovery");
    ExpectPopup(game, "Success");
    // Once the request has gone through, the address typed for recovery must no longer be on
    // screen.
    EXPECT_FALSE(game.Sees(mail));
    game.Submit("Back");

    game.TypeInto("Mail", mail);
    game.TypeInto("Password", "not the password");
    game.Submit("Log in");
    ExpectPopup(game, "Error");
    game.TypeInto("Password", password);
    game.Submit("Log in");
    EXPECT_NE(Scenes::CurrentName(), "account");
    EXPECT_EQ(QuobModule::Get<IProfile>().DisplayName(), "Ada Swift");
    // What the player typed to register and log in must not end up in the log.
    for (const std::string& secret : {mail, password}) EXPECT_EQ(game.Logged().find(secret), std::string::npos);
}

TEST(AccountScene, ANewDeviceIsNamedAndWhoIsLoggedInSeesNoForm) {
    OnlineGame game(Transport::Embedded, {.scene = "account"});
    game.Step(3);
    game.Submit("Play on this device");
    game.Snap("account_name");
    game.Submit("Confirm");
    EXPECT_EQ(Scenes::CurrentName(), "island");

    // The login made on this device is still valid, so loading the account scene again has to lead
    // straight on.
    Scenes::Load("account");
    game.Step(3);
    EXPECT_NE(Scenes::CurrentName(), "account");
}

class ProfileWindow : public testing::Test {
protected:
    // Runs after both members are set up. The icon is declared after the game because showing it
    // needs a running one, and pressing it here opens the window.
    ProfileWindow() {
        game.Step(3);
        game.Submit("ProfileIcon");
    }

    bool IconShows(std::string_view avatar) const {
        // Compares the sprites themselves, so the icon must use the very one listed for that
        // avatar.
        return icon.Avatar->AvatarImage->GetSprite() == QuobScriptable::Get<AvatarIcons>().GetSprite(avatar);
    }

    SignedInGame game;
    ProfileIcon& icon = UIView::Show<ProfileIcon>(QuobScriptable::Get<ProfilePrefabs>().ProfileIcon);
};

TEST_F(ProfileWindow, RenamesAndLogsOut) {
    EXPECT_TRUE(game.Sees(game.Self().id) && game.Sees("2027-03-10 12:00"));
    game.Snap("profile_info");
    game.Click("Rename");
    game.Snap("profile_rename");
    // An empty name and one with markup are turned down with different messages. The form stays
    // open after each, which lets the next round type again.
    for (const auto& [name, complaint] : {std::pair{"", "Invalid inputs"}, {"<b>Bold</b>", "Error"}}) {
        game.TypeInto("NameInput", name);
        game.Submit("Save");
        ExpectPopup(game, complaint);
    }
    game.TypeInto("NameInput", "Cinnamon Twist Crystalstream");
    game.Submit("Save");
    // The save button disappears when a name is accepted, unlike after the complaints above.
    EXPECT_FALSE(game.Sees("Save"));
    EXPECT_EQ(icon.NickNameLabel->PlainText(), "Cinnamon Twist Crystalstream");
    game.Snap("profile_renamed");

    game.Submit("Log out");
    EXPECT_FALSE(QuobModule::Get<IAuth>().IsLoggedIn());
}

TEST_F(ProfileWindow, ChoosesAndBuysAvatarsAndReopensOnThem) {
    EXPECT_TRUE(IconShows("pony"));
    game.Submit("AVATAR");
    EXPECT_TRUE(game.Sees("avatar available at level 3"));
    game.Snap("profile_avatars");

    const Shopper self = game.Self();
    const int coins = self.Coins();
    // The button is found by its price, and that label may change with the purchase, so its place
    // is noted first.
    const Vec2 button = game.PointOn("250");
    game.Submit("250");
    EXPECT_EQ(self.Coins(), coins - 250);
    // Buying takes the coins but does not put the avatar on; the second click at the same place
    // does.
    EXPECT_TRUE(IconShows("pony"));
    game.ClickAt(button);
    game.Step(2);
    EXPECT_TRUE(IconShows("snowflake"));

    game.Submit("Close");
    UIView::HideAll();
    // HideAll has hidden the icon along with the windows, and it must be visible again to be
    // pressed.
    icon.Object().SetActive(true);
    game.Submit("ProfileIcon");
    // The window comes back on the avatars, not on the page with the logout button that it opened
    // on before.
    EXPECT_TRUE(game.Sees("Chosen") && !game.Sees("Log out"));
    EXPECT_TRUE(IconShows("snowflake"));
}

TEST_F(ProfileWindow, IconFollowsExperience) {
    game.Submit("Close");
    game.BecomeOperator();
    game.Await<QuobLevelDataResult>([](auto done) { QuobModule::Get<IProfile>().AddExpirienceToProfile(130, done); });
    EXPECT_EQ(icon.LevelLabel->PlainText(), "2");
    EXPECT_EQ(icon.ExpLabel->PlainText(), "130/250");
    // The bar shows progress within the level, not 130/250 = 0.52. A value of 0.2 fits a level
    // running from 100 to 250: 30 of 150.
    EXPECT_FLOAT_EQ(icon.ExpSlider->Value(), 0.2f);
    game.Snap("profile_icon");
}

}  // namespace
}  // namespace vq
