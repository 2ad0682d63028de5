/*
 * Checks the number on the clan badge in its three display modes as the player goes from invited,
 * to member, to officer. Other players set up the invitation and the join request by calling the
 * service directly, while the player accepts through the clan module. The counts of the three
 * badges are then read as one string.
 */
#include "game/community/clans/clan_badge.h"
#include "game/community/clans/quob_clan_module.h"
#include "protocol/community/clans.h"
#include "support/online_game.h"

namespace vq {
namespace {

using namespace ServerFunctions;

TEST(ClanBadge, CountsWhatItsModeSaysAndAsksAgainWhenAnInvitationIsAccepted) {
    SignedInGame game;
    IClan& clan = QuobModule::Get<IClan>();
    const TestPlayer bravo = game.NewPlayer(), cole = game.NewPlayer();
    const auto band = bravo.Call(CreateClanMethod, FunctionCreateClanRequest{.DisplayName = "Bravo's Band",
                                                                             .Description = "By request",
                                                                             .Visibility = ClanVisibility::BY_REQUEST});
    // The clan's id is read through band below, so a failed creation must end the test here.
    ASSERT_TRUE(band);
    ASSERT_TRUE(bravo.Call(InviteToClanMethod, FunctionIDRequest{.ID = game.Self().id}));
    ASSERT_TRUE(cole.Call(SendClanJoinRequestMethod, FunctionClanRequest{.ClanID = band->ClanID}));
    // Reads the number of invitations from the service instead of assuming 1, as the account may
    // hold others besides Bravo's.
    const int held = game.Self().Call(GetClanBadgeMethod)->InvationsCount;
    ASSERT_GE(held, 1);

    game.Add(
        R"([{name: All, from: clans/badge}, {name: Requests, from: clans/badge, ClanBadge: {DisplayMode: REQUESTS}},
                 {name: Invitations, from: clans/badge, ClanBadge: {DisplayMode: INVATIONS}}])");
    // Writes each badge as its count, with " hidden" when its back is off. With one invitation the
    // first check expects "1 0 hidden 1 ", in the order All, Requests, Invitations.
    const auto shown = [&] {
        game.Settle();
        game.Step(2);
        std::string counts;
        for (ClanBadge* badge : FindComponents<ClanBadge>())
            counts += fmt::format("{}{} ", badge->Count->PlainText(), badge->Back->IsActiveSelf() ? "" : " hidden");
        return counts;
    };
    EXPECT_EQ(shown(), fmt::format("{0} 0 hidden {0} ", held)) << "invitations without a clan";

    // Joining takes away the invitations, shown without the badges being switched again. The clan's requests are
    // counted only for a member whose role may answer them.
    ASSERT_TRUE(game.Await<QuobJoinToClanResult>([&](auto done) { clan.AcceptInvite(band->ClanID, done); }).IsSuccess);
    EXPECT_EQ(shown(), "0 hidden 0 hidden 0 hidden ");
    ASSERT_TRUE(bravo.Call(ChangeClanMemberRoleMethod,
                           FunctionChangeRoleRequest{{}, band->ClanID, game.Self().id, "officers"}));
    // Bravo changed the role by his own call to the service, so the badges are switched off and on
    // to make them count again.
    for (ClanBadge* badge : FindComponents<ClanBadge>()) {
        badge->Object().SetActive(false);
        badge->Object().SetActive(true);
    }
    // Cole's join request is still waiting and an officer may answer it, which gives 1 for All and
    // Requests. No invitations are left.
    EXPECT_EQ(shown(), "1 1 0 hidden ") << "an officer's";
}

}  // namespace
}  // namespace vq
