/*
 * Loads a server process with 64 client threads, over HTTP, to measure leaderboard reads and duel
 * matchmaking. The players are first written to a temporary folder by a service inside this
 * process, which is gone before the server starts on the same folder. Clients then call back to
 * back through one second of warm-up and four measured seconds. Each keeps its results in a slot
 * of its own, and these are merged once the threads have been joined.
 */
#include <thread>

#include "bench.h"
#include "protocol/community/leaderboards.h"
#include "protocol/community/matchmaking.h"
#include "protocol/constants.h"
#include "server/cloud/accounts/profiles.h"
#include "server/cloud/accounts/tickets.h"
#include "support/server_process.h"
#include "support/test_cloud.h"

namespace vq {
namespace {

constexpr int kClients = 64;
constexpr double kWarmUpMs = 1000;
constexpr double kMeasuredMs = 4000;
constexpr int kPlayersPerCommit = 200;
constexpr int kMostExperience = 1'000'000;

/// Players whose experience is spread over the board, each online now and then.
std::vector<TestPlayer> Populate(const Path& dataFolder, size_t count) {
    server::CloudService service({.dataFolder = dataFolder});
    std::vector<TestPlayer> players;
    // A fixed seed, so that the board does not differ from one run to the next.
    std::mt19937 luck(7);
    while (players.size() < count) {
        service.Administer([&](server::Call& call) {
            // Both limits are checked, so the last batch may be short: 1,000 players take five
            // batches of 200.
            for (int batch = 0; batch < kPlayersPerCommit && players.size() < count; ++batch) {
                const std::string id = server::CreateProfile(call);
                // The hours are 0 or 1, so about half of the players are online for the next hour
                // and the rest until just now.
                call.db.Execute("UPDATE profiles SET experience = ?, online_until = ? WHERE id = ?",
                                int(luck() % kMostExperience), call.now + std::chrono::hours(luck() % 2), id);
                players.push_back({{}, id, server::IssueTicket(call, id)});
            }
        });
    }
    return players;
}

struct Load {
    double perSecond;
    double p99Ms;
};

/// Each client asks in turn as any of the players, and is answered before it asks again.
Load MeasureReads(size_t playerCount, Endpoint endpoint, const std::string& body) {
    // Declared first and so destroyed last, after the server that works in it.
    const TemporaryFolder data;
    const std::vector<TestPlayer> players = Populate(data.Get(), playerCount);
    const ServerProcess server(data.Get());
    const double start = WallMilliseconds() + kWarmUpMs, end = start + kMeasuredMs;
    // One list for each client, so that the threads need no lock.
    std::vector<std::vector<double>> waits(kClients);
    std::vector<std::jthread> clients;
    for (int client = 0; client < kClients; ++client) {
        // The connection is made here and moved into the thread's function, so no two clients
        // share one.
        clients.emplace_back([&, client, send = HttpConnection(server.Url())] {
            std::mt19937 luck(client);
            for (size_t turn = 0;; ++turn) {
                const TestPlayer& player = players[luck() % players.size()];
                const double sent = WallMilliseconds();
                // The last field differs for every call of the run: client 3 sends "3-17" on its
                // turn 17.
                const CloudResponse response =
                    send({endpoint.Path(), player.ticket, body, fmt::format("{}-{}", client, turn)});
                const double answered = WallMilliseconds();
                VQ_ASSERT(response.status == CloudResponse::kOk);
                // Only every fiftieth answer is decoded, which spares the clients' processor time;
                // the status is checked on all.
                if (turn % 50 == 0) VQ_ASSERT(!FunctionUtils::Decode(endpoint, response).error);
                // Tested after the answer, so a call still under way at the end is completed but
                // not counted.
                if (answered > end) return;
                // The time of the answer decides: a call sent during the warm-up and answered
                // after it counts, with its whole wait.
                if (answered > start) waits[client].push_back(answered - sent);
            }
        });
    }
    // Destroying a jthread joins it, so the lists are complete before they are read.
    clients.clear();
    std::vector<double> all;
    for (const std::vector<double>& some : waits) all.insert(all.end(), some.begin(), some.end());
    // 80,000 answers in 4,000 ms make 20,000 a second.
    return {all.size() * 1000 / kMeasuredMs, Percentile(all, 0.99)};
}

std::string BoardRequest(int count) {
    return ToJson(FunctionGetLeaderboardRequest{
                      {}, std::string(PlayerExpStatistic), {.LoadAvatar = true, .LoadOnlineStatus = true}, count})
        .Text();
}

Load MeasureTop(size_t playerCount) {
    return MeasureReads(playerCount, ServerFunctions::GetLeaderboardMethod, BoardRequest(50));
}

const Bench top({"board_top_p99_ms"}, [] { Report("board_top_p99_ms", MeasureTop(100'000).p99Ms); });

const Bench around({"board_around_p99_ms"}, [] {
    Report("board_around_p99_ms",
           MeasureReads(100'000, ServerFunctions::GetLeaderboardAroundProfileMethod, BoardRequest(20)).p99Ms);
});

// The small board's rate over the large one's: 1 means that size costs nothing, 2 that the large
// board is served at half the rate.
const Bench growth({"board_growth"}, [] {
    const Load many = MeasureTop(100'000);
    Report("board_growth", MeasureTop(1'000).perSecond / many.perSecond);
});

/// Each client, as its own player, makes a duel ticket and reads it until it is matched, and again.
const Bench tickets({"match_tickets_per_s"}, [] {
    const TemporaryFolder data;
    const std::vector<TestPlayer> players = Populate(data.Get(), kClients);
    const ServerProcess server(data.Get());
    const double start = WallMilliseconds() + kWarmUpMs, end = start + kMeasuredMs;
    std::vector<int> matched(kClients);
    std::vector<std::jthread> clients;
    for (int client = 0; client < kClients; ++client) {
        clients.emplace_back([&, client] {
            const TestPlayer& player = players[client];
            const TestPlayer caller{HttpConnection(server.Url()), player.id, player.ticket};
            const CreateMatchmakingTicketRequest create{
                {{player.id, std::string(QuobConstants::EntityPlayerType)}, {"{}"}}, 60, std::nullopt, "Duel"};
            while (WallMilliseconds() < end) {
                const auto ticket = caller.Call(ServiceCalls::CreateMatchmakingTicket, create);
                VQ_ASSERT(ticket);
                while (true) {
                    const auto read = caller.Call(ServiceCalls::GetMatchmakingTicket,
                                                  GetMatchmakingTicketRequest{ticket->TicketId, "Duel"});
                    VQ_ASSERT(read);
                    if (read->Status == TicketStatus::Matched) break;
                    // Leaves the thread's function, not just the polling loop; a canceled ticket
                    // ends this client's run.
                    if (read->Status == TicketStatus::Canceled || WallMilliseconds() > end) return;
                }
                const double now = WallMilliseconds();
                // Counts tickets, not duels: a match adds one for each player who reads it within
                // the window.
                if (now > start && now < end) ++matched[client];
            }
        });
    }
    clients.clear();
    int all = 0;
    for (const int some : matched) all += some;
    Report("match_tickets_per_s", all * 1000 / kMeasuredMs);
});

}  // namespace
}  // namespace vq
