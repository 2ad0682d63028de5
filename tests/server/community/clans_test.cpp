/*
 * Tests the clan functions of the server: rights and ranks, the member limit, shared items and
 * money, tasks, names, the clan chat, disbanding, the demo data and what survives a kill. Clanner
 * shortens a player's clan calls to an optional error code, and ClanWorld sets up one clan with a
 * player of each standing, so a test can be written as a table of attempts and expected refusals.
 * AllAtOnce runs the same call for many players in parallel to provoke races. Most tests use a
 * TestCloud with a clock moved by hand; the last one starts real server processes on one data
 * folder, stops them with SIGKILL and compares the items found afterwards with the moves that were
 * acknowledged.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <csignal>
#include <semaphore>
#include <thread>

#include "protocol/community/chat.h"
#include "protocol/community/clans.h"
#include "protocol/community/leaderboards.h"
#include "protocol/community/notifications.h"
#include "server/cloud/accounts/tickets.h"
#include "server/cloud/community/demo.h"
#include "server/cloud/features.h"
#include "support/one_clan_task.h"
#include "support/server_process.h"
#include "support/test_cloud.h"

namespace vq {
namespace {

using namespace ServerFunctions;
using Rule = std::optional<ErrorCode>;

// Stands for a clan that does not exist: calls that name it are expected to give CLAN_NOT_FOUND.
constexpr std::string_view kNoSuchClan = "0123456789abcdef";

/// What a player does to clans, in a word each.
struct Clanner {
    // Only a reference, so the player has to outlive the Clanner. A change to the player, such as
    // a new ticket, is seen here at once.
    const TestPlayer& player;

    // Returns the whole outcome, for tests that expect a refusal or look at the clan that was
    // made.
    Outcome<FunctionCreateClanResult> Create(std::string name, ClanVisibility visibility = ClanVisibility::OPEN) const {
        return player.Call(CreateClanMethod, FunctionCreateClanRequest{.DisplayName = std::move(name),
                                                                       .Description = "Riders together",
                                                                       .Visibility = visibility});
    }
    // Reads the ID straight from the outcome, so it is only for clans whose creation must succeed.
    std::string MakeClan(std::string name, ClanVisibility visibility = ClanVisibility::OPEN) const {
        return Create(std::move(name), visibility)->ClanID;
    }
    // Like the other methods that return a Rule, this gives an empty one when the server did what
    // was asked and the error code when it refused. An EXPECT_FALSE around such a call therefore
    // expects success.
    Rule Join(const std::string& clan) const {
        return player.Call(JoinToClanMethod, FunctionClanRequest{.ClanID = clan}).Rule();
    }
    // The way into a clan that is not open: it leaves a request that someone in the clan has to
    // accept.
    Rule Ask(const std::string& clan) const {
        return player.Call(SendClanJoinRequestMethod, FunctionClanRequest{.ClanID = clan}).Rule();
    }
    // Takes no clan, because the server invites to the clan that the caller belongs to.
    Rule Invite(const std::string& profile) const {
        return player.Call(InviteToClanMethod, FunctionIDRequest{.ID = profile}).Rule();
    }
    Rule AcceptInvitation(const std::string& clan) const {
        return player.Call(AcceptClanInvationMethod, FunctionClanRequest{.ClanID = clan}).Rule();
    }
    // The request lists the profile before the clan, the other way round from the parameters. Both
    // are strings, so a swap would compile and fail only at run time.
    Rule Accept(const std::string& clan, const std::string& profile) const {
        return player.Call(AcceptClanJoinRequestMethod, FunctionAcceptJoinRequest{{}, profile, clan}).Rule();
    }
    Rule Leave(const std::string& clan) const {
        return player.Call(LeaveClanMethod, FunctionClanRequest{.ClanID = clan}).Rule();
    }
    Rule Kick(const std::string& clan, const std::string& profile) const {
        return player.Call(KickClanMemberMethod, FunctionKickClanMemberRequest{{}, profile, clan}).Rule();
    }
    // Here the request wants the clan first and then the profile, unlike those for kicking and
    // accepting.
    Rule SetRole(const std::string& clan, const std::string& profile, const std::string& role) const {
        return player.Call(ChangeClanMemberRoleMethod, FunctionChangeRoleRequest{{}, clan, profile, role}).Rule();
    }
    FunctionGetClanBadgeResult Badge() const { return *player.Call(GetClanBadgeMethod); }
    // Gives each member's role by profile ID, so a test can look up one player or count the
    // members by the map's size.
    std::map<std::string, std::string> Members(const std::string& clan) const {
        std::map<std::string, std::string> roles;
        const auto members = player.Call(GetClanMembersMethod, FunctionGetClanProfilesRequest{.ClanID = clan});
        for (const ClanMember& member : members->Members) roles[member.ProfileID] = member.RoleID;
        return roles;
    }
    // Turns any refusal into an empty string, which the tests read as belonging to no clan.
    std::string ClanOf() const {
        const auto clan = player.Call(GetClanOfProfileMethod, GetClanEntityRequest{});
        return clan ? clan->ClanEntity.ClanID : std::string();
    }
};

// The player's own balance of the currency GD. Tests take it once at the start and compare later
// values with that, since the starting amount is not fixed here.
int Coins(const TestPlayer& player) {
    return player.Call(GetProfileCurrencyMethod)->Currencies.Find("GD")->Value;
}

// Asks for at most 100 notifications, so differences between two calls mean something only while
// the inbox stays below that.
size_t InboxSize(const TestPlayer& player) {
    return player.Call(GetNotificationsMethod, FunctionGetNotificationsRequest{.MaxCount = 100})->Notifications.size();
}

/// A by-request clan with an owner, an officer (who may do everything but what only owners may), a plain member
/// without any right, a player in no clan and the owner of another clan.
struct ClanWorld {
    // Changes a copy of the title's clan rules and provides it again, because the features take a
    // whole set of rules. It has to run before the cloud makes its first clan, which is why it is
    // passed to the cloud's constructor.
    static void AllRightsForOfficers(server::Features& features) {
        ClanMetaData rules = features.Get<ClanMetaData>();
        // Walks the permissions as numbers from 0 up to ADD_TASKS_POINTS. One that is added to the
        // enumeration after that value would not reach the officers until this bound is moved.
        for (int permission = 0; permission <= int(ClanRolePermission::ADD_TASKS_POINTS); ++permission)
            rules.AddPermissionForAction("officers", ClanRolePermission(permission));
        // The last role is the one that plain members hold. Without its permissions, a refusal to
        // such a member can only come from the missing right.
        rules.GetRoleList().back().RolePermissions.reset();
        features.Provide(std::move(rules));
    }

    // The order of the members matters: the cloud comes first, then the players, then the clans,
    // since each initialiser uses what stands above it.
    TestCloud cloud{AllRightsForOfficers};
    TestPlayer host = cloud.NewOperator();
    TestPlayer owner = cloud.NewPlayer(), officer = cloud.NewPlayer(), member = cloud.NewPlayer(),
               outsider = cloud.NewPlayer(), rival = cloud.NewPlayer();
    // By request and not open, so that nobody gets in without the clan's consent and Requester has
    // something to ask for.
    std::string clan = Clanner{owner}.MakeClan("Skyriders", ClanVisibility::BY_REQUEST);
    std::string rivalClan = Clanner{rival}.MakeClan("Rivals");

    ClanWorld() {
        Admit(officer);
        Admit(member);
        // Both were admitted as plain members; only this step makes the officer one. The empty
        // Rule counts as false, so the check expects the change to succeed.
        EXPECT_FALSE(Clanner{owner}.SetRole(clan, officer.id, "officers"));
    }
    // An invitation and its acceptance are the two halves of one admission. A failed ASSERT leaves
    // only this function and not the test that called it, so later checks may fail in its wake.
    void Admit(const TestPlayer& player) {
        ASSERT_EQ(Clanner{owner}.Invite(player.id), std::nullopt);
        ASSERT_EQ(Clanner{player}.AcceptInvitation(clan), std::nullopt);
    }
    // A new member on each call, for tests that kick or promote someone and must not use up the
    // world's own players.
    TestPlayer Joiner() {
        TestPlayer player = cloud.NewPlayer();
        Admit(player);
        return player;
    }
    // Like Joiner, but stops halfway: the request is pending and the player is not yet a member.
    TestPlayer Requester() {
        TestPlayer player = cloud.NewPlayer();
        EXPECT_EQ(Clanner{player}.Ask(clan), std::nullopt);
        return player;
    }
    // The parameter is a profile ID and hides the world's member of the same name. Only the host,
    // an operator, may grant the item.
    std::string ItemOf(const std::string& owner) {
        return host.Call(GrantItemsToProfileMethod, GrantItemsToProfileRequest{{owner}, {"treat_apple"}})
            ->GrantedInstances.front()
            .ItemInstanceId;
    }
    // Each call grants a new instance to the clan, so attempts that move an item do not depend on
    // one another.
    std::string ClanItem() {
        return host.Call(GrantItemsToClanMethod, GrantItemsToClanRequest{.ClanID = clan, .ItemsIDs = {"craft_iron"}})
            ->GrantedInstances.front()
            .ItemInstanceId;
    }
    /// One that takes more than a point or two, of the three that the clan holds.
    std::string Task() {
        // Skipping ONE_SHOT tasks matters because the officer and then the owner each add a point
        // to the task. If the first point completed it, the second would be refused.
        const auto tasks = owner.Call(GetTasksForClanMethod, FunctionClanTasksRequest{.ClanID = clan});
        for (const QuobClanTask& task : tasks->Tasks)
            if (task.Type != TaskType::ONE_SHOT) return task.ID;
        // Marks the test as failed but lets it go on with an empty ID, so the calls that follow
        // will fail as well.
        ADD_FAILURE() << "the title draws a task of steps for every clan";
        return {};
    }
};

/// Set up in the world for one caller, then called on a clan.
using Attempt = std::function<Rule(const std::string& clan)>;

// Every row runs in a world of its own, against four callers who must be refused and two who must
// succeed. An attempt is made in two steps, so that what it needs, such as a target player or an
// item, already exists when the dump is taken and is not mistaken for an effect of the refused
// call.
TEST(ServerClans, EachRightGuardsItsFunctionAndARefusalChangesNothing) {
    // Makes each new clan name different, as names are unique and a repeated one would be refused
    // for the wrong reason.
    int names = 0;
    const struct {
        const char* function;
        std::function<Attempt(ClanWorld&, const TestPlayer&)> prepare;
        bool ownClan = false;  ///< It acts for the caller's clan, whatever the body says.
    } rows[] = {
        {"KickClanMember",
         [](ClanWorld& w, const TestPlayer& who) {
             // The target joins when the capture is initialised, which is during prepare. When the
             // attempt itself runs, it makes just the one call under test.
             return [&w, &who, target = w.Joiner().id](const std::string& clan) {
                 return Clanner{who}.Kick(clan, target);
             };
         }},
        {"InviteToClan",
         [](ClanWorld& w, const TestPlayer& who) {
             // The clan is ignored, as the request has no place for it. The row therefore sets
             // ownClan.
             return [&who, target = w.cloud.NewPlayer().id](const std::string&) { return Clanner{who}.Invite(target); };
         },
         true},
        {"AcceptClanJoinRequest",
         [](ClanWorld& w, const TestPlayer& who) {
             // The capture leaves a fresh pending request for each attempt, since the officer's
             // success uses up the one before.
             return [&who, target = w.Requester().id](const std::string& clan) {
                 return Clanner{who}.Accept(clan, target);
             };
         }},
        {"DeclineClanJoinRequest",
         [](ClanWorld& w, const TestPlayer& who) {
             return [&who, target = w.Requester().id](const std::string& clan) {
                 return who.Call(DeclineClanJoinRequestMethod, FunctionAcceptJoinRequest{{}, target, clan}).Rule();
             };
         }},
        {"ChangeClanMemberRole",
         [](ClanWorld& w, const TestPlayer& who) {
             return [&who, target = w.Joiner().id](const std::string& clan) {
                 return Clanner{who}.SetRole(clan, target, "officers");
             };
         }},
        {"UpdateClanDisplayName",
         [&names](ClanWorld&, const TestPlayer& who) {
             return [&who, name = fmt::format("Skyriders {}", ++names)](const std::string& clan) {
                 return who
                     .Call(UpdateClanDisplayNameMethod,
                           FunctionUpdateClanMetaDataRequest{.ClanID = clan, .DisplayName = name})
                     .Rule();
             };
         }},
        {"UpdateClanDescription",
         [](ClanWorld&, const TestPlayer& who) {
             return [&who](const std::string& clan) {
                 return who
                     .Call(UpdateClanDescriptionMethod,
                           FunctionUpdateClanMetaDataRequest{.ClanID = clan, .Description = "Up!"})
                     .Rule();
             };
         }},
        {"UpdateClanVisibility",
         [](ClanWorld&, const TestPlayer& who) {
             return [&who](const std::string& clan) {
                 return who
                     .Call(UpdateClanVisibilityMethod,
                           FunctionUpdateClanMetaDataRequest{.ClanID = clan, .Visibility = ClanVisibility::BY_REQUEST})
                     .Rule();
             };
         }},
        {"UpdateClanAvatar",
         [](ClanWorld&, const TestPlayer& who) {
             return [&who](const std::string& clan) {
                 return who
                     .Call(UpdateClanAvatarMethod,
                           FunctionUpdateClanMetaDataRequest{.ClanID = clan, .AvatarInfo = {.SimpleIconID = "wing"}})
                     .Rule();
             };
         }},
        {"UpdateClanCustomData",
         [](ClanWorld&, const TestPlayer& who) {
             return [&who](const std::string& clan) {
                 return who
                     .Call(UpdateClanCustomDataMethod, FunctionUpdateCustomDataRequest{{}, clan, {{"motto", "Fly"}}})
                     .Rule();
             };
         }},
        {"TransferItemFromProfileToClan",
         [](ClanWorld& w, const TestPlayer& who) {
             // The item is granted to the caller, whoever that is, so a refusal cannot be put down
             // to not owning it.
             return [&who, item = w.ItemOf(who.id)](const std::string& clan) {
                 return who
                     .Call(TransferItemFromProfileToClanMethod,
                           FunctionClanTransferItemRequest{.ClanID = clan, .ItemInstanceID = item})
                     .Rule();
             };
         }},
        {"TransferItemFromClanToProfile",
         [](ClanWorld& w, const TestPlayer& who) {
             // The item lies in the world's clan, even when the caller belongs to another or to
             // none.
             return [&who, item = w.ClanItem()](const std::string& clan) {
                 return who
                     .Call(TransferItemFromClanToProfileMethod,
                           FunctionClanTransferItemRequest{.ClanID = clan, .ItemInstanceID = item})
                     .Rule();
             };
         }},
        {"AddClanTaskPoints",
         [](ClanWorld& w, const TestPlayer& who) {
             return [&who, task = w.Task()](const std::string& clan) {
                 return who
                     .Call(AddClanTaskPointsMethod,
                           FunctionModifyClanTasksPointsRequest{.ClanID = clan, .TaskID = task, .Points = 1})
                     .Rule();
             };
         }},
        {"DisbandClan",
         [](ClanWorld&, const TestPlayer& who) {
             return [&who](const std::string& clan) {
                 return who.Call(DisbandClanMethod, FunctionClanRequest{.ClanID = clan}).Rule();
             };
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.function);
        // Built again for each function, since the successful attempts at the end change the clan
        // or even disband it.
        ClanWorld w;
        // The rows cover the kinds of refusal: a member whose role lacks the right, two callers
        // from outside the clan and an owner who names a clan that does not exist.
        const struct {
            const char* who;
            const TestPlayer& player;
            std::string clan;
            Rule rule;
        } refusals[] = {
            {"a member without the right", w.member, w.clan, ErrorCode::NOT_ENOUGH_RIGHTS},
            {"a player in no clan", w.outsider, w.clan, ErrorCode::PROFILE_IS_NOT_MEMBER_OF_CLAN},
            {"another clan's owner", w.rival, w.clan, ErrorCode::PROFILE_IS_NOT_MEMBER_OF_CLAN},
            {"the owner, of an unknown clan", w.owner, std::string(kNoSuchClan), ErrorCode::CLAN_NOT_FOUND},
        };
        for (const auto& refusal : refusals) {
            // A function that acts for the caller's own clan ignores the clan in the row. The
            // rival would then act lawfully for the rival clan and the owner for their own, so
            // only the plain member and the outsider can still be refused.
            if (row.ownClan && refusal.player.id != w.member.id && refusal.player.id != w.outsider.id) continue;
            SCOPED_TRACE(refusal.who);
            // Must come before the dump, because preparing writes to the cloud: it adds players,
            // requests or items.
            const Attempt attempt = row.prepare(w, refusal.player);
            const std::string before = w.cloud.Dump();
            EXPECT_EQ(attempt(refusal.clan), refusal.rule);
            EXPECT_EQ(w.cloud.Dump(), before);
        }
        const Attempt byOfficer = row.prepare(w, w.officer);
        EXPECT_EQ(byOfficer(w.clan), std::nullopt) << "an officer, who holds the right";
        // The officer has just disbanded the clan, so nothing is left for the owner to try. The
        // view makes this a comparison of text and not of pointers.
        if (std::string_view(row.function) == "DisbandClan") continue;
        // Prepared again, because the officer's attempt has used up its target, item or request.
        const Attempt byOwner = row.prepare(w, w.owner);
        EXPECT_EQ(byOwner(w.clan), std::nullopt) << "the owner";
    }
}

// Granting items, currency and experience to a clan belongs to operators, not to any clan role.
// The first half collects refusals that must leave the dump unchanged; the second half makes the
// same calls with proper amounts.
TEST(ServerClans, TheOperatorsFunctionsAreRefusedToPlayersAndBoundTheirAmounts) {
    ClanWorld w;
    // Returns only the service code, while the other three return the whole outcome, whose new
    // values are checked further down.
    const auto grant = [&](const TestPlayer& who) {
        return who.Call(GrantItemsToClanMethod, GrantItemsToClanRequest{.ClanID = w.clan, .ItemsIDs = {"craft_iron"}})
            .Code();
    };
    const auto add = [&](const TestPlayer& who, int amount) {
        return who.Call(AddClanCurrencyMethod, FunctionChangeClanCurrencyRequest{{}, w.clan, "GD", amount});
    };
    const auto take = [&](const TestPlayer& who, int amount) {
        return who.Call(SubtractClanCurrencyMethod, FunctionChangeClanCurrencyRequest{{}, w.clan, "GD", amount});
    };
    const auto experience = [&](const TestPlayer& who, int amount) {
        return who.Call(AddExperienceToClanMethod, FunctionAddClanExpRequest{{}, w.clan, amount});
    };
    const std::string before = w.cloud.Dump();
    // Both hold every right that their clan can give, and are still turned away with
    // NotAuthorized, a service code and not a clan rule.
    for (const TestPlayer* who : {&w.owner, &w.officer}) {
        EXPECT_EQ(grant(*who), ServiceCode::NotAuthorized);
        EXPECT_EQ(add(*who, 10).Code(), ServiceCode::NotAuthorized);
        EXPECT_EQ(take(*who, 10).Code(), ServiceCode::NotAuthorized);
        EXPECT_EQ(experience(*who, 10).Code(), ServiceCode::NotAuthorized);
    }
    // Neither zero nor a negative amount may pass, or adding -5 would be a way to subtract and
    // subtracting -5 a way to add.
    for (const int amount : {0, -5}) {
        EXPECT_TRUE(add(w.host, amount).error);
        EXPECT_TRUE(take(w.host, amount).error);
        EXPECT_TRUE(experience(w.host, amount).error);
    }
    const int start =
        w.owner.Call(GetClanCurrencyMethod, FunctionIDRequest{.ID = w.clan})->Currencies.Find("GD")->Value;
    // Asks for one coin more than the clan has, the smallest overdraft there is.
    EXPECT_EQ(take(w.host, start + 1).Rule(), ErrorCode::INSUFFICIENT_FUNDS) << "no overdraft";
    EXPECT_EQ(w.cloud.Dump(), before);

    EXPECT_EQ(grant(w.host), ServiceCode::None);
    EXPECT_EQ(add(w.host, 50)->UpdatedCurrency.Value, start + 50);
    // The two changes build on each other: 50 added and 20 taken leave the start plus 30.
    EXPECT_EQ(take(w.host, 20)->UpdatedCurrency.Value, start + 30);
    EXPECT_EQ(experience(w.host, 350)->CurrentExp, 350);
    // The clan already has 350 points, so adding the largest int would go past what an int can
    // hold.
    EXPECT_TRUE(experience(w.host, std::numeric_limits<int>::max()).error) << "no overflow";
    EXPECT_THAT(LedgerFaults(w.cloud.service), testing::IsEmpty());
}

// First come moves that rank forbids, which must change nothing, and then a chain of allowed ones
// that hands the clan over and empties it member by member.
TEST(ServerClans, MembersActOnlyOnThoseRankedBelowAndAClanKeepsAnOwner) {
    ClanWorld w;
    const Clanner owner{w.owner}, officer{w.officer};
    // A second officer is needed to show that equals have no power over each other.
    const TestPlayer second = w.Joiner();
    ASSERT_FALSE(owner.SetRole(w.clan, second.id, "officers"));
    const std::string before = w.cloud.Dump();
    // The calls run while this table is built, one after another. None may succeed, or those after
    // it would meet a different clan.
    const struct {
        const char* what;
        Rule rule, expected;
    } cases[] = {
        {"an officer kicks the owner", officer.Kick(w.clan, w.owner.id), ErrorCode::NOT_ENOUGH_RIGHTS},
        {"an officer kicks an officer", officer.Kick(w.clan, second.id), ErrorCode::NOT_ENOUGH_RIGHTS},
        {"an officer makes a member an owner", officer.SetRole(w.clan, w.member.id, "admins"),
         ErrorCode::NOT_ENOUGH_RIGHTS},
        {"an officer makes themselves an owner", officer.SetRole(w.clan, w.officer.id, "admins"),
         ErrorCode::NOT_ENOUGH_RIGHTS},
        {"an officer lowers another officer", officer.SetRole(w.clan, second.id, "members"),
         ErrorCode::NOT_ENOUGH_RIGHTS},
        {"a role that the clan lacks", owner.SetRole(w.clan, w.member.id, "kings"), ErrorCode::INVALID_INPUT},
        {"kicking someone of another clan", owner.Kick(w.clan, w.rival.id), ErrorCode::PROFILE_IS_NOT_MEMBER_OF_CLAN},
        {"the last owner lowers themselves", owner.SetRole(w.clan, w.owner.id, "members"), ErrorCode::INVALID_INPUT},
        {"the last owner leaves while others stay", owner.Leave(w.clan), ErrorCode::INVALID_INPUT},
    };
    for (const auto& c : cases) EXPECT_EQ(c.rule, c.expected) << c.what;
    EXPECT_EQ(w.cloud.Dump(), before);

    // From here each step relies on the one before. The officer promotes the member while still
    // able to, then steps down; the owner names a second owner and only then may leave.
    EXPECT_EQ(officer.SetRole(w.clan, w.member.id, "officers"), std::nullopt) << "their own rank they may grant";
    EXPECT_EQ(officer.SetRole(w.clan, w.officer.id, "members"), std::nullopt) << "and step down";
    EXPECT_EQ(owner.SetRole(w.clan, second.id, "admins"), std::nullopt);
    EXPECT_EQ(owner.Leave(w.clan), std::nullopt) << "another owner stays";
    // Read through the new owner. It also confirms that the officer's step down was carried out.
    EXPECT_EQ(Clanner{second}.Members(w.clan).at(w.officer.id), "members");
    for (const TestPlayer* who : {&w.officer, &w.member}) EXPECT_EQ(Clanner{*who}.Leave(w.clan), std::nullopt);
    EXPECT_EQ(Clanner{second}.Leave(w.clan), std::nullopt) << "the last member's leaving disbands";
    // Asked by the former owner, who has left. The answer must be that the clan is gone, not that
    // the caller lacks access.
    EXPECT_EQ(w.owner.Call(GetClanEntityMethod, GetClanEntityRequest{.ClanID = w.clan}).Rule(),
              ErrorCode::CLAN_NOT_FOUND);
}

/// 64 players at once, each a call on a thread of its own.
std::vector<Rule> AllAtOnce(const std::vector<TestPlayer>& players, const std::function<Rule(const TestPlayer&)>& act) {
    // Sized in advance, so each thread writes only its own element and the vector does not move.
    // No lock is needed.
    std::vector<Rule> rules(players.size());
    {
        // The end of this block joins the threads, so all results are in place before they are
        // returned.
        std::vector<std::jthread> clients;
        // The index is captured by value because the loop goes on changing it while the threads
        // run.
        for (size_t i = 0; i < players.size(); ++i) clients.emplace_back([&, i] { rules[i] = act(players[i]); });
    }
    return rules;
}

// There are three ways into a clan, and the limit has to hold on each of them when 64 players come
// at the same moment. Invitations and requests are all made beforehand, so only the final step is
// raced.
TEST(ServerClans, SixtyFourJoiningAtOnceFillAClanOfTwentyAndNoMore) {
    // The member before may be left empty, as it is for an open clan, where joining needs no
    // preparation. In the last row it is the owner who makes all 64 calls, not the players.
    const struct {
        const char* road;
        ClanVisibility visibility;
        std::function<void(const Clanner& owner, const std::string& clan, const TestPlayer&)> before;
        std::function<Rule(const Clanner& owner, const std::string& clan, const TestPlayer&)> join;
    } roads[] = {
        {"joining an open clan",
         ClanVisibility::OPEN,
         {},
         [](const Clanner&, const std::string& clan, const TestPlayer& p) { return Clanner{p}.Join(clan); }},
        {"accepting invitations", ClanVisibility::OPEN,
         [](const Clanner& owner, const std::string&, const TestPlayer& p) { EXPECT_FALSE(owner.Invite(p.id)); },
         [](const Clanner&, const std::string& clan, const TestPlayer& p) {
             return Clanner{p}.AcceptInvitation(clan);
         }},
        {"accepting requests", ClanVisibility::BY_REQUEST,
         [](const Clanner&, const std::string& clan, const TestPlayer& p) { EXPECT_FALSE(Clanner{p}.Ask(clan)); },
         [](const Clanner& owner, const std::string& clan, const TestPlayer& p) { return owner.Accept(clan, p.id); }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        TestCloud cloud;
        const TestPlayer owner = cloud.NewPlayer();
        const std::string clan = Clanner{owner}.MakeClan("Crowded", road.visibility);
        std::vector<TestPlayer> players;
        for (int i = 0; i < 64; ++i) players.push_back(cloud.NewPlayer());
        // Calling an empty std::function throws, hence the test.
        if (road.before)
            for (const TestPlayer& p : players) road.before(Clanner{owner}, clan, p);
        const std::vector<Rule> rules =
            AllAtOnce(players, [&](const TestPlayer& p) { return road.join(Clanner{owner}, clan, p); });
        // The owner already fills one of the 20 places, so 19 calls succeed.
        EXPECT_EQ(std::ranges::count(rules, Rule()), ClanMetaData::DefaultClanMemberCount - 1);
        // The other 64 - 19 = 45 find the clan full. The 19 is written out here, so it has to
        // follow if the default member count changes.
        EXPECT_EQ(std::ranges::count(rules, ErrorCode::MAX_MEMBER_REACHED), 64 - 19);
        EXPECT_EQ(Clanner{owner}.Members(clan).size(), size_t(ClanMetaData::DefaultClanMemberCount));
    }
}

// Starts with a race between two officers for one clan item, repeated to give the threads more
// chances to collide, and then moves items the other way, from a profile into the clan.
TEST(ServerClans, OfTwoMembersTakingOneClanItemOneWinsAndTheItemExistsOnce) {
    ClanWorld w;
    const TestPlayer second = w.Joiner();
    // Plain members may not take items in this world, so the second taker has to be an officer
    // too.
    ASSERT_FALSE(Clanner{w.owner}.SetRole(w.clan, second.id, "officers"));
    for (int round = 0; round < 8; ++round) {
        // Each round needs a new instance, as the winner keeps the last one.
        const std::string item = w.ClanItem();
        std::vector<TestPlayer> takers{w.officer, second};
        const std::vector<Rule> rules = AllAtOnce(takers, [&](const TestPlayer& p) {
            return p
                .Call(TransferItemFromClanToProfileMethod,
                      FunctionClanTransferItemRequest{.ClanID = w.clan, .ItemInstanceID = item})
                .Rule();
        });
        EXPECT_EQ(std::ranges::count(rules, Rule()), 1);
        // The loser comes after the item has left the clan, so the answer is that there is no such
        // instance there.
        EXPECT_EQ(std::ranges::count(rules, ErrorCode::ITEM_INSTANCE_NOT_FOUND), 1);
        int holders = 0;
        for (const TestPlayer* p : std::initializer_list<const TestPlayer*>{&w.officer, &second}) {
            const auto inventory = p->Call(GetProfileInventoryMethod, FunctionGetInventoryRequest{});
            // Counts this one instance in both inventories. A sum of 2 would mean that the race
            // copied it, 0 that it was lost.
            holders += std::ranges::count(inventory->Instances, item, &ItemInstance::ItemInstanceId);
        }
        EXPECT_EQ(holders, 1);
    }
    // And into the clan: the same instance moves, unequipped, once.
    const std::string shoes =
        w.host.Call(GrantItemsToProfileMethod, GrantItemsToProfileRequest{{w.officer.id}, {"gear_horseshoes"}})
            ->GrantedInstances.front()
            .ItemInstanceId;
    // Wearing the shoes makes them unfit for a transfer, which is checked below next to an apple
    // that may go.
    ASSERT_TRUE(w.officer.Call(SetItemEquipStateMethod, FunctionEquipStateRequest{{}, shoes, true}));
    const std::string apple = w.ItemOf(w.officer.id);
    const auto put = [&](const std::string& item) {
        return w.officer.Call(TransferItemFromProfileToClanMethod,
                              FunctionClanTransferItemRequest{.ClanID = w.clan, .ItemInstanceID = item});
    };
    const auto moved = put(apple);
    ASSERT_TRUE(moved);
    EXPECT_FALSE(moved->TransferID.empty());
    // A repeated transfer fails because the apple is no longer in the officer's inventory.
    EXPECT_EQ(put(apple).Rule(), ErrorCode::ITEM_INSTANCE_NOT_FOUND);
    EXPECT_EQ(put(shoes).Rule(), ErrorCode::ITEM_NOT_AVAILABLE) << "worn";
    // The plain member reads the clan's inventory, which shows that looking needs none of the
    // rights that taking does.
    const auto inventory = w.member.Call(GetClanInventoryMethod, FunctionIDRequest{.ID = w.clan});
    EXPECT_EQ(std::ranges::count(inventory->Instances, apple, &ItemInstance::ItemInstanceId), 1);
    EXPECT_THAT(LedgerFaults(w.cloud.service), testing::IsEmpty());
}

Outcome<FunctionModifyTaskResult<QuobClanTask>> AddPoint(const TestPlayer& player, const std::string& clan,
                                                         int points = 1) {
    // Every clan in this setup holds the same single task, herd, which takes 5 points to complete.
    return player.Call(AddClanTaskPointsMethod,
                       FunctionModifyClanTasksPointsRequest{.ClanID = clan, .TaskID = "herd", .Points = points});
}

// Payment goes by player and period, not by clan or by completion. The test completes the task,
// resets it and completes it again in the same period, also in another clan, and only a new day
// may pay anyone a second time.
TEST(ServerClans, ACompletedTaskPaysEachContributorOnceInItsPeriod) {
    TestCloud cloud(OneClanTask);
    const TestPlayer a = cloud.NewPlayer(), b = cloud.NewPlayer(), c = cloud.NewPlayer(), idle = cloud.NewPlayer();
    const std::string clan = Clanner{a}.MakeClan("Herders");
    // The fourth player joins but adds no point, as the counterexample for the reward.
    for (const TestPlayer* p : {&b, &c, &idle}) ASSERT_EQ(Clanner{*p}.Join(clan), std::nullopt);
    const int start = Coins(a);

    const auto tasks = a.Call(GetTasksForClanMethod, FunctionClanTasksRequest{.ClanID = clan});
    ASSERT_EQ(tasks->Tasks.size(), 1u);
    EXPECT_EQ(tasks->NextResetDate, ParseDate("2026-03-05T00:00:00Z")) << "the UTC day's end";
    // All three calls are made before the loop compares them. They must not add anything, since
    // the steps below count on a task that starts at 0.
    const struct {
        const char* what;
        Rule rule, expected;
    } refusals[] = {
        {"no points", AddPoint(a, clan, 0).Rule(), ErrorCode::INVALID_INPUT},
        {"a count set, not added",
         a.Call(AddClanTaskPointsMethod,
                FunctionModifyClanTasksPointsRequest{
                    .ClanID = clan, .TaskID = "herd", .Points = 2, .Method = ModifyMethod::UPDATE})
             .Rule(),
         ErrorCode::INVALID_INPUT},
        {"a task that the clan does not hold",
         a.Call(AddClanTaskPointsMethod,
                FunctionModifyClanTasksPointsRequest{.ClanID = clan, .TaskID = "nope", .Points = 1})
             .Rule(),
         ErrorCode::TASK_ID_NOT_FOUND},
    };
    for (const auto& r : refusals) EXPECT_EQ(r.rule, r.expected) << r.what;

    ASSERT_TRUE(AddPoint(a, clan, 2));
    ASSERT_TRUE(AddPoint(b, clan));
    // Reaches 2 + 1 + 2 = 5, so this call completes the task and its answer carries the reward of
    // the caller.
    const auto done = AddPoint(c, clan, 2);
    ASSERT_TRUE(done);
    EXPECT_TRUE(done->CompleteTask);
    ASSERT_TRUE(done->RewardResult) << "the completing player's share";
    // A completed task takes no more points until it is reset or the period ends.
    EXPECT_EQ(AddPoint(a, clan).Rule(), ErrorCode::TASK_ALREADY_COMPLETED);
    // Each gets the same 40 coins, whether they added two points or one.
    for (const TestPlayer* p : {&a, &b, &c}) EXPECT_EQ(Coins(*p), start + 40);
    EXPECT_EQ(Coins(idle), start) << "who added nothing gets nothing";
    EXPECT_EQ(a.Call(GetClanExperienceMethod, FunctionClanRequest{.ClanID = clan})->CurrentExp, 100);
    const std::string afterPaying = cloud.Dump();
    EXPECT_EQ(a.Call(GetTasksForClanMethod, FunctionClanTasksRequest{.ClanID = clan})->Tasks.front().CurrentStep(), 5);
    EXPECT_EQ(cloud.Dump(), afterPaying) << "a read writes nothing";

    // The owner starts the period anew; b leaves and rejoins, c moves to another clan that holds the same task.
    EXPECT_EQ(b.Call(ResetClanTasksMethod, FunctionClanTasksRequest{.ClanID = clan}).Rule(),
              ErrorCode::NOT_ENOUGH_RIGHTS);
    // The reset puts the task's points back to the start, but not the record of who has been paid
    // in this period.
    ASSERT_TRUE(a.Call(ResetClanTasksMethod, FunctionClanTasksRequest{.ClanID = clan}));
    ASSERT_EQ(Clanner{b}.Leave(clan), std::nullopt);
    ASSERT_EQ(Clanner{b}.Join(clan), std::nullopt);
    ASSERT_EQ(Clanner{c}.Leave(clan), std::nullopt);
    const std::string other = Clanner{c}.MakeClan("Others");
    // Five points at once complete the task in the other clan. The first clan gets there again
    // with 2 + 3 below.
    ASSERT_TRUE(AddPoint(c, other, 5));
    ASSERT_TRUE(AddPoint(b, clan, 2));
    ASSERT_TRUE(AddPoint(a, clan, 3));
    for (const TestPlayer* p : {&a, &b, &c}) EXPECT_EQ(Coins(*p), start + 40) << "paid once in the period";

    // One day is the length of the period here, so this starts the next one.
    cloud.clock.Advance(std::chrono::days(1));
    // Completes the task alone. The balance is then the start plus 40 from the first day and 40
    // from this one.
    ASSERT_TRUE(AddPoint(b, clan, 5));
    EXPECT_EQ(Coins(b), start + 80) << "a new period pays again";
    EXPECT_THAT(LedgerFaults(cloud.service), testing::IsEmpty());
}

/// The same task, whose completion also runs a function of the server.
void TaskRunningAFunction(server::Features& features, std::string function) {
    // Has to come first: it provides the task data that is then copied, extended with one event
    // and provided again.
    OneClanTask(features);
    ClanTaskData data = features.Get<ClanTaskData>();
    // The event's text is JSON in which RequestRaw is itself JSON inside a string, so its quotes
    // are escaped. The doubled braces are for fmt, which turns each pair into one and fills in the
    // function's name where a single pair stands.
    data.Tasks[0].ClanEvents.Events.push_back(
        {ClanEventType::EXECUTE_FUNCTION,
         fmt::format(R"({{"FunctionName": "{}", "RequestRaw": "{{\"StatisticName\": \"WeeklyPoints\", )"
                     R"(\"StatisticValue\": 7}}"}})",
                     function)});
    features.Provide(std::move(data));
}

// The function runs on completion for the player who added the last point. A name that the server
// does not know is found out when the cloud is built, not when a clan first completes the task.
TEST(ServerClans, ATasksListRunsARegisteredFunctionAndTheTitleNamesNoOther) {
    TestCloud cloud([](server::Features& features) { TaskRunningAFunction(features, "AddStatisticPoint"); });
    const TestPlayer a = cloud.NewPlayer();
    const std::string clan = Clanner{a}.MakeClan("Runners");
    ASSERT_TRUE(AddPoint(a, clan, 5));
    // The leaderboard is where the effect of the function shows: the event's request adds 7 to the
    // statistic.
    const auto board = a.Call(GetLeaderboardMethod, FunctionGetLeaderboardRequest{.StatisticName = "WeeklyPoints"});
    ASSERT_TRUE(board->ProfileEntry);
    EXPECT_EQ(board->ProfileEntry->StatisticValue, 7) << "for the player whose point completed it";

    EXPECT_THROW(TestCloud([](server::Features& features) { TaskRunningAFunction(features, "NoSuchFunction"); }),
                 InputError);
}

// Compares names without regard to case or outer spaces, both when a name is taken and when a clan
// is looked up. A lookup needs the whole name, so Sky does not find Skyriders.
TEST(ServerClans, NamesAreUniqueInAnyCaseAndFoundWhole) {
    TestCloud cloud;
    const TestPlayer a = cloud.NewPlayer(), b = cloud.NewPlayer();
    const auto made = Clanner{a}.Create("  Skyriders ", ClanVisibility::BY_REQUEST);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->ClanEntity.DisplayName, "Skyriders") << "trimmed";
    // The first name differs from the existing one in case alone, the second is too short at 2
    // characters and the third too long at 32. The last holds a bad word and gets the same code as
    // a name that is taken.
    const struct {
        const char* name;
        Rule rule;
    } cases[] = {
        {"SKYRIDERS", ErrorCode::DISPLAY_NAME_NOT_AVAILABLE},
        {"Sk", ErrorCode::INVALID_INPUT},
        {"A name far too long for any clan", ErrorCode::INVALID_INPUT},
        {"Shit Riders", ErrorCode::DISPLAY_NAME_NOT_AVAILABLE},
    };
    const std::string before = cloud.Dump();
    // The second player is in no clan, so membership cannot be the reason for any of these
    // refusals.
    for (const auto& c : cases) EXPECT_EQ(Clanner{b}.Create(c.name).Rule(), c.rule) << c.name;
    EXPECT_EQ(cloud.Dump(), before);

    // The request's ID field carries the name here, not the clan's ID.
    const auto found = b.Call(FindClanMethod, FunctionIDRequest{.ID = "skyRIDERS"});
    ASSERT_TRUE(found);
    EXPECT_EQ(found->ClanEntity.ClanID, made->ClanID);
    EXPECT_EQ(found->ClanEntity.Visibility, ClanVisibility::BY_REQUEST) << "with every part";
    EXPECT_EQ(found->ClanEntity.MembersCount, 1);
    EXPECT_EQ(found->ClanEntity.Description, "Riders together");
    EXPECT_TRUE(found->ClanEntity.LevelInfo && found->ClanEntity.Avatar);
    EXPECT_EQ(b.Call(FindClanMethod, FunctionIDRequest{.ID = "Sky"}).Rule(), ErrorCode::CLAN_NOT_FOUND);

    const auto rename = [&](const char* name) {
        return a
            .Call(UpdateClanDisplayNameMethod,
                  FunctionUpdateClanMetaDataRequest{.ClanID = made->ClanID, .DisplayName = name})
            .Rule();
    };
    // The search for the same name must leave out the clan being renamed, or it would collide with
    // itself.
    EXPECT_EQ(rename("skyriders"), std::nullopt) << "its own name in another case";
    // The emblem has a negative number in it, which the server must turn down.
    EXPECT_EQ(a.Call(UpdateClanAvatarMethod,
                     FunctionUpdateClanMetaDataRequest{.ClanID = made->ClanID,
                                                       .AvatarInfo = {.ComplexEmblem = {"emblem_star", -1}}})
                  .Rule(),
              ErrorCode::INVALID_INPUT);
    // Asked by a player outside the clan, who still gets its name, description and roles.
    const auto full = b.Call(GetClanFullInformationMethod, FunctionClanRequest{.ClanID = made->ClanID});
    EXPECT_EQ(full->Info.DisplayName, "skyriders");
    EXPECT_EQ(full->Info.Description, "Riders together") << "a rename changes only the name";
    EXPECT_EQ(full->Info.RolesList.front().RoleID, "admins");
}

/// A new ticket, for a player whose last has run out.
void SignInAgain(TestCloud& cloud, TestPlayer& player) {
    // Writes the ticket into the player that was passed in, so that player cannot be const. Copies
    // made earlier keep their old ticket.
    cloud.service.Administer([&](server::Call& call) { player.ticket = server::IssueTicket(call, player.id); });
}

// Follows three players through asking, inviting, expiry, promotion and kicking, and then reads
// the notices that these steps left in the clan's chat. The clan's ID serves as the chat's ID.
TEST(ServerClans, TheClanChatIsForMembersAndTellsWhoCameAndWent) {
    TestCloud cloud;
    TestPlayer a = cloud.NewPlayer(), b = cloud.NewPlayer(), c = cloud.NewPlayer();
    const std::string clan = Clanner{a}.MakeClan("Chatters", ClanVisibility::BY_REQUEST);
    ASSERT_EQ(Clanner{b}.Ask(clan), std::nullopt);
    // One pending request for each player is enough. The badge that follows counts 1 and drops to
    // 0 once the request is accepted.
    EXPECT_EQ(Clanner{b}.Ask(clan), ErrorCode::INVALID_INPUT) << "once";
    EXPECT_EQ(Clanner{a}.Badge().RequestsCount, 1);
    ASSERT_EQ(Clanner{a}.Accept(clan, b.id), std::nullopt);
    EXPECT_EQ(Clanner{a}.Badge().RequestsCount, 0);
    ASSERT_EQ(Clanner{a}.Invite(c.id), std::nullopt);
    EXPECT_EQ(Clanner{a}.Invite(c.id), ErrorCode::INVALID_INPUT) << "once";
    EXPECT_EQ(Clanner{c}.Badge().InvationsCount, 1);
    const auto invitations = c.Call(GetProfileInvationsMethod, FunctionGetInvationsRequest{});
    ASSERT_EQ(invitations->Invitations.size(), 1u);
    EXPECT_EQ(invitations->Invitations.front().Expires, cloud.clock.Now() + std::chrono::days(7));

    // Leaves the content type at its default and sets only the chat and the text.
    const auto say = [&](const TestPlayer& who, const char* text) {
        return who.Call(SendMessageToChatMethod, FunctionSendChatMessageRequest{.ChatID = clan, .MessageBody = text});
    };
    EXPECT_TRUE(say(b, "Hello, clan!"));
    // An invitation alone does not open the chat. The refusal is a service code, not one of the
    // clan rules.
    EXPECT_EQ(say(c, "Let me in").Code(), ServiceCode::NotAuthorized);
    EXPECT_EQ(c.Call(GetMessagesFromChatMethod, GetChatMessagesRequest{.ChatID = clan, .Count = 10}).Code(),
              ServiceCode::NotAuthorized);

    // One day more than the 7 that an invitation lasts. The tickets have run out by then too, so
    // everyone needs a new one before calling again.
    cloud.clock.Advance(std::chrono::days(8));
    for (TestPlayer* p : {&a, &b, &c}) SignInAgain(cloud, *p);
    EXPECT_EQ(Clanner{c}.Badge().InvationsCount, 0) << "an invitation lasts 7 days";
    EXPECT_EQ(Clanner{c}.AcceptInvitation(clan), ErrorCode::INVALID_INPUT);
    // The expired invitation must not block a new one, although two pending ones at a time are
    // refused.
    ASSERT_EQ(Clanner{a}.Invite(c.id), std::nullopt);
    ASSERT_EQ(Clanner{c}.AcceptInvitation(clan), std::nullopt);
    ASSERT_EQ(Clanner{a}.SetRole(clan, b.id, "officers"), std::nullopt);
    ASSERT_EQ(Clanner{a}.Kick(clan, c.id), std::nullopt);

    std::vector<std::string> notices;
    const auto chat = a.Call(GetMessagesFromChatMethod, GetChatMessagesRequest{.ChatID = clan, .Count = 10});
    // Leaves out what players wrote. The four notices are the second player's joining, the third's
    // joining, the promotion and the departure, in that order; a kick is reported in the same
    // words as leaving.
    for (const ChatMessage& message : chat->Messages)
        if (message.Target == ChatTarget::SYSTEM) notices.push_back(message.ContentRawData);
    EXPECT_EQ(notices.size(), 4u);
    EXPECT_THAT(notices[0], testing::HasSubstr("has joined the clan"));
    EXPECT_THAT(notices[2], testing::HasSubstr("has been changed to Officer"));
    EXPECT_THAT(notices[3], testing::HasSubstr("has left the clan"));
}

// Fills a clan with something of each kind, disbands it and looks for what is left. It also checks
// that the rewards for clan levels are tied to the player, so a new clan cannot earn them for the
// same person again.
TEST(ServerClans, DisbandingLeavesNothingOfTheClanAndLevelsPayEachPlayerOnce) {
    TestCloud cloud;
    const TestPlayer host = cloud.NewOperator(), a = cloud.NewPlayer(), b = cloud.NewPlayer();
    const std::string clan = Clanner{a}.MakeClan("Levelers");
    ASSERT_EQ(Clanner{b}.Join(clan), std::nullopt);
    // Taken after joining, so that notifications from before do not count towards the rewards.
    const size_t inbox = InboxSize(b);
    // Enough experience to pass two levels in one call, from 1 to 3. Each level reached must pay
    // its own share, which makes two notifications.
    const auto grown = host.Call(AddExperienceToClanMethod, FunctionAddClanExpRequest{{}, clan, 1300});
    ASSERT_TRUE(grown);
    EXPECT_TRUE(grown->NewLevelReached);
    EXPECT_EQ(grown->CurrentLevel, 3);
    EXPECT_EQ(InboxSize(b), inbox + 2) << "a share of each level reached";
    // The banner is clan data written by the events of a level, and it shows that these ran as
    // well as the rewards.
    EXPECT_EQ(
        b.Call(GetClanEntityMethod, GetClanEntityRequest{.ClanID = clan, .Constraints = QuobClanConstraints::Full()})
            ->ClanEntity.ClanData->Data.ValueOr("Banner", ""),
        "silver")
        << "each level runs its events";

    // The item, the currency, the chat message and the open invitation are there so that
    // disbanding has each of them to remove.
    ASSERT_TRUE(host.Call(GrantItemsToClanMethod, GrantItemsToClanRequest{.ClanID = clan, .ItemsIDs = {"craft_iron"}}));
    ASSERT_TRUE(host.Call(AddClanCurrencyMethod, FunctionChangeClanCurrencyRequest{{}, clan, "GD", 10}));
    ASSERT_TRUE(b.Call(SendMessageToChatMethod, FunctionSendChatMessageRequest{.ChatID = clan, .MessageBody = "Bye"}));
    ASSERT_EQ(Clanner{b}.Invite(cloud.NewPlayer().id), ErrorCode::NOT_ENOUGH_RIGHTS);
    ASSERT_EQ(Clanner{a}.Invite(cloud.NewPlayer().id), std::nullopt);
    ASSERT_EQ(Clanner{b}.Kick(clan, a.id), ErrorCode::NOT_ENOUGH_RIGHTS);
    ASSERT_TRUE(a.Call(DisbandClanMethod, FunctionClanRequest{.ClanID = clan}));
    // One search for the clan's ID in the whole stored state covers every place that could still
    // refer to it.
    EXPECT_EQ(cloud.Dump().find(clan), std::string::npos);
    EXPECT_EQ(Clanner{b}.ClanOf(), "");
    EXPECT_THAT(LedgerFaults(cloud.service), testing::IsEmpty());

    const std::string again = Clanner{b}.MakeClan("Levelers Again");
    // The same 1300 points take the new clan through the same levels, yet the inbox must stay at
    // its earlier size.
    ASSERT_TRUE(host.Call(AddExperienceToClanMethod, FunctionAddClanExpRequest{{}, again, 1300}));
    EXPECT_EQ(InboxSize(b), inbox + 2) << "those levels paid b already, in whatever clan";
}

// Two accounts stand on either side of the seeding. Only the later one gets an invitation, and it
// can also look at the seeded clans from outside.
TEST(ServerClans, TheDemoRidersHaveClansAndEachNewcomerAnInvitation) {
    TestCloud cloud;
    // Has to exist before the demo is seeded, to show that older accounts are left alone.
    const TestPlayer before = cloud.NewPlayer();
    cloud.service.Administer(server::SeedDemo);
    const TestPlayer newcomer = cloud.NewPlayer();
    // Typed in lower case, which a search by name has to accept.
    const auto open = newcomer.Call(FindClanMethod, FunctionIDRequest{.ID = "meadow gallopers"});
    ASSERT_TRUE(open);
    EXPECT_EQ(open->ClanEntity.Visibility, ClanVisibility::OPEN);
    EXPECT_EQ(open->ClanEntity.MembersCount, 2);
    EXPECT_FALSE(open->ClanEntity.Avatar->ComplexEmblem.AvatarID.empty());
    const auto invitations = newcomer.Call(GetProfileInvationsMethod, FunctionGetInvationsRequest{});
    ASSERT_EQ(invitations->Invitations.size(), 1u);
    EXPECT_EQ(invitations->Invitations.front().ClanEntity.DisplayName, "Cloud Keepers");
    EXPECT_EQ(Clanner{before}.Badge().InvationsCount, 0) << "only accounts made after the demo";
    EXPECT_FALSE(
        newcomer.Call(GetClanInventoryMethod, FunctionIDRequest{.ID = open->ClanEntity.ClanID})->Instances.empty());
}

/// Where the server says that each of the items is: the clan's id or a member's.
std::map<std::string, std::string> Whereabouts(const std::vector<TestPlayer>& members, const std::string& clan) {
    std::map<std::string, std::string> where;
    // Notes the amulets only, so other things that a player owns do not disturb the count. An
    // instance that turns up a second time makes emplace return false, which fails the test.
    const auto note = [&](const std::vector<ItemInstance>& items, const std::string& owner) {
        for (const ItemInstance& item : items) {
            if (item.ItemId != "gear_amulet") continue;
            EXPECT_TRUE(where.emplace(item.ItemInstanceId, owner).second) << "twice";
        }
    };
    // Any member can read the clan's inventory, so the first one does. The list of members must
    // not be empty.
    note(members.front().Call(GetClanInventoryMethod, FunctionIDRequest{.ID = clan})->Instances, clan);
    for (const TestPlayer& member : members)
        note(member.Call(GetProfileInventoryMethod, FunctionGetInventoryRequest{})->Instances, member.id);
    return where;
}

// Four members keep moving items between themselves and the clan while the server is killed, six
// times over. Whatever was acknowledged must be found after the restart, with every item in one
// place; only a move that was still without an answer may have gone either way.
TEST(ServerClans, AKilledServerKeepsEveryAcknowledgedMoveAndEachItemOnce) {
    // Shared by every server below and declared first, so that it outlives them all.
    const TemporaryFolder data;
    std::vector<TestPlayer> members;
    std::string clan;
    {
        // Sets up the clan in this process, without HTTP. The block closes the service before the
        // next one opens the same folder.
        server::CloudService service({.dataFolder = data.Get()});
        const TestPlayer host = NewPlayer(service, true);
        for (int i = 0; i < 4; ++i) members.push_back(NewPlayer(service));
        clan = Clanner{members[0]}.MakeClan("Movers");
        for (size_t i = 1; i < members.size(); ++i) {
            ASSERT_EQ(Clanner{members[i]}.Join(clan), std::nullopt);
            // Makes the other three officers, so that they too may take items out of the clan.
            ASSERT_EQ(Clanner{members[0]}.SetRole(clan, members[i].id, "officers"), std::nullopt);
        }
        for (const TestPlayer& member : members)
            ASSERT_TRUE(
                host.Call(GrantItemsToProfileMethod,
                          GrantItemsToProfileRequest{{member.id}, {"gear_amulet", "gear_amulet", "gear_amulet"}}));
    }
    // Each member moves only their own three items, back and forth, so that the last acknowledged move of each says
    // where it must be.
    std::map<std::string, std::string> expected;
    {
        server::CloudService service({.dataFolder = data.Get()});
        // The players still send to the service that is gone, so each has to be pointed to the new
        // one before calling. The same is needed after every restart below.
        for (TestPlayer& member : members) member.send = std::bind_front(&server::CloudService::Handle, &service);
        expected = Whereabouts(members, clan);
    }
    // Four members with three amulets each.
    ASSERT_EQ(expected.size(), 12u);
    std::map<std::string, std::string> mover;  ///< Whose each item is to move.
    // Nothing has been moved yet, so every owner here is a member and not the clan. This division
    // stays fixed for the whole test, so no two clients touch the same item.
    for (const auto& [item, owner] : expected) mover[item] = owner;

    const int kills = 6;
    for (int round = 0; round < kills; ++round) {
        ServerProcess server(data.Get());
        for (TestPlayer& member : members) member.send = HttpConnection(server.Url());
        // What a kill left in flight is wherever the server put it, whole.
        for (const auto& [item, owner] : Whereabouts(members, clan)) expected[item] = owner;
        // Counts acknowledged moves over all clients, so that the main thread can kill the server
        // in the middle of the work.
        std::counting_semaphore<> moves(0);
        // One map for each client, written by that thread alone and read by others only after it
        // has been joined.
        std::vector<std::map<std::string, std::string>> acknowledged(members.size());
        {
            std::vector<std::jthread> clients;
            for (size_t i = 0; i < members.size(); ++i) {
                clients.emplace_back([&, i] {
                    std::vector<std::string> mine;
                    for (const auto& [item, who] : mover)
                        if (who == members[i].id) mine.push_back(item);
                    // Has no end of its own: the client stops when a call fails, which is what the
                    // kill brings about.
                    for (size_t step = 0;; ++step) {
                        // Takes the client's three items in turn, so each goes into the clan and
                        // comes back again and again.
                        const std::string& item = mine[step % mine.size()];
                        // The item's place is that of the last acknowledged move in this round or,
                        // if there was none, where it was found at the round's start. This decides
                        // the direction of the next move.
                        const bool inClan =
                            (acknowledged[i].contains(item) ? acknowledged[i][item] : expected[item]) == clan;
                        const auto moved = members[i].Call(
                            inClan ? TransferItemFromClanToProfileMethod : TransferItemFromProfileToClanMethod,
                            FunctionClanTransferItemRequest{.ClanID = clan, .ItemInstanceID = item});
                        // A move without a good answer is not recorded. It may or may not have
                        // been stored, and it is the one that the tally below allows for.
                        if (moved.Code() != ServiceCode::None) return;
                        acknowledged[i][item] = inClan ? members[i].id : clan;
                        // Released only after the move is recorded, so the main thread counts no
                        // move that is missing from the map.
                        moves.release();
                    }
                });
            }
            // Waits for 20 moves in the first round, then 29, 38, 47, 56 and 65, so the kills fall
            // at different points. The time limit turns a stuck server into a failed check and not
            // an endless wait.
            for (int i = 0; i < 20 + 9 * round; ++i) EXPECT_TRUE(moves.try_acquire_for(std::chrono::seconds(30)));
            // Has to stay inside this block. Its end joins the clients, and they stop only once
            // the server is gone.
            server.Stop(SIGKILL);
        }
        // The clients have ended, so their records can be merged. What they acknowledged replaces
        // what was known at the start of the round.
        for (const auto& moved : acknowledged)
            for (const auto& [item, owner] : moved) expected[item] = owner;
        // Only the move in flight at the kill may differ: it is checked at the next start.
        ServerProcess again(data.Get());
        // The restarted server is a new process with a URL of its own, so the connections have to
        // be made anew.
        for (TestPlayer& member : members) member.send = HttpConnection(again.Url());
        const auto where = Whereabouts(members, clan);
        EXPECT_EQ(where.size(), 12u) << "each item exists once";
        int unsure = 0;
        // Counts the items that are not where the last acknowledged move left them.
        for (const auto& [item, owner] : where) unsure += owner != expected[item];
        // A client waits for each answer before it sends the next move, so it has at most one open
        // at the kill. With four members, up to 4 items may differ; a fifth would be an
        // acknowledged move that was lost.
        EXPECT_LE(unsure, int(members.size())) << "beyond the one move in flight for each member";
    }
    // Opens the folder once more in this process, after the last server process has gone, because
    // the check of the ledger needs the service itself and not a connection to it.
    server::CloudService service({.dataFolder = data.Get()});
    EXPECT_THAT(LedgerFaults(service), testing::IsEmpty());
}

}  // namespace
}  // namespace vq
