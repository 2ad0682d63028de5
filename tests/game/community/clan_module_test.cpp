/*
 * Follows one player through creating a clan, answering join requests, disbanding, accepting an
 * invitation and being kicked. At each stage it compares the clan module's cached clan and role
 * with the expected ones, and at some also the profile module's. A Listener records the module's
 * events and the caller's callback in one list, so their relative order can be checked. The stages
 * build on each other: Bravo joins the first clan, then founds the second after the first is
 * disbanded.
 */
#include "game/accounts/profile/quob_profile_module.h"
#include "game/community/clans/quob_clan_module.h"
#include "support/online_game.h"

namespace vq {
namespace {

using Texts = std::vector<std::string>;
using namespace ServerFunctions;

/// Writes down each of the module's events as it comes.
struct Listener : Tracked {
    // Holds events and "done" entries in order of arrival. The test clears it before a stage so
    // that only that stage's entries are compared.
    Texts heard;

    explicit Listener(IClan& clan) {
        clan.OnCreateClan.Add(this, [this](const QuobCreateClanResult&) { heard.push_back("created"); });
        clan.OnJoinClan.Add(this, [this](const QuobJoinToClanResult&) { heard.push_back("joined"); });
        clan.OnLeaveClan.Add(this, [this] { heard.push_back("left"); });
        clan.OnDisbandClan.Add(this, [this] { heard.push_back("disbanded"); });
        clan.OnProfileAccepted.Add(this,
                                   [this](const QuobAcceptDeclineClanRequestResult&) { heard.push_back("accepted"); });
        clan.OnProfileDeclined.Add(this, [this](const QuobAcceptDeclineClanRequestResult& result) {
            // Tells the two forms of the result apart: accepting a request returns the profile,
            // while the test expects a decline to come without one.
            heard.push_back(result.ProfileEntity ? "declined with a profile" : "declined");
        });
        clan.OnDeclineInvation.Add(this,
                                   [this](const QuobDeclineInviteResult&) { heard.push_back("invitation declined"); });
        clan.OnProfileAcceptInvation.Add(
            this, [this](const QuobJoinToClanResult&) { heard.push_back("invitation accepted"); });
    }
    /// A callback that notes that it was called, after whatever events came first.
    template <class Result>
    Done<Result> Noting(std::function<void(const Result&)> done) {
        // Writes "done" before passing the result on, so the entry is already in the list when the
        // awaiting test continues. The inner callback is captured by copy, as it runs after this
        // function has returned.
        return {this, [this, done](const Result& result) {
                    heard.push_back("done");
                    done(result);
                }};
    }
};

TEST(ClanModule, MembershipChangesKeepTheCacheAndRaiseTheirEventsInOrder) {
    SignedInGame game;
    IClan& clan = QuobModule::Get<IClan>();
    const QuobProfileModule& profile = QuobModule::Get<QuobProfileModule>();
    Listener listener(clan);
    const TestPlayer bravo = game.NewPlayer(), cole = game.NewPlayer();

    const auto created = game.Await<QuobCreateClanResult>([&](auto done) {
        clan.CreateClan({.DisplayName = "Skyriders", .Visibility = ClanVisibility::BY_REQUEST},
                        listener.Noting<QuobCreateClanResult>(done));
    });
    ASSERT_TRUE(created.IsSuccess);
    EXPECT_EQ(listener.heard, (Texts{"done", "created"})) << "here alone the caller hears first";
    // Both modules keep their own view of the membership, and creating a clan must update the two
    // together.
    EXPECT_TRUE(clan.ExistInClan() && profile.ExistInClan());
    EXPECT_EQ(clan.CurrentRoleID(), "admins");
    EXPECT_EQ(clan.CurrentClanID(), created.ClanID);
    EXPECT_EQ(profile.ClanID(), created.ClanID);
    ASSERT_TRUE(clan.CurrentClanEntity());
    EXPECT_EQ(clan.CurrentClanEntity()->DisplayName, "Skyriders");

    // The clan was created as BY_REQUEST, so these two calls leave requests waiting instead of
    // adding members, and the badge counts 2.
    for (const TestPlayer* asker : {&bravo, &cole})
        ASSERT_TRUE(asker->Call(SendClanJoinRequestMethod, FunctionClanRequest{.ClanID = created.ClanID}));
    const auto badge = game.Await<QuobGetClanBadgeResult>([&](auto done) { clan.GetClanBadge(done); });
    EXPECT_EQ(badge.RequestsCount, 2);
    listener.heard.clear();
    const auto accepted = game.Await<QuobAcceptDeclineClanRequestResult>([&](auto done) {
        clan.AcceptProfileJoinRequest(bravo.id, listener.Noting<QuobAcceptDeclineClanRequestResult>(done));
    });
    ASSERT_TRUE(accepted.ProfileEntity);
    EXPECT_EQ(accepted.ProfileEntity->ProfileID, bravo.id);
    game.Await<QuobAcceptDeclineClanRequestResult>([&](auto done) {
        clan.DeclineProfileJoinRequest(cole.id, listener.Noting<QuobAcceptDeclineClanRequestResult>(done));
    });
    // In contrast to creation, the events come before the caller's callback here.
    EXPECT_EQ(listener.heard, (Texts{"accepted", "done", "declined", "done"}));

    const auto members = game.Await<QuobGetClanMembersResult>(
        [&](auto done) { clan.GetClanMemberships(created.ClanID, QuobProfileConstraints::Default(), done); });
    // The members are the founder and Bravo, as Cole was declined. The size is asserted before the
    // first member is read.
    ASSERT_EQ(members.Members.size(), 2u);
    EXPECT_EQ(members.Members[0].RoleID, "admins") << "by rank";
    // Bravo joined as an ordinary member, so the player is the only admin. The refused change must
    // also leave the cached role alone.
    const auto changed =
        game.Await<QuobChangeRoleResult>([&](auto done) { clan.ChangeMemberRole(game.Self().id, "members", done); });
    EXPECT_FALSE(changed.IsSuccess) << "the last owner keeps the role";
    EXPECT_EQ(clan.CurrentRoleID(), "admins");

    listener.heard.clear();
    // The player is already in this clan, so joining fails. The plain callback is passed without
    // Noting, which means that any entry in the list would be an event.
    const auto refused = game.Await<QuobJoinToClanResult>([&](auto done) { clan.JoinToClan(created.ClanID, done); });
    EXPECT_FALSE(refused.IsSuccess);
    EXPECT_TRUE(listener.heard.empty()) << "a refusal raises nothing";
    EXPECT_EQ(clan.CurrentClanID(), created.ClanID);

    game.Await<QuobBaseResult>([&](auto done) { clan.DisbandClan(listener.Noting<QuobBaseResult>(done)); });
    // Disbanding also counts as leaving for the player, so both events are raised, "left" first.
    EXPECT_EQ(listener.heard, (Texts{"left", "disbanded", "done"}));
    EXPECT_FALSE(clan.ExistInClan() || profile.ExistInClan());
    EXPECT_TRUE(clan.CurrentRoleID().empty() && !clan.CurrentClanEntity());

    // An invitation from Bravo's clan, accepted.
    const std::string other = bravo.Call(CreateClanMethod, FunctionCreateClanRequest{.DisplayName = "Bravos"})->ClanID;
    ASSERT_TRUE(bravo.Call(InviteToClanMethod, FunctionIDRequest{.ID = game.Self().id}));
    const auto invitations = game.Await<QuobGetProfileInvationsResult>(
        [&](auto done) { clan.GetProfileInvitations(QuobClanConstraints::Default(), done); });
    // The invitation is fetched through the module before it is accepted, and must be the only
    // one.
    ASSERT_EQ(invitations.Invites.size(), 1u);
    listener.heard.clear();
    const auto joined = game.Await<QuobJoinToClanResult>(
        [&](auto done) { clan.AcceptInvite(other, listener.Noting<QuobJoinToClanResult>(done)); });
    EXPECT_EQ(joined.ClanID, other);
    // Accepting raises two events, the one for the invitation and then the general one for
    // joining, both before the callback.
    EXPECT_EQ(listener.heard, (Texts{"invitation accepted", "joined", "done"}));
    EXPECT_EQ(clan.CurrentRoleID(), "members");

    // Being kicked shows at the next login, which clears the cache.
    ASSERT_TRUE(bravo.Call(KickClanMemberMethod, FunctionKickClanMemberRequest{{}, game.Self().id, other}));
    // The kick went from Bravo straight to the service, so until the next login the module still
    // holds the old clan's id.
    EXPECT_EQ(clan.CurrentClanID(), other);
    game.SignIn();
    EXPECT_FALSE(clan.ExistInClan());
}

}  // namespace
}  // namespace vq
