#include <SQLiteCpp/SQLiteCpp.h>

#include <thread>

#include "bench.h"
#include "protocol/accounts/profile_entity.h"
#include "protocol/community/battle_pass.h"
#include "protocol/community/tasks.h"
#include "server/cloud/accounts/profile_actions.h"
#include "server/cloud/accounts/profiles.h"
#include "server/cloud/accounts/tickets.h"
#include "server/cloud/economy/wallet.h"
#include "support/server_process.h"
#include "support/shopper.h"

namespace vq {
namespace {

constexpr int kClients = 64;
constexpr int kManyClients = 512;
constexpr double kWarmUpMs = 1000;
constexpr double kMeasuredMs = 4000;
constexpr int kPlayersPerCommit = 50;
/// Unpacking every answer would have the clients take the processors that the server is measured on.
constexpr int kUnpackEvery = 50;

/// What each stored player has done before the measure starts.
using Preparation = void (*)(server::Call& call);

/// Players with all that a new account gets, and coins that never run out.
std::vector<TestPlayer> Populate(const Path& dataFolder, size_t count, Preparation prepare) {
    server::CloudService service({.dataFolder = dataFolder});
    std::vector<TestPlayer> players;
    while (players.size() < count) {
        service.Administer([&](server::Call& call) {
            for (int batch = 0; batch < kPlayersPerCommit && players.size() < count; ++batch) {
                const std::string id = server::CreateProfile(call);
                server::Wallet(call, id).Add("GD", 1'000'000'000);
                if (prepare) {
                    server::Call player = call.For(id);
                    prepare(player);
                }
                players.push_back({{}, id, server::IssueTicket(call, id)});
            }
        });
    }
    return players;
}

struct Work {
    Endpoint endpoint;
    std::string body;
    bool mayBeRefused = false;  ///< A claim that another made first, say.
};

struct Load {
    double perSecond;
    double p99Ms;
};

/// Each client takes the kinds of work in turn, each time as any one of the stored players, or with `ownAccounts` as
/// the one player that is its own, then waits up to `mostThinkMs`. Each call has a request id of its own, as the
/// game's do.
Load Measure(size_t playerCount, const std::vector<Work>& work, int clientCount = kClients, bool ownAccounts = false,
             int mostThinkMs = 0, Preparation prepare = nullptr) {
    const TemporaryFolder data;
    const std::vector<TestPlayer> players = Populate(data.Get(), playerCount, prepare);
    const ServerProcess server(data.Get());

    const double start = WallMilliseconds() + kWarmUpMs, end = start + kMeasuredMs;
    std::vector<std::vector<double>> waits(clientCount);
    std::vector<std::jthread> clients;
    for (int client = 0; client < clientCount; ++client) {
        clients.emplace_back([&, client, send = HttpConnection(server.Url())] {
            std::mt19937 luck(client);
            for (size_t turn = 0;; ++turn) {
                const auto& [endpoint, body, mayBeRefused] = work[turn % work.size()];
                const TestPlayer& player = players[ownAccounts ? client : luck() % players.size()];
                const double sent = WallMilliseconds();
                const CloudResponse response =
                    send({endpoint.Path(), player.ticket, body, fmt::format("{}-{}", client, turn)});
                const double answered = WallMilliseconds();
                VQ_ASSERT(response.status == CloudResponse::kOk);
                if (luck() % kUnpackEvery == 0)
                    VQ_ASSERT(mayBeRefused || !FunctionUtils::Decode(endpoint, response).error);
                if (answered > end) return;
                if (answered > start) waits[client].push_back(answered - sent);
                if (mostThinkMs) std::this_thread::sleep_for(std::chrono::milliseconds(luck() % (mostThinkMs + 1)));
            }
        });
    }
    clients.clear();

    std::vector<double> all;
    for (const std::vector<double>& some : waits) all.insert(all.end(), some.begin(), some.end());
    return {all.size() * 1000 / kMeasuredMs, Percentile(all, 0.99)};
}

/// One row at a time, as durably as the service writes.
double BareCommitsPerSecond() {
    const TemporaryFolder folder;
    SQLite::Database db((folder / "bare.db").string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; CREATE TABLE rows (value INTEGER)");
    SQLite::Statement insert(db, "INSERT INTO rows VALUES (1)");
    int commits = 0;
    for (const double end = WallMilliseconds() + kMeasuredMs; WallMilliseconds() < end; ++commits) {
        insert.exec();
        insert.reset();
    }
    return commits * 1000 / kMeasuredMs;
}

const Bench purchases({"purchases_per_s", "bare_commits_per_s", "purchase_ratio"}, [] {
    // A chest, since a player may own only one of each thing to wear.
    const PurchaseItemRequest chest{std::string(CatalogKeys::Items), "box_wooden", "GD", 60, "market"};
    const double bought = Measure(100, {{ServiceCalls::PurchaseItem, ToJson(chest).Text()}}).perSecond;
    const double bare = BareCommitsPerSecond();
    Report("purchases_per_s", bought);
    Report("bare_commits_per_s", bare);
    Report("purchase_ratio", bought / bare);
});

Load MeasureReads(size_t playerCount) {
    const FunctionGetProfileDetailRequest profile{.Constraints = QuobProfileConstraints::Default()};
    return Measure(playerCount, {{ServerFunctions::GetProfileDetailMethod, ToJson(profile).Text()},
                                 {ServerFunctions::GetProfileInventoryMethod, ""}});
}

const Bench reads({"cloud_reads_per_s", "cloud_p99_ms"}, [] {
    const Load load = MeasureReads(100);
    Report("cloud_reads_per_s", load.perSecond);
    Report("cloud_p99_ms", load.p99Ms);
});

const Bench crowd({"cloud_clients_p99_ms", "cloud_clients_per_s"}, [] {
    const FunctionGetProfileDetailRequest profile{.Constraints = QuobProfileConstraints::Default()};
    const PurchaseItemRequest chest{std::string(CatalogKeys::Items), "box_wooden", "GD", 60, "market"};
    // Back to back, each client calling again as soon as it is answered: the most that 512 players can ask of it.
    const Load load = Measure(kManyClients,
                              {{ServerFunctions::GetProfileDetailMethod, ToJson(profile).Text()},
                               {ServiceCalls::PurchaseItem, ToJson(chest).Text()},
                               {ServerFunctions::GetProfileInventoryMethod, ""}},
                              kManyClients, /*ownAccounts=*/true);
    Report("cloud_clients_p99_ms", load.p99Ms);
    Report("cloud_clients_per_s", load.perSecond);
});

const Bench growth({"cloud_growth"}, [] {
    const Load many = MeasureReads(100'000);
    Report("cloud_growth", MeasureReads(100).perSecond / many.perSecond);
});

const Bench taskPoints({"task_points_per_s", "task_point_ratio"}, [] {
    // A count that never completes the achievement, so that every call is a write that counts.
    const FunctionModifyAchievementPointsRequest point{{}, "task_regular", 1, ModifyMethod::UPDATE};
    const double points = Measure(100, {{ServerFunctions::AddAchievementPointsMethod, ToJson(point).Text()}}).perSecond;
    Report("task_points_per_s", points);
    Report("task_point_ratio", points / BareCommitsPerSecond());
});

/// The player has drawn the day's tasks and counted toward them and an achievement.
void Draw(server::Call& call) {
    const FunctionProfileTasksRequest daily{{call.profile}, {}, "daily", 0};
    server::RunFunction(call, ServerFunctions::GetTasksForProfileMethod.name, ToJson(daily).Text());
    const FunctionModifyAchievementPointsRequest point{{call.profile}, "task_regular", 1, ModifyMethod::ADD};
    server::RunFunction(call, ServerFunctions::AddAchievementPointsMethod.name, ToJson(point).Text());
}

Load MeasureTaskReads(size_t playerCount) {
    const FunctionProfileTasksRequest daily{{}, {}, "daily", 0};
    return Measure(playerCount,
                   {{ServerFunctions::GetTasksForProfileMethod, ToJson(daily).Text()},
                    {ServerFunctions::GetProfileAchievementsMethod, ToJson(FunctionGetAchievementsRequest{}).Text()}},
                   kClients, false, 0, Draw);
}

const Bench taskGrowth({"tasks_growth"}, [] {
    const Load many = MeasureTaskReads(100'000);
    Report("tasks_growth", MeasureTaskReads(100).perSecond / many.perSecond);
});

/// The player holds every ticket of the running pass, has its whole tree's experience and no daily limit, so that
/// each level's two rewards wait to be claimed.
void ReachEveryLevel(server::Call& call) {
    for (const char* ticket : {"premium", "wings"}) {
        const FunctionTicketRequest grant{{call.profile}, "spring_gallop", ticket, 0};
        server::RunFunction(call, ServerFunctions::GrantTicketMethod.name, ToJson(grant).Text());
    }
    const FunctionAddPassExpRequest exp{{{call.profile}, "spring_gallop", 0}, 1'000'000};
    server::RunFunction(call, ServerFunctions::AddBattlePassExpirienceMethod.name, ToJson(exp).Text());
    call.db.Execute(
        "UPDATE battle_pass_states SET state = json_set(state, '$.DisableTimeLimit', json('true')) "
        "WHERE profile = ?",
        call.profile);
}

const Bench passClaims({"pass_claims_per_s", "pass_claim_ratio"}, [] {
    // Each claim is of a player drawn at random, so that few find their reward taken already.
    std::vector<Work> claims;
    for (int level = 0; level < 35; ++level)
        for (const bool premium : {false, true}) {
            const FunctionGetPassRewardRequest claim{{{}, "spring_gallop", 0}, level, premium};
            claims.push_back({ServerFunctions::GetRewardFromBattlePassInstanceMethod, ToJson(claim).Text(), true});
        }
    const double claimed = Measure(2000, claims, kClients, false, 0, ReachEveryLevel).perSecond;
    Report("pass_claims_per_s", claimed);
    Report("pass_claim_ratio", claimed / BareCommitsPerSecond());
});

}  // namespace
}  // namespace vq
