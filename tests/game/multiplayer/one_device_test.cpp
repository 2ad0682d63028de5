/*
 * Tests the claim that ties an account to one device, kept in the player's profile as a device id
 * and a time stamp. The first test stores a claim of a given age, tries to ride online, and checks
 * both the outcome and what the profile holds afterwards. The second rides alone and moves the
 * clock on to see the claim renewed. Both read the profile through one helper, which plays the
 * game until the answer arrives.
 */
#include "game/accounts/profile/quob_profile_module.h"
#include "game/economy/appearance/shopfetcher.h"
#include "game/multiplayer/pn_connect.h"
#include "game/multiplayer/pn_player.h"
#include "support/game.h"
#include "support/process.h"

namespace vq {
namespace {

int64_t UnixSeconds(Date date) {
    return std::chrono::duration_cast<std::chrono::seconds>(date.time_since_epoch()).count();
}

// Turns a request that answers later into a plain return value. The callback writes into locals of
// this function, so the game is played here until it has run. EXPECT is used because ASSERT cannot
// stand in a function that returns a value.
TextMap<std::string> ProfileData(Game& game) {
    TextMap<std::string> read;
    bool done = false;
    const Tracked owner;
    shopfetcher::instance->profilemodule->GetProfileData(
        QuobProfileModule::Keys{"deviceid", "ts"}, Done<QuobGetProfileDataResult>(&owner, [&](const auto& result) {
            for (const auto& [key, record] : result.Data) read[key] = record.Value;
            done = true;
        }));
    EXPECT_TRUE(game.PlayUntil([&] { return done; }));
    return read;
}

TEST(OneDevice, AnotherDeviceKeepsTheAccountForFiveMinutes) {
    // An age of -1 stores no claim. Another device's claim still holds at 300 s and has lapsed at
    // 301 s, while this device's own claim lets it in even when fresh.
    const struct {
        const char* name;
        bool thisDevice;
        int age;  ///< Seconds since the stored claim.
        bool admitted;
    } cases[] = {
        {"nobody holds it", false, -1, true},           {"this device, lately", true, 30, true},
        {"another, a minute ago", false, 60, false},    {"another, exactly five minutes ago", false, 300, false},
        {"another, a second longer", false, 301, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A process of its own keeps what one case leaves in statics, such as
        // PnPlayer::localplayer, from reaching the next.
        EXPECT_TRUE(InOwnProcess([&] {
            Game game({.scene = "winter"});
            game.Play(1);
            const int64_t now = UnixSeconds(game.GetClock().Now());
            if (c.age >= 0) {
                TextMap<std::string> claim;
                claim["deviceid"] = c.thisDevice ? PnConnect::DeviceClaim() : "another device";
                // The age becomes a stamp in the past on the game's clock, not on that of the
                // machine.
                claim["ts"] = std::to_string(now - c.age);
                shopfetcher::instance->profilemodule->SaveProfileData(claim);
                game.Play(0.2f);
            }
            game.Click("Together button");
            game.Play(0.5f);
            game.Click("Ride online");
            const bool joined = game.PlayUntil([] { return PnPlayer::localplayer != nullptr; }, 5);
            EXPECT_EQ(joined, c.admitted);
            EXPECT_EQ(game.Sees("User is already logged in from another device"), !c.admitted);

            const TextMap<std::string> stored = ProfileData(game);
            // Being let in replaces the stored id with this device's, while a refusal must leave
            // the other device's claim untouched.
            EXPECT_EQ(stored.ValueOr("deviceid", ""), c.admitted ? PnConnect::DeviceClaim() : "another device");
            if (c.admitted) {
                // A stamp that is missing or is no number counts as 0 and fails here.
                EXPECT_GE(ParseNumber<int64_t>(stored.ValueOr("ts", "")).value_or(0), now);
            }
        }));
    }
}

TEST(OneDevice, TheClaimIsRenewedEveryFourAndAHalfMinutes) {
    Game game({.scene = "winter"});
    game.Play(1);
    game.Click("Together button");
    game.Play(0.5f);
    game.Click("Ride alone");
    ASSERT_TRUE(game.PlayUntil([] { return PnPlayer::localplayer != nullptr; }));
    const auto stamp = [&] { return ParseNumber<int64_t>(ProfileData(game).ValueOr("ts", "")).value_or(0); };
    EXPECT_EQ(stamp(), 0) << "playing alone claims nothing";
    // 271 s is just past the 270 s of four and a half minutes. Renewing at that pace comes 30 s
    // before a claim would stop holding at 300 s, so the two times must be changed together.
    game.GetClock().Advance(std::chrono::seconds(271));
    game.Play(0.5f);
    EXPECT_NEAR(double(stamp()), double(UnixSeconds(game.GetClock().Now())), 6)
        << "the heartbeat renews it offline too";
}

}  // namespace
}  // namespace vq
