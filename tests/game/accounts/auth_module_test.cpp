/*
 * Runs the account module against a test server and checks logins, logouts, linked accounts,
 * display names and the credential saved on the device. Calls answer through callbacks: Await
 * turns one into a return value, and Settle lets outstanding work finish where a test watches
 * events instead. The AuthModule tests run over each of two transports, while the later ones pick
 * their own setup. Much of what is checked is order: caches before events, events before the
 * caller's callback, and local state cleared before the server answers.
 */
#include <gmock/gmock.h>

#include "engine/content/scenes.h"
#include "engine/device/device.h"
#include "game/accounts/auth/device_identity.h"
#include "game/accounts/auth/quob_auth_module.h"
#include "game/accounts/auth_data.h"
#include "game/accounts/profile/quob_profile_module.h"
#include "game/backend/core/device_storage.h"
#include "services/device/desktop/desktop_sign_in.h"
#include "support/online_game.h"
#include "support/process.h"

namespace vq {
namespace {

IAuth& Auth() {
    return QuobModule::Get<IAuth>();
}

IProfile& Profile() {
    return QuobModule::Get<IProfile>();
}

// Waits for the callback and returns its result, so tests can log in within one expression.
QuobLoginResult DeviceLogin(OnlineGame& game) {
    return game.Await<QuobLoginResult>([](auto done) { Auth().LoginWithDevice(done); });
}

QuobLoginResult AutoLogin(OnlineGame& game) {
    return game.Await<QuobLoginResult>([](auto done) { Auth().AutoLogin(done); });
}

class AuthModule : public testing::TestWithParam<Transport> {
protected:
    OnlineGame game{GetParam()};
    // Declared after the game and so destroyed before it. Callbacks are tied to this object and
    // can be cut off early by ending its lifetime.
    Tracked listener;
};

TEST_P(AuthModule, ALoginFillsTheCachesBeforeItTellsAnybody) {
    // The catalog then comes from a request of its own, which must also be finished before the
    // event is raised.
    QuobScriptable::Get<AuthData>().LoadItemsType = LoadCatalogItems::SEPARATE_CALL;
    std::string order;
    // The result is not used. The call has the profile module in place before the login that fills
    // its caches.
    Profile();
    Auth().OnLoginEvent.Add(&listener, [&](const QuobLoginResult& login) {
        order += "event ";
        EXPECT_TRUE(Credential::Exist() && Auth().IsLoggedIn());
        EXPECT_EQ(Profile().ProfileID(), login.ProfileID);
        EXPECT_EQ(Profile().CachedLevelInfo().CurrentLevel, 1);
        EXPECT_EQ(Profile().Avatar()->AvatarID, "pony");
        EXPECT_FALSE(login.ItemsResult.Catalog.empty());
        EXPECT_GT(login.Result.InfoResultPayload.UserVirtualCurrency.ValueOr("GD", 0), 0);
    });
    Auth().LoginWithDevice({&listener, [&](const QuobLoginResult& login) { order += login.IsNew ? "new" : "old"; }});
    game.Settle();
    EXPECT_EQ(order, "event new");

    int ended = 0;
    // Logout is counted twice, once when the request goes out and once when it is answered.
    CloudClient::called.Add(&listener, [&](Endpoint endpoint) { ended += endpoint.name == ServiceCalls::Logout.name; });
    Auth().Logout();
    // Checked before Settle: the local state has to be gone at once, without waiting for the
    // server.
    EXPECT_FALSE(Auth().IsLoggedIn() || Credential::Exist() || Profile().Avatar());
    EXPECT_EQ(Profile().ProfileID(), "");
    game.Settle();
    EXPECT_EQ(ended, 2) << "the ticket was sent to be ended, and was";
    EXPECT_EQ(AutoLogin(game).Error->Message, "Credential Not Found");
}

TEST_P(AuthModule, ALoginThatBreaksOffLeavesNobodyLoggedIn) {
    Auth().OnLoginEvent.Add(&listener, [] { ADD_FAILURE() << "a failed login raises nothing"; });
    // The account is made, and then the post-login function refuses the name.
    auto& settings = QuobScriptable::Get<AuthData>();
    settings.AutoGenerateRandomNickname = true;
    settings.RandomNamePrefix = "<";
    EXPECT_FALSE(DeviceLogin(game).IsSuccess);
    EXPECT_FALSE(Auth().IsLoggedIn() || Credential::Exist());

    // The listener fails the test on any login event, so it has to be silenced before the retry
    // that should succeed.
    listener.EndLifetime();
    settings.RandomNamePrefix = "Foal";
    const QuobLoginResult retried = DeviceLogin(game);
    // The account already exists on the server, but its first login never finished, so the player
    // still counts as new.
    EXPECT_TRUE(retried.IsNew);
    EXPECT_TRUE(retried.Result.InfoResultPayload.PlayerProfile->DisplayName.starts_with("Foal"));
}

TEST_P(AuthModule, RegistersLogsInByPasswordAndKeepsNoSecretInTheClear) {
    const auto account = game.Await<BaseAuthResult>([](auto done) {
        Auth().RegisterWithMailAndPassword({"ann@example.org", "ann", "sugarcube"}, done);
    });
    EXPECT_TRUE(account.IsSuccess);
    // Registering makes the account and leaves the player logged out.
    EXPECT_FALSE(Auth().IsLoggedIn());

    // The order matters, as the last login below takes its code from index 3.
    std::vector<std::string> secrets{"sugarcube", "my-custom-id", DeviceIdentity::DEVICE_ID(),
                                     DesktopAccountSignIn::AuthCode()};
    const std::function<void(Done<QuobLoginResult>)> logins[] = {
        [](auto done) {
            Auth().LoginWithMailAndPassword({"ann@example.org", "sugarcube"}, done);
        },
        [](auto done) {
            Auth().LoginWithUsernameAndPassword({"ann", "sugarcube"}, done);
        },
        [](auto done) { Auth().LoginWithCustomID("my-custom-id", done); },
        [](auto done) { Auth().LoginWithDevice(done); },
        [&](auto done) { Auth().LoginWithGoolge(secrets[3], done); },
    };
    for (const auto& start : logins) {
        const auto login = game.Await<QuobLoginResult>(start);
        ASSERT_TRUE(login.IsSuccess) << login.Error->Message;
        // The two password logins must reach the registered account, and the other ways must each
        // lead to a different, new one.
        EXPECT_EQ(login.IsNew, login.ProfileID != account.ProfileID);
        EXPECT_EQ(AutoLogin(game).ProfileID, login.ProfileID);

        // Tickets pile up in the list, so each round also looks for those of earlier logins in the
        // log and in the files of the data folder.
        secrets.push_back(login.Result.Ticket);
        std::string written = game.Logged();
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Device::DataFolder()))
            written += DeviceStorage::ReadText(entry.path().lexically_relative(Device::DataFolder()).string());
        for (const std::string& secret : secrets) EXPECT_EQ(written.find(secret), std::string::npos) << secret;
    }
}

TEST_P(AuthModule, ALinkCallsBackAndThenTellsTheProfile) {
    DeviceLogin(game);
    std::string order;
    Profile().OnLinkedAccountInfoChanged.Add(
        &listener, [&](const AccountLinkedInfo& links) { order += links.GoogleLinked ? "linked " : "unlinked "; });
    const Done<> note{&listener,
                      [&](const QuobBaseResult& result) { order += result.IsSuccess ? "done " : "refused "; }};
    Auth().LinkGoogleAccount(DesktopAccountSignIn::AuthCode(), note);
    game.Settle();
    EXPECT_TRUE(game.Await<QuobGetAccountLinkedInfoResult>([](auto done) { Profile().GetAccountLinkedInfo(done); })
                    .Info.GoogleLinked);
    // This code is refused, so the callback runs and no change is announced. The fetch above adds
    // nothing to the log either.
    Auth().LinkSteamAccount("unchecked", note);
    game.Settle();
    Auth().UnlinkGoogleAccount(note);
    game.Settle();
    EXPECT_EQ(order, "done linked refused done unlinked ");
}

// Makes each TEST_P above run once per transport.
INSTANTIATE_TEST_SUITE_P(, AuthModule, kBothTransports, TransportName);

TEST(NewPlayersName, GetsDigitsWhileItIsTakenAndThenOpensTheGame) {
    OnlineGame game;
    // Another player takes the name first, so the same name below can be granted only with digits
    // added.
    ASSERT_TRUE(
        game.NewPlayer().Call(ServiceCalls::UpdateDisplayName, FunctionUpdateDisplayNameRequest{{}, "Star Swift"}));
    DeviceLogin(game);
    // This name is not accepted, and the game must not open on a failed attempt.
    Auth().UpdateDisplayName("x");
    game.Settle();
    EXPECT_FALSE(Scenes::IsLoadPending());

    Auth().UpdateDisplayName("Star Swift");
    game.Settle();
    EXPECT_TRUE(Scenes::IsLoadPending());
    EXPECT_THAT(game.Self().Call(ServiceCalls::GetAccountInfo)->TitleInfo.DisplayName,
                testing::MatchesRegex("Star Swift[1-9][0-9]"));
}

TEST(SavedCredential, OutlastsARestart) {
    const TemporaryFolder data;
    // The first session runs in a process of its own, so nothing but the data folder can carry
    // over to the second.
    ASSERT_TRUE(InOwnProcess([&] {
        OnlineGame game(Transport::Embedded, {.dataFolder = data.Get()});
        DeviceLogin(game);
        // Nothing waits for this call before the session ends, and the name must still be saved.
        Profile().UpdateDisplayName("Last Words");
    }));
    OnlineGame game(Transport::Embedded, {.dataFolder = data.Get()});
    EXPECT_FALSE(AutoLogin(game).IsNew);
    EXPECT_EQ(Profile().DisplayName(), "Last Words");

    // Content that is cut short, holds a plain ID or names an unknown type is treated as if no
    // credential were saved, and not as an error of its own.
    for (const char* damaged : {"", "{\"Type\": 2", R"({"Type": 2, "CustomID": "in the clear"})", R"({"Type": 77})"}) {
        DeviceStorage::WriteText(Credential::CredentialKey, damaged);
        EXPECT_EQ(AutoLogin(game).Error->Message, "Credential Not Found") << damaged;
    }
}

TEST(SavedCredential, TroubleWithItsFileStopsNeitherLoginNorLogout) {
    OnlineGame game;
    // A folder takes the place of the credential file, and having something inside it keeps it
    // from being removed as a file would be.
    std::filesystem::create_directories(Device::DataFolder() / Credential::CredentialKey / "in the way");
    EXPECT_TRUE(DeviceLogin(game).IsSuccess);

    bool raised = false;
    Auth().OnLogoutEvent.Add(Untied([&] { raised = true; }));
    // Logout reports the failure, yet the event is raised and the player is logged out all the
    // same.
    EXPECT_FALSE(game.Await<BaseAuthResult>([](auto done) { Auth().Logout(done); }).IsSuccess);
    EXPECT_TRUE(raised);
    EXPECT_FALSE(Auth().IsLoggedIn());
}

TEST(SharedServer, ThatIsDownFailsALoginAndThenGivesTheSameAccount) {
    OnlineGame game(Transport::Http);
    const std::string player = DeviceLogin(game).ProfileID;
    Auth().Logout();
    game.shared->GoDown();
    EXPECT_EQ(DeviceLogin(game).Error->FabCode, ServiceCode::ConnectionError);
    game.shared->ComeBack();
    // The account is found by the device, so neither the logout nor the failed attempt leads to a
    // second one.
    EXPECT_EQ(DeviceLogin(game).ProfileID, player);
}

}  // namespace
}  // namespace vq
