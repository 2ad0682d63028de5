/*
 * Calls the profile module of a signed-in player and checks the order of callbacks and events,
 * what the caches take in, when online reports go out and what the economy hears of rewards and
 * purchases. Answers come in while the game settles, so a check of their effects follows Settle or
 * Await. Note's handlers append to one shared string, which TakeOrder empties, so each comparison
 * covers just the calls since the one before.
 */
#include "game/accounts/auth/quob_auth_module.h"
#include "game/accounts/profile/quob_profile_module.h"
#include "game/economy/currency/quob_currency_module.h"
#include "game/economy/inventory/quob_inventory_module.h"
#include "support/online_game.h"

namespace vq {
namespace {

class ProfileModule : public testing::Test {
protected:
    /// A callback or a handler that writes down that it ran.
    auto Note(const char* what) {
        // Only the pointer is copied, so pass a literal, which outlives the handler.
        return Untied([=, this] { order += what; });
    }
    std::string TakeOrder() {
        game.Settle();
        return std::exchange(order, "");
    }

    SignedInGame game;
    IProfile& profile = QuobModule::Get<IProfile>();
    std::string order;
};

TEST_F(ProfileModule, EachChangeHasItsOrderOfCallbackAndEvent) {
    profile.OnDisplayNameUpdated.Add(Note("event "));
    profile.OnAvatarUpdated.Add(Note("event "));
    profile.OnAcountInfoGetted.Add(Note("event "));
    profile.OnPlayerExperienceUpdated.Add(Note("event "));
    QuobModule::Get<IAuth>().OnLogoutEvent.Add(Note("logout "));

    // For these three updates the callback runs before the event.
    profile.UpdateDisplayName("Star Swift", Note("done "));
    profile.UpdateAvatarID("moon", Note("done "));
    profile.UpdateAvatarUrl("https://example.org/me.png", Note("done "));
    EXPECT_EQ(TakeOrder(), "done event done event done event ");

    // A refused change still calls back, but raises no event and leaves the old values in place.
    // The experience is refused here only until the player becomes an operator below.
    profile.UpdateDisplayName("Damn Swift", Note("refused "));
    profile.UpdateAvatarID("crown", Note("refused "));
    profile.AddExpirienceToProfile(100, Note("refused "));
    EXPECT_EQ(TakeOrder(), "refused refused refused ");
    EXPECT_EQ(profile.DisplayName() + " " + profile.Avatar()->AvatarID + " " + profile.Avatar()->AvatarURL,
              "Star Swift moon https://example.org/me.png");

    game.BecomeOperator();
    // These two calls go the other way round: the event comes first, then the callback.
    profile.GetAccountInfo(Note("done "));
    profile.AddExpirienceToProfile(100, Note("done "));
    EXPECT_EQ(TakeOrder(), "event done event done ");
    EXPECT_EQ(profile.CachedLevelInfo().CurrentLevel, 2);

    // Deleting the account also logs the player out, after the callback. The cached level then
    // reads 0, not the 1 of a new player.
    profile.DeleteMasterPlayerAccount(Note("done "));
    EXPECT_EQ(TakeOrder(), "done logout ");
    EXPECT_EQ(profile.CachedLevelInfo().CurrentLevel, 0);
}

TEST_F(ProfileModule, OnlyReadsOfTheSignedInPlayerReachTheCache) {
    // Bob gets another pet and another level than the signed-in player, so a value that lands in
    // the wrong cache can be told apart.
    const TestPlayer bob = game.NewOperator();
    ASSERT_TRUE(bob.Call(ServerFunctions::SetProfilesDataMethod, FunctionKeyPairRequest{{}, "pet", "bee"}));
    ASSERT_TRUE(bob.Call(ServerFunctions::AddExperienceToPlayerMethod, FunctionAddExpRequest{{}, 100}));

    ASSERT_TRUE(game.Await([&](auto done) { profile.SaveProfileData({{"pet", "owl"}, {"ts", "1"}}, done); }).IsSuccess);
    const auto bobs =
        game.Await<QuobGetProfileDataResult>([&](auto done) { profile.GetProfileDataByPlayerID(bob.id, "pet", done); });
    EXPECT_EQ(bobs.Data.ValueOr("pet", {}).Value, "bee");
    // Neither the player's own save nor the read of Bob's value puts the key into the cache;
    // GetProfileData does so below.
    EXPECT_FALSE(profile.CachedProfileData().Contains("pet"));

    const auto detail = game.Await<QuobGetProfileResult>([&](auto done) {
        profile.GetProfileDetail({{bob.id}, QuobProfileConstraints::Default()}, done);
    });
    // The default constraints bring the level along but leave out the profile data.
    EXPECT_EQ(detail.Level->Level, 2);
    EXPECT_FALSE(detail.ProfileData);
    EXPECT_EQ(game.Await<QuobLevelDataResult>([&](auto done) { profile.GetProfileLevelDetail(bob.id, done); })
                  .LevelInfo.CurrentLevel,
              2);
    // Bob's level 2 has passed through two calls by now, and the player's own level is still 1.
    EXPECT_EQ(profile.CachedLevelInfo().CurrentLevel, 1);

    // Two reads are under way at once, and neither answer may drop the key that the other brought.
    profile.GetProfileData("pet");
    profile.GetProfileData("ts");
    game.Settle();
    EXPECT_TRUE(profile.CachedProfileData().Contains("pet") && profile.CachedProfileData().Contains("ts"));

    // The logout empties the cache while this read is under way. Its answer belongs to the ended
    // login and must not fill the cache again.
    profile.GetProfileData("pet");
    QuobModule::Get<IAuth>().Logout();
    game.Settle();
    EXPECT_TRUE(profile.CachedProfileData().empty()) << "the answer came after the logout";
}

TEST_F(ProfileModule, ReportsThatThePlayerIsOnlineAsConfigured) {
    // Each report is noticed twice: when it is sent, and when it is answered.
    int notices = 0;
    CloudClient::called.Add(
        Untied([&](Endpoint call) { notices += call.name == ServerFunctions::UpdateProfileOnlineStateMethod.name; }));
    // Settling first lets each report that was sent get its answer, so that the notices come in
    // pairs and halving them is exact.
    const auto takeReports = [&] { return game.Settle(), std::exchange(notices, 0) / 2; };

    // Reports at 0, 10 and 20 seconds make three within 21. A loop left over from the fixture's
    // login would add its own.
    game.SignIn();
    game.Play(21);
    EXPECT_EQ(takeReports(), 3) << "one at the login and one every ten seconds; the first login's loop has ended";

    auto& settings = QuobScriptable::Get<ProfileConfigData>();
    settings.OnlineUpdateBehavior = OnlineStatusBehavior::WHEN_SPECIFIC_CALLS;
    // The report's own method is in the list on purpose of the check: a report must not set off
    // another. Of the calls below, the avatar table and the account info give one each, the level
    // table is not listed, and 11 seconds show that the timer is off.
    settings.TriggerMethods = {"GetProfileAvatarTable", "UpdateProfileOnlineState", "GetAccountInfo"};
    game.SignIn();
    EXPECT_EQ(takeReports(), 1);
    profile.GetProfileAvatarTable({});
    profile.GetAccountInfo();
    profile.GetLevelTable({});
    game.Play(11);
    EXPECT_EQ(takeReports(), 2);

    QuobModule::Get<IAuth>().Logout();
    profile.GetProfileAvatarTable({});
    game.Play(11);
    // Read without halving, so that even a report that was sent and not answered would show.
    EXPECT_EQ(notices, 0);
}

// The economy lies above the accounts, and hears of these only through what it registers.
TEST_F(ProfileModule, ALevelsRewardAndABoughtAvatarReachTheEconomysCaches) {
    game.BecomeOperator();
    const auto gold = [] { return QuobModule::Get<ICurrency>().GetFromCache("GD").Value; };
    const auto apples = [] {
        int count = 0;
        // Apples may lie in several stacks, and an item without a count stands for one.
        for (const auto& [id, item] : QuobModule::Get<IQuobInventory>().InventoryCache())
            if (item->ItemID == "treat_apple") count += item->Count.value_or(1);
        return count;
    };
    // The player may own some already, so only the differences are compared.
    const int goldBefore = gold();
    const auto applesBefore = apples();

    // Levels 2 and 3, whose rewards are 100 and 150 GD and an apple.
    EXPECT_TRUE(
        game.Await<QuobLevelDataResult>([&](auto done) { profile.AddExpirienceToProfile(250, done); }).IsNewLevel);
    game.Settle();
    // These 250 are the two rewards, 100 + 150; that the experience added is also 250 has no
    // bearing on them.
    EXPECT_EQ(gold(), goldBefore + 250);
    EXPECT_EQ(apples(), applesBefore + 1);

    EXPECT_TRUE(
        game.Await<QuobPurchaseAvatarResult>([&](auto done) { profile.PurchaseAvatar("butterfly", done); }).IsSuccess);
    game.Settle();
    // The butterfly costs 150, which leaves 100 of the reward.
    EXPECT_EQ(gold(), goldBefore + 250 - 150);
}

}  // namespace
}  // namespace vq
