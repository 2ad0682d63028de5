/*
 * Checks what players can see and change on profiles: names, experience and levels, avatars, saved
 * data and online state. The fixture sets two ordinary players beside an operator, and Ann is
 * mostly the one acted upon. Experience is given through the operator, since a player asking for
 * it is refused. A small level table replaces the usual one, so that rewards can be added up by
 * hand.
 */
#include "protocol/accounts/account.h"
#include "protocol/accounts/avatars.h"
#include "protocol/accounts/bans.h"
#include "protocol/accounts/levels.h"
#include "protocol/accounts/profile_data.h"
#include "protocol/accounts/profile_entity.h"
#include "support/test_cloud.h"

namespace vq::server {
namespace {

using namespace ServerFunctions;
using namespace std::chrono_literals;

/// Level 3 gives the experience for level 4, and that the crown.
void UseSmallLevelTable(Features& features) {
    const auto coins = [](uint32_t amount) { return RewardObject{.BundledVirtualCurrencies = {{"GD", amount}}}; };
    // Levels begin at 0, 10, 20 and 30 experience. The reward for the third carries 10 experience
    // besides its coins, just enough to go from 20 to 30, so one gain can set off two levels.
    ProfileLevelTable table;
    table.AddLevelDetail({0});
    table.AddLevelDetail({10, coins(1)});
    table.AddLevelDetail({20, coins(10).MergeReward(RewardObject{.AddExpirience = true, .ExpirienceValue = 10})});
    table.AddLevelDetail({30, coins(100)});
    // The order of the events matters: the first grants the crown and the second puts it on, and
    // wearing an avatar the player does not have is refused. RequestRaw is JSON inside a JSON
    // string, hence the escaped quotes.
    table.LevelEvents[3].AddEvent({ProfileEventType::GRANT_AVATAR, R"({"AvatarID": "crown"})"});
    table.LevelEvents[3].AddEvent(
        {ProfileEventType::EXECUTE_FUNCTION,
         R"({"FunctionName": "UpdateProfileAvatarID", "RequestRaw": "{\"ID\": \"crown\"}"})"});
    features.Provide(table);
}

class Profile : public testing::Test {
protected:
    // The profile must have a "GD" entry, as the result of the search is used unchecked.
    int Coins() { return ann.Call(GetProfileCurrencyMethod)->Currencies.Find("GD")->Value; }
    Outcome<FunctionAddExpirienceResult> Earn(int experience) {
        return warden.Call(AddExperienceToPlayerMethod, FunctionAddExpRequest{{ann.id}, experience});
    }
    // Each viewer asks for the full detail, so differences between answers come from who is asking
    // and not from what was asked.
    ProfileEntity SeenBy(const TestPlayer& viewer) {
        return *viewer.Call(GetProfileDetailMethod,
                            FunctionGetProfileDetailRequest{{ann.id}, "", QuobProfileConstraints::Full()});
    }

    // The cloud has to be declared before the players, who are made from it.
    TestCloud cloud{UseSmallLevelTable};
    TestPlayer ann = cloud.NewPlayer();
    TestPlayer bob = cloud.NewPlayer();
    TestPlayer warden = cloud.NewOperator();
};

TEST_F(Profile, NothingIsHandedOutToAPlayerWhoAsks) {
    EXPECT_EQ(ann.Call(AddExperienceToPlayerMethod, FunctionAddExpRequest{{}, 10}).Code(), ServiceCode::NotAuthorized);
    EXPECT_EQ(ann.Call(GrantProfileAvatarMethod, FunctionIDRequest{{}, "crown"}).Code(), ServiceCode::NotAuthorized);
    for (const Endpoint function :
         std::initializer_list<Endpoint>{BanProfileMethod, RevokeBanProfileMethod, RevokeAllBansProfileMethod})
        EXPECT_EQ(ann.CallWith(function, Json::Map{{"ProfileID", ann.id}}).Code(), ServiceCode::NotAuthorized)
            << function.name;
    EXPECT_EQ(ann.Call(GetProfileBansMethod, FunctionBaseRequest{bob.id}).Code(), ServiceCode::NotAuthorized);
}

TEST_F(Profile, OnlyATakenNameIsNotAvailable) {
    const auto rename = [](const TestPlayer& player, std::string name, bool screened = true) {
        return player.Call(UpdateProfileDisplayNameMethod, FunctionUpdateDisplayNameRequest{{}, name, screened}).Code();
    };
    EXPECT_EQ(rename(ann, "Cinnamon Twist Crystalstream1234"), ServiceCode::None);
    EXPECT_EQ(rename(ann, "Star"), ServiceCode::None);
    // Changing only the case of one's own name is allowed, while the same name in any case is
    // refused to Bob on the next line.
    EXPECT_EQ(rename(ann, "STAR"), ServiceCode::None);
    EXPECT_EQ(rename(bob, "star"), ServiceCode::NameNotAvailable);
    // In order: too short, too long, a space at the end, a line break, markup and a rude word. The
    // error must be InvalidDisplayName, so that a bad name is not reported as a taken one.
    for (const std::string& name : {std::string("ab"), std::string(41, 'x'), std::string("Star "), std::string("a\nb"),
                                    std::string("<b>Bob"), std::string("Damn Bob")})
        EXPECT_EQ(rename(bob, name), ServiceCode::InvalidDisplayName) << name;
    // With screening off the rude word passes.
    EXPECT_EQ(rename(bob, "Damn Bob", false), ServiceCode::None);
    EXPECT_EQ(bob.Call(GetProfileDetailByDisplayNameMethod, FunctionGetProfileDetailRequest{{}, "Star"})->ProfileID,
              ann.id);
}

TEST_F(Profile, ALookAlikeOfATakenNameIsTaken) {
    const auto rename = [](const TestPlayer& player, std::string name) {
        return player.Call(UpdateProfileDisplayNameMethod, FunctionUpdateDisplayNameRequest{{}, name, true}).Code();
    };
    ASSERT_EQ(rename(ann, "Star Rider"), ServiceCode::None);
    // These names differ from "Star Rider" in their bytes but look the same or nearly so. They
    // must be refused as taken and not as malformed, which means that names are compared by their
    // look.
    const struct {
        const char* kind;
        const char* name;
    } lookAlikes[] = {
        {"a zero-width space", "Star\u200B Rider"},     {"a Cyrillic letter", "St\u0430r Rider"},
        {"a non-breaking space", "Star\u00A0Rider"},    {"a direction override", "\u202EStar Rider"},
        {"full-width letters", "\uFF33\uFF54ar Rider"}, {"another case", "STAR rider"},
        {"a Cyrillic ge for an r", "Sta\u0433 Rider"},
    };
    for (const auto& [kind, name] : lookAlikes) EXPECT_EQ(rename(bob, name), ServiceCode::NameNotAvailable) << kind;

    // The name is accepted without its invisible characters, so it can be found by what is
    // visible.
    EXPECT_EQ(rename(bob, "Moon\u200BBeam\u202C"), ServiceCode::None);
    EXPECT_EQ(bob.Call(GetProfileDetailByDisplayNameMethod, FunctionGetProfileDetailRequest{{}, "MoonBeam"})->ProfileID,
              bob.id)
        << "the invisible characters are not kept";
    // Three characters would be enough by length, but none remain once the invisible ones are
    // removed.
    EXPECT_EQ(rename(bob, "\u200B\u200B\u200B"), ServiceCode::InvalidDisplayName) << "nothing is left to show";
}

TEST(ProfileNames, ANameKeptBeforeItsShapeWasTakesItWhenTheServiceStarts) {
    const TemporaryFolder data;
    const auto rename = [](const TestPlayer& player, std::string name) {
        return player.Call(UpdateProfileDisplayNameMethod, FunctionUpdateDisplayNameRequest{{}, name, true}).Code();
    };
    {
        // The inner scope closes this service before another one opens the same folder.
        server::CloudService service({.dataFolder = data.Get()});
        ASSERT_EQ(rename(NewPlayer(service), "Alice"), ServiceCode::None);
        ASSERT_EQ(rename(NewPlayer(service), "AIan"), ServiceCode::None);
        // Clearing the column brings the rows into the state of names saved without a shape; the
        // next start has to fill it in.
        service.Administer([](server::Call& call) { call.db.Execute("UPDATE profiles SET display_shape = NULL"); });
    }
    server::CloudService service({.dataFolder = data.Get()});
    const TestPlayer bob = NewPlayer(service);
    // The second letter is a capital i where the kept name has a small L. The other pair is the
    // reverse, so the match has to work both ways.
    EXPECT_EQ(rename(bob, "AIice"), ServiceCode::NameNotAvailable);
    EXPECT_EQ(rename(bob, "Alan"), ServiceCode::NameNotAvailable);
}

TEST_F(Profile, EachLevelIsPaidOnce) {
    const int atFirst = Coins();
    // Nine is one short of the second level, and a negative amount is refused outright.
    EXPECT_FALSE(Earn(9)->NewLevelReached);
    EXPECT_FALSE(Earn(-5));

    // 9 + 11 = 20 reaches level 3, whose reward adds 10 and so reaches level 4. The coins of all
    // three steps come together: 1 + 10 + 100 = 111.
    const auto leap = Earn(11);
    EXPECT_EQ(leap->CurrentLevel, 4);
    EXPECT_TRUE(leap->NewLevelReached && leap->ReachMaxLevel());
    EXPECT_EQ(leap->NewLevelReward->GrantedCurrencies, (Amounts{{"GD", 111}}));
    EXPECT_EQ(SeenBy(bob).Avatar->AvatarID, "crown");

    // Experience stops at the largest 32-bit value instead of wrapping round. Beyond the top level
    // nothing more is paid, so the coins stay at the 111 already earned.
    Earn(INT32_MAX);
    const auto beyond = Earn(INT32_MAX);
    EXPECT_EQ(beyond->CurrentExp, INT32_MAX);
    EXPECT_FALSE(beyond->NewLevelReached || beyond->NewLevelReward);
    EXPECT_EQ(Coins(), atFirst + 111);
}

TEST_F(Profile, AvatarsAreFreeBoughtOrEarned) {
    // Rule gives the game rule that was broken and is empty when the call succeeds.
    const auto act = [&](const auto& function, const char* avatar) {
        return ann.Call(function, FunctionIDRequest{{}, avatar}).Rule();
    };
    const int atFirst = Coins();
    // The dump is taken before the row of refusals, the file address for an image among them, and
    // must be the same after it.
    const std::string before = cloud.Dump();
    EXPECT_EQ(act(UpdateProfileAvatarIDMethod, "nothing"), ErrorCode::AVATAR_NOT_FOUND);
    EXPECT_EQ(act(UpdateProfileAvatarIDMethod, "flame"), ErrorCode::AVATAR_NOT_AVAILABLE);
    EXPECT_EQ(act(UpdateProfileAvatarIDMethod, "comet"), ErrorCode::AVATAR_NOT_AVAILABLE);
    EXPECT_EQ(act(PurchaseProfileAvatarMethod, "moon"), ErrorCode::AVATAR_HAS_NO_PRICE);
    EXPECT_EQ(act(PurchaseProfileAvatarMethod, "crown"), ErrorCode::AVATAR_NOT_AVAILABLE);
    EXPECT_FALSE(ann.Call(UpdateProfileImageURLMethod, FunctionUpdateURLRequest{{}, "file:///etc/passwd"}));
    EXPECT_EQ(cloud.Dump(), before);

    const auto bought = ann.Call(PurchaseProfileAvatarMethod, FunctionIDRequest{{}, "flame"});
    EXPECT_EQ(act(PurchaseProfileAvatarMethod, "flame"), ErrorCode::ALREADY_PURCHASED);
    EXPECT_EQ(Coins(), atFirst - bought->AvatarPrice.CurrencyValue);
    EXPECT_EQ(act(UpdateProfileAvatarIDMethod, "flame"), std::nullopt);

    // The purse is emptied so that the next purchase can fail only for lack of money. This has to
    // happen before the experience is earned, because new levels pay coins.
    ASSERT_TRUE(ann.Call(SubtractProfileCurrencyMethod, FunctionChangeCurrencyRequest{{}, "GD", Coins()}));
    EXPECT_EQ(act(PurchaseProfileAvatarMethod, "butterfly"), ErrorCode::INSUFFICIENT_FUNDS);
    Earn(20);
    EXPECT_EQ(act(UpdateProfileAvatarIDMethod, "comet"), std::nullopt);
}

TEST_F(Profile, PrivateDataStaysWithItsOwnerAndTheLookWithTheServer) {
    const auto save = [&](TextMap<std::string> data) {
        return bool(ann.Call(SetProfilesMultiplyDataMethod, FunctionDictionaryRequest{{}, data}));
    };
    ASSERT_TRUE(save({{"deviceid", "tablet"}, {"ts", "12"}, {"pet", "owl"}}));
    // Each save pairs a refused key with a permitted change to "pet". The value read further down
    // is still "owl", so one bad key rejects the whole save.
    for (const char* key : {"mat", "mesh", "QuobProfileOffers", ""})
        EXPECT_FALSE(save({{"pet", "bee"}, {key, "x"}})) << key;

    for (const TestPlayer& viewer : {ann, bob, warden}) {
        const auto read = viewer.Call(GetProfilesDataMethod, FunctionKeysRequest{{ann.id}, {"deviceid", "ts", "pet"}});
        // The owner gets all three entries, while others, the operator included, get only "pet".
        // Private keys are left out of the answer without an error.
        EXPECT_EQ(read->Data.size(), viewer.id == ann.id ? 3u : 1u);
        EXPECT_EQ(read->Data.ValueOr("pet", {}).Value, "owl");
        EXPECT_EQ(SeenBy(viewer).ProfileData->Data.Contains("deviceid"), viewer.id == ann.id);
    }
}

TEST_F(Profile, APlayerIsOnlineForAsLongAsTheReportHolds) {
    EXPECT_FALSE(SeenBy(bob).IsOnline());
    cloud.clock.Advance(1h);
    // The report holds for 60,000 milliseconds, so the player is still online 59 seconds later.
    ASSERT_TRUE(ann.Call(UpdateProfileOnlineStateMethod, FunctionUpdateOnlineRequest{{}, 60'000}));
    cloud.clock.Advance(59s);
    EXPECT_TRUE(SeenBy(bob).IsOnline());
    cloud.clock.Advance(31s);
    // The time is counted from the report and not from when it ran out: 59 + 31 = 90 seconds.
    EXPECT_EQ(SeenBy(bob).OnlineStatus->LastSeenOnline(), 90s);
}

}  // namespace
}  // namespace vq::server
