/*
 * Measures clan task points, the reading of a full member list and the search for a clan by name.
 * Services run in this process: the load benches and the member list reach theirs through an HTTP
 * server, while the search calls its service directly. The point benches replace the configured
 * tasks through the service's `extend` hook, then build every request before the load starts, so
 * that clients only pick from lists. Those lists are laid out by client, and the functions that
 * pick from them rely on that order.
 */
#include <random>
#include <thread>

#include "bench.h"
#include "load.h"
#include "protocol/community/clans.h"
#include "server/cloud/accounts/display_names.h"
#include "server/cloud/accounts/name_folding.h"
#include "server/cloud/accounts/profiles.h"
#include "server/cloud/accounts/tickets.h"
#include "server/cloud/cloud_service.h"
#include "server/cloud/community/clans.h"
#include "server/cloud/http_server.h"
#include "support/server_process.h"
#include "support/test_cloud.h"

namespace vq {
namespace {

constexpr int kClients = 64;

/// Three tasks that no number of points completes, so that every call adds its point.
void EndlessTasks(server::Features& features) {
    // A copy, changed and then provided again, so that settings not touched here stay as they
    // were.
    ClanTaskData data = features.Get<ClanTaskData>();
    data.DailyTasksCount = 3;
    data.Tasks.resize(3);
    for (size_t i = 0; i < data.Tasks.size(); ++i) {
        // Clears whatever the configured task held, so that none of its rewards or events remain.
        data.Tasks[i] = {};
        data.Tasks[i].ID = fmt::format("endless_{}", i);
        data.Tasks[i].Type = TaskType::STEPS;
        data.Tasks[i].Steps = 1'000'000'000;
    }
    features.Provide(std::move(data));
}

/// A clan of `members` named players with tickets, the first its owner; the member limit is not asked.
std::pair<std::string, std::vector<TestPlayer>> Clan(server::CloudService& service, int members) {
    std::vector<TestPlayer> players;
    std::string clanID;
    // The whole clan is made in one call, so this suits small member counts.
    service.Administer([&](server::Call& call) {
        for (int i = 0; i < members; ++i) {
            const std::string id = server::CreateProfile(call);
            server::SetDisplayName(call, id, fmt::format("Rider{}", i));
            players.push_back({{}, id, server::IssueTicket(call, id)});
            // The owner must come first: creating the clan sets the id that every later member is
            // admitted to.
            if (i == 0) {
                // The clan is created in the first player's name, whereas the others are admitted
                // by the administering call itself.
                server::Call owner = call.For(id);
                clanID = server::Clans::Create(owner, {.DisplayName = "Benchers"}).ClanID;
            } else {
                server::Clans::Admit(call, clanID, id, ClanMetaData::MemberRoleID);
            }
        }
    });
    return {clanID, players};
}

Load Measure(const std::string& url, const std::vector<CloudRequest>& requests) {
    return MeasureLoad(url, kClients, [&](int client, std::mt19937& luck) -> const CloudRequest& {
        // Needs three requests for each client, stored together: client 5 picks among 15, 16 and
        // 17, and client 63 reaches 191, the last of 192.
        return requests[client * 3 + luck() % 3];
    });
}

const Bench points({"clan_points_per_s", "clan_points_p99_ms"}, [] {
    const TemporaryFolder data;
    server::CloudService service({.dataFolder = data.Get(), .extend = EndlessTasks});
    // All the clients are members of one clan, so their points go to the same three tasks.
    const auto [clanID, players] = Clan(service, kClients);
    std::vector<CloudRequest> requests;
    // Players outside and tasks inside, which keeps each player's three requests side by side as
    // `Measure` expects.
    for (const TestPlayer& player : players) {
        for (int task = 0; task < 3; ++task) {
            const FunctionModifyClanTasksPointsRequest point{
                .ClanID = clanID, .TaskID = fmt::format("endless_{}", task), .Points = 1};
            requests.push_back({ServerFunctions::AddClanTaskPointsMethod.Path(), player.ticket, ToJson(point).Text()});
        }
    }
    // Declared after the service that it serves, so it is destroyed before it.
    const server::HttpServer http(service, {});
    const Load load = Measure(http.Url(), requests);
    Report("clan_points_per_s", load.perSecond);
    Report("clan_points_p99_ms", load.p99Ms);
});

/// Twenty one-shot tasks for each clan, each adding to the clan's experience and paying its contributor, so that a
/// clan's first point toward each completes it and runs its actions.
void OneShotTasks(server::Features& features) {
    ClanTaskData data = features.Get<ClanTaskData>();
    data.DailyTasksCount = 20;
    data.RewardDelivery = {};
    data.Tasks.resize(20);
    for (size_t i = 0; i < data.Tasks.size(); ++i) {
        // The assignment empties the slot and yields a reference to it, so the lines below fill
        // the stored task.
        QuobClanTask& task = data.Tasks[i] = {};
        task.ID = fmt::format("once_{}", i);
        task.Type = TaskType::ONE_SHOT;
        task.ProfileReward.BundledVirtualCurrencies["GD"] = 5;
        task.ClanEvents.Events.push_back(
            {ClanEventType::ADD_STATISTIC_VALUE, R"({"StatisticName": "ClanExp", "StatisticValue": 30})"});
    }
    features.Provide(std::move(data));
}

const Bench completions({"clan_points_done_per_s"}, [] {
    // Each client owns clans enough that every call of the run completes a task of its own.
    constexpr int kClansPerClient = 100;
    const TemporaryFolder data;
    server::CloudService service({.dataFolder = data.Get(), .extend = OneShotTasks});
    // 100 clans of 20 tasks give each client 2,000 requests, 128,000 in all, and no task appears
    // twice.
    std::vector<std::vector<CloudRequest>> requests(kClients);
    service.Administer([&](server::Call& call) {
        for (int client = 0; client < kClients; ++client) {
            for (int clan = 0; clan < kClansPerClient; ++clan) {
                const std::string id = server::CreateProfile(call);
                // Unique over the whole run, which keeps the names apart: clan 5 of client 2 is
                // number 205.
                const int number = client * kClansPerClient + clan;
                server::SetDisplayName(call, id, fmt::format("Rider{}", number));
                const std::string ticket = server::IssueTicket(call, id);
                // Each clan has an owner of its own, whose ticket then sends that clan's points.
                server::Call owner = call.For(id);
                const std::string clanID =
                    server::Clans::Create(owner, {.DisplayName = fmt::format("Herd{}", number)}).ClanID;
                for (int task = 0; task < 20; ++task) {
                    const FunctionModifyClanTasksPointsRequest point{
                        .ClanID = clanID, .TaskID = fmt::format("once_{}", task), .Points = 1};
                    requests[client].push_back(
                        {ServerFunctions::AddClanTaskPointsMethod.Path(), ticket, ToJson(point).Text()});
                }
            }
        }
    });
    // Each client's place in its list. It only moves forward, so no request is repeated and every
    // point meets an unfinished task.
    std::vector<size_t> next(kClients, 0);
    const server::HttpServer http(service, {});
    const Load load = MeasureLoad(http.Url(), kClients, [&](int client, std::mt19937&) -> const CloudRequest& {
        // The warm-up uses up requests too. A server fast enough to exhaust a list stops the bench
        // here, before it reads past the end; more clans per client would make room.
        VQ_ASSERT(next[client] < requests[client].size() && "a task to complete for every call of the run");
        return requests[client][next[client]++];
    });
    Report("clan_points_done_per_s", load.perSecond);
});

const Bench members({"clan_members_ms"}, [] {
    const TemporaryFolder data;
    server::CloudService service({.dataFolder = data.Get()});
    const auto [clanID, players] = Clan(service, 100);
    const server::HttpServer http(service, {});
    // A single connection that sends one call at a time, so the figure is a plain wait without
    // queueing behind others.
    const auto send = HttpConnection(http.Url());
    const FunctionGetClanProfilesRequest read{.ClanID = clanID, .Constraints = QuobProfileConstraints::Default()};
    const CloudRequest request{ServerFunctions::GetClanMembersMethod.Path(), players.front().ticket,
                               ToJson(read).Text()};
    std::vector<double> waits;
    for (int i = 0; i < 220; ++i) {
        const double sent = WallMilliseconds();
        VQ_ASSERT(send(request).status == CloudResponse::kOk);
        // The first 20 calls warm up, which leaves 200 samples for the median.
        if (i >= 20) waits.push_back(WallMilliseconds() - sent);
    }
    Report("clan_members_ms", Percentile(waits, 0.5));
});

/// The mean time of a search, in-process, with `count` clans stored.
double FindMs(int count) {
    const TemporaryFolder data;
    server::CloudService service({.dataFolder = data.Get()});
    // One real clan, whose owner serves as the creator of the inserted rows and as the searcher.
    const auto [clanID, players] = Clan(service, 1);
    constexpr int kPerCommit = 20'000;
    // Starts at 1 because that clan counts: for 100, rows 1 to 99 are inserted.
    for (int made = 1; made < count;) {
        service.Administer([&](server::Call& call) {
            for (int row = 0; row < kPerCommit && made < count; ++row, ++made) {
                const std::string name = fmt::format("Clan number {}", made);
                // Written straight to the table, which is far quicker than creating each clan with
                // an owner. The folded name must come from the server's own function, as the
                // searches below use another case.
                call.db.Execute(
                    "INSERT INTO clans (id, name, folded, description, visibility, avatar, data, created, creator) "
                    "VALUES (?, ?, ?, '', 0, '{}', '{}', ?, ?)",
                    fmt::format("{:016x}", made), name, server::FoldedName(name), call.now, players.front().id);
            }
        });
    }
    // Calls go straight to the service's handler, so no HTTP time hides the cost of the search.
    const TestPlayer searcher{std::bind_front(&server::CloudService::Handle, &service), players.front().id,
                              players.front().ticket};
    std::mt19937 luck(1);
    double total = 0;
    constexpr int kFinds = 2000;
    for (int i = 0; i < kFinds + 200; ++i) {
        // Draws from 1 to count - 1, the numbers that were inserted, so each search has a clan to
        // find. The count must be at least 2, or the remainder would divide by zero.
        const std::string name = fmt::format("clan NUMBER {}", 1 + luck() % (count - 1));
        const double sent = WallMilliseconds();
        VQ_ASSERT(searcher.Call(ServerFunctions::FindClanMethod, FunctionIDRequest{.ID = name}));
        // The 200 searches before this are a warm-up and are left out of the mean, which is over
        // 2,000.
        if (i >= 200) total += WallMilliseconds() - sent;
    }
    return total / kFinds;
}

// These are times and not rates, so the large count goes on top: 1 means no growth, and 3 that a
// search takes three times as long.
const Bench findGrowth({"clan_find_growth"}, [] { Report("clan_find_growth", FindMs(100'000) / FindMs(100)); });

}  // namespace
}  // namespace vq
