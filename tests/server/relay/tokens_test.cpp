/*
 * Checks the life of a realtime pass from issue to redemption, against a cloud whose clock the
 * test moves. `issue` goes through the public call as the player would, while `redeem` asks the
 * cloud's pass store directly, as a relay does.
 */
#include "protocol/accounts/account.h"
#include "protocol/realtime/token.h"
#include "server/cloud/accounts/realtime_tokens.h"
#include "support/test_cloud.h"

namespace vq {
namespace {

TEST(RealtimeTokens, APassAdmitsItsOwnerOnceWithinAMinute) {
    TestCloud cloud;
    const TestPlayer player = cloud.NewPlayer(), other = cloud.NewPlayer();
    const auto issue = [&] {
        return player.Call(ServiceCalls::GetRealtimeToken, GetRealtimeTokenRequest{"vosqueth"})->Token;
    };
    const auto redeem = [&](const TestPlayer& as, const std::string& token, std::string_view app = "vosqueth") {
        return cloud.service.GetFeatures().Get<server::RealtimePasses>().Redeem(as.id, app, token, cloud.clock.Now());
    };

    const std::string pass = issue();
    // Even a failed attempt by someone else uses the pass up, so the owner is refused on the next
    // line. That is why the later cases start with a pass of their own.
    EXPECT_FALSE(redeem(other, pass)) << "another player's pass";
    EXPECT_FALSE(redeem(player, pass)) << "a pass that was tried is spent";
    const std::string second = issue();
    EXPECT_FALSE(redeem(player, second, "another game"));
    const std::string third = issue();
    const std::string fourth = issue();
    EXPECT_FALSE(redeem(player, third)) << "a new pass spends the one before";
    EXPECT_TRUE(redeem(player, fourth));
    EXPECT_FALSE(redeem(player, fourth));
    const std::string late = issue();
    // One second beyond the minute; the pass was never tried, so only its age can refuse it.
    cloud.clock.Advance(std::chrono::seconds(61));
    EXPECT_FALSE(redeem(player, late)) << "a pass lasts a minute";
    const std::string orphan = issue();
    EXPECT_TRUE(player.Call(ServerFunctions::DeleteMasterPlayerAccountMethod));
    EXPECT_FALSE(redeem(player, orphan)) << "a deleted account's pass";
    EXPECT_FALSE(cloud.Stranger().Call(ServiceCalls::GetRealtimeToken, GetRealtimeTokenRequest{"vosqueth"}))
        << "only a signed-in player gets one";
}

}  // namespace
}  // namespace vq
