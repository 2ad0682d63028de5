/*
 * Measures the friends functions against databases filled beforehand. A CloudService in this
 * process writes the players and friendships straight into a temporary folder, and the requests
 * are made ready with the players' tickets. That service has to be gone before a ServerProcess
 * opens the same folder, hence the inner scopes and the constructor of `Checks`. The server is
 * then called over HTTP, by 64 clients at once for the rates and by a single connection for the
 * time of a friends list.
 */
#include <random>
#include <thread>

#include "bench.h"
#include "load.h"
#include "protocol/community/friends.h"
#include "protocol/function_utils.h"
#include "server/cloud/accounts/display_names.h"
#include "server/cloud/accounts/profiles.h"
#include "server/cloud/accounts/tickets.h"
#include "support/server_process.h"
#include "support/test_cloud.h"

namespace vq {
namespace {

constexpr int kClients = 64;
constexpr int kPerCommit = 50;
constexpr int kRowsPerCommit = 50'000;

// Makes the players in batches of 50 for each Administer call, so 2,000 of them take 40 calls. The
// running size of the list numbers the names, which keeps them distinct across batches.
std::vector<TestPlayer> Players(server::CloudService& service, int count) {
    std::vector<TestPlayer> players;
    while (players.size() < size_t(count)) {
        service.Administer([&](server::Call& call) {
            for (int batch = 0; batch < kPerCommit && players.size() < size_t(count); ++batch) {
                const std::string id = server::CreateProfile(call);
                server::SetDisplayName(call, id, fmt::format("Rider{}", players.size()));
                players.push_back({{}, id, server::IssueTicket(call, id)});
            }
        });
    }
    return players;
}

/// Stores the pairs as friendships both ways, as accepting would have, without the limits of the title.
void Befriend(server::CloudService& service, const std::vector<std::pair<std::string, std::string>>& pairs) {
    for (size_t done = 0; done < pairs.size();) {
        service.Administer([&](server::Call& call) {
            // A pair makes two rows, so one call takes up to 25,000 pairs; `done` lives outside
            // the call and carries on where the last one stopped.
            for (int row = 0; row < kRowsPerCommit && done < pairs.size(); row += 2, ++done) {
                call.db.Execute("INSERT INTO friendships (profile, friend) VALUES (?1, ?2), (?2, ?1)",
                                pairs[done].first, pairs[done].second);
            }
        });
    }
}

/// `total` friendships, both ways, between the players stored: each with the players 1, then 2, then 3… places after
/// it round the circle of them, so that all have about as many friends. One statement, since a row at a time would
/// take minutes for a million.
void BefriendInCircle(server::CloudService& service, int total) {
    // `steps` counts just far enough to reach the total, and the last step may cover part of the
    // circle. With 1,000 players and a total of 10,000 there are 10 steps, so a player is paired
    // with the 10 after and the 10 before, 20 friends in all. With 2,000 players and a total of
    // 1,000 there is one step, taken by places 0 to 999. The steps must stay below half the number
    // of players, or the same pair would come up from both sides.
    service.Administer([&](server::Call& call) {
        call.db.Execute(R"(
            WITH RECURSIVE
                numbered AS (SELECT id, row_number() OVER (ORDER BY id) - 1 AS place FROM profiles),
                players AS (SELECT count(*) AS count FROM profiles),
                steps (step) AS (SELECT 1 UNION ALL SELECT step + 1 FROM steps, players WHERE step * count < ?1),
                pairs AS (
                    SELECT one.id AS one, other.id AS other FROM numbered AS one, steps, players, numbered AS other
                    WHERE (step - 1) * count + one.place < ?1 AND other.place = (one.place + step) % count)
            INSERT INTO friendships (profile, friend)
            SELECT one, other FROM pairs UNION ALL SELECT other, one FROM pairs)",
                        total);
    });
}

CloudRequest RequestOf(const TestPlayer& player, Endpoint endpoint, const Json& body) {
    return {endpoint.Path(), player.ticket, body.Text()};
}

Load Measure(const std::string& url, const std::vector<CloudRequest>& requests) {
    // The clients share the list but draw from generators of their own, so no lock is needed. The
    // list must not be empty, since its size is the divisor, and must stay unchanged until the
    // load has ended, since references into it are handed out.
    return MeasureLoad(url, kClients, [&](int, std::mt19937& luck) -> const CloudRequest& {
        return requests[luck() % requests.size()];
    });
}

const Bench badge({"friends_badge_polls_per_s", "friends_badge_p99_ms"}, [] {
    const TemporaryFolder data;
    std::vector<CloudRequest> polls;
    {
        server::CloudService service({.dataFolder = data.Get()});
        const std::vector<TestPlayer> players = Players(service, 1000);
        // Each player has a few requests waiting, and a few friends.
        service.Administer([&](server::Call& call) {
            // The senders are the next three players in the list, wrapping at its end: player 999
            // hears from players 0, 1 and 2.
            for (size_t one = 0; one < players.size(); ++one) {
                for (size_t step = 1; step <= 3; ++step)
                    call.db.Execute("INSERT INTO friend_requests (sender, receiver) VALUES (?, ?)",
                                    players[(one + step) % players.size()].id, players[one].id);
            }
        });
        BefriendInCircle(service, 10'000);
        for (const TestPlayer& player : players)
            polls.push_back(RequestOf(player, ServerFunctions::GetFriendsBadgeMethod, ToJson(FunctionBaseRequest{})));
    }
    const ServerProcess server(data.Get());
    const Load load = Measure(server.Url(), polls);
    Report("friends_badge_polls_per_s", load.perSecond);
    Report("friends_badge_p99_ms", load.p99Ms);
});

const Bench list({"friends_list_ms"}, [] {
    constexpr int kFriends = FriendsMetaData::MAX_FRIEND_VALUE;
    const TemporaryFolder data;
    CloudRequest read;
    {
        server::CloudService service({.dataFolder = data.Get()});
        const std::vector<TestPlayer> players = Players(service, kFriends + 1);
        std::vector<std::pair<std::string, std::string>> pairs;
        for (int other = 1; other <= kFriends; ++other) pairs.emplace_back(players[0].id, players[other].id);
        Befriend(service, pairs);
        // Half of them are about now.
        service.Administer([&](server::Call& call) {
            // The odd places are marked online until an hour from now, which leaves the status in
            // place while the list is being timed.
            for (int other = 1; other <= kFriends; other += 2)
                call.db.Execute("UPDATE profiles SET last_seen = ?1, online_until = ?2 WHERE id = ?3", call.now,
                                call.now + std::chrono::hours(1), players[other].id);
        });
        const FunctionGetFriendsListRequest request{{}, {.LoadAvatar = true, .LoadOnlineStatus = true}};
        read = RequestOf(players[0], ServerFunctions::GetFriendsListMethod, ToJson(request));
    }
    const ServerProcess server(data.Get());
    const auto send = HttpConnection(server.Url());
    const CloudAnswer answer = FunctionUtils::Decode(ServerFunctions::GetFriendsListMethod, send(read));
    // Checked once before timing, so that the figure stands for a full list and not for a quick
    // error or a shorter answer.
    VQ_ASSERT(!answer.error && FromJson<FunctionFriendsResult>(answer.body).Profiles.size() == size_t(kFriends));
    const auto once = [&] {
        const double sent = WallMilliseconds();
        VQ_ASSERT(send(read).status == CloudResponse::kOk);
        return WallMilliseconds() - sent;
    };
    for (int i = 0; i < 5; ++i) once();
    std::vector<double> times;
    for (int i = 0; i < 50; ++i) times.push_back(once());
    // The median of 50 calls, so that a few slow ones do not move it.
    Report("friends_list_ms", Percentile(times, 0.5));
});

/// A database of 2,000 players with that many friendships stored among them, and checks between random pairs.
struct Checks {
    explicit Checks(int friendships) {
        server::CloudService service({.dataFolder = data.Get()});
        const std::vector<TestPlayer> players = Players(service, 2000);
        BefriendInCircle(service, friendships);
        // The fixed seed and the equal number of players make both databases get checks between
        // the same places in their lists. What differs is the answers: with a million friendships
        // about half of the random pairs are friends, with a thousand about one in 2,000.
        std::mt19937 luck(1);
        while (requests.size() < 4000) {
            const TestPlayer& one = players[luck() % players.size()];
            const TestPlayer& other = players[luck() % players.size()];
            if (one.id == other.id) continue;
            requests.push_back(
                RequestOf(one, ServerFunctions::CheckFriendshipMethod, ToJson(FunctionFriendsRequest{{}, other.id})));
        }
    }

    /// Checks a second from 64 clients.
    double PerSecond() const {
        // A new server process for each run, so that nothing it holds in memory carries over to
        // the next; the folder stays, as it belongs to the object.
        const ServerProcess server(data.Get());
        return Measure(server.Url(), requests).perSecond;
    }

    TemporaryFolder data;
    std::vector<CloudRequest> requests;
};

// The figure is the rate with few friendships over the rate with many: near 1 when the size of the
// table hardly matters, and 2 if 3,000 checks a second fell to 1,500. It runs only when named.
const Bench growth(
    {"friends_growth"},
    [] {
        // The best of three runs of each, taken in turn, since other work on the machine moves a single run.
        const Checks few(1000), many(1'000'000);
        double fewBest = 0, manyBest = 0;
        for (int run = 0; run < 3; ++run) {
            fewBest = std::max(fewBest, few.PerSecond());
            manyBest = std::max(manyBest, many.PerSecond());
        }
        Report("friends_growth", fewBest / manyBest);
    },
    true);

}  // namespace
}  // namespace vq
