#include <fmt/ranges.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <thread>

#include "base/log.h"
#include "base/text.h"
#include "bench.h"
#include "protocol/accounts/profile_entity.h"
#include "protocol/community/battle_pass.h"
#include "protocol/community/calendar.h"
#include "protocol/community/chat.h"
#include "protocol/community/clans.h"
#include "protocol/community/friends.h"
#include "protocol/community/leaderboards.h"
#include "protocol/community/matchmaking.h"
#include "protocol/community/notifications.h"
#include "protocol/community/tasks.h"
#include "protocol/economy/inventory.h"
#include "protocol/economy/purchase.h"
#include "server/cloud/accounts/display_names.h"
#include "server/cloud/accounts/profiles.h"
#include "server/cloud/accounts/tickets.h"
#include "server/cloud/economy/wallet.h"
#include "support/server_process.h"
#include "support/shopper.h"

// The service as a long day of lobbies has it: scripted players doing what the lobby offers, each pausing between
// calls as a player does, while the server is killed with SIGKILL every few minutes and started again on the same
// database. `./bench.sh soak`; VOSQUETH_SOAK_MINUTES (30), VOSQUETH_SOAK_PLAYERS (500) and VOSQUETH_SOAK_KILL_MINUTES
// (4) change its length, crowd and pace of kills.

namespace vq {
namespace {

using namespace ServerFunctions;

constexpr int kPerCommit = 50;
constexpr int kClanEvery = 25;  ///< One player in so many founds an open clan.
constexpr int kMostThinkMs = 2000;
constexpr std::string_view kChest = "box_wooden";

int Setting(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::max(1, std::atoi(value)) : fallback;
}

/// The server of the moment, which clients follow from one life to the next.
class Server {
public:
    explicit Server(Path data) : data_(std::move(data)) { Start(); }

    void Restart() {
        std::unique_lock lock(mutex_);
        process_->Stop(SIGKILL);
        process_.reset();
        lock.unlock();
        Start();
    }

    /// The address and how many lives it has had.
    std::pair<std::string, int> Where() const {
        std::lock_guard lock(mutex_);
        return {url_, lives_};
    }

    /// Its resident memory now, in MiB.
    double ResidentMb() const {
        std::lock_guard lock(mutex_);
        if (!process_) return 0;
        const std::optional<std::string> status = ReadFile(fmt::format("/proc/{}/status", process_->Pid()));
        const size_t at = status ? status->find("VmRSS:") : std::string::npos;
        return at == std::string::npos ? 0 : std::atof(status->c_str() + at + 6) / 1024;
    }

    void Stop() {
        std::lock_guard lock(mutex_);
        process_.reset();
    }

private:
    void Start() {
        auto process = std::make_unique<ServerProcess>(data_);
        std::lock_guard lock(mutex_);
        url_ = process->Url();
        process_ = std::move(process);
        ++lives_;
    }

    const Path data_;
    mutable std::mutex mutex_;
    std::unique_ptr<ServerProcess> process_;
    std::string url_;
    int lives_ = 0;
};

/// What every client has seen, by kind of call.
struct Record {
    std::mutex mutex;
    std::map<std::string, std::vector<double>> waits;
    std::map<std::string, int> unanswered;
    int malformed = 0;
};

struct Player {
    TestPlayer self;
    bool founder = false;
    std::set<std::string> chests;  ///< Those whose purchase was acknowledged.
};

/// One player's afternoon in the lobby.
class Script {
public:
    Script(Player& player, const std::vector<Player>& everyone, Server& server, Record& record, unsigned seed)
        : player_(player), everyone_(everyone), server_(server), record_(record), luck_(seed) {}

    void Run(const std::atomic<bool>& stopping) {
        if (player_.founder) FoundClan();
        for (int turn = 0; !stopping; ++turn) {
            Move(turn);
            std::this_thread::sleep_for(std::chrono::milliseconds(luck_() % (kMostThinkMs + 1)));
        }
    }

private:
    /// The lobby's calls, about as often as its windows make them: badges and polls most, purchases and requests
    /// now and then.
    void Move(int turn) {
        const FunctionBaseRequest none;
        const TestPlayer& other = everyone_[luck_() % everyone_.size()].self;
        switch (luck_() % 25) {
            case 0:
            case 1: Ask("friends_badge", GetFriendsBadgeMethod, none); break;
            case 2: Ask("clan_badge", GetClanBadgeMethod, none); break;
            case 3: Ask("inbox_badge", GetNotificationBadgeMethod, none); break;
            case 4:
            case 5:
                Ask("chat_poll", GetMessagesFromChatMethod,
                    GetChatMessagesRequest{{}, std::string(ChatIDs::Global), 10});
                break;
            case 6: {
                const FunctionSendChatMessageRequest text{
                    .ChatID = std::string(ChatIDs::Global),
                    .ContentType = MessageContent::MESSAGE,
                    .MessageBody = fmt::format("Race at the windmill? ({})", turn)};
                Ask("chat_send", SendMessageToChatMethod, text);
                break;
            }
            case 7:
                Ask("profile", GetProfileDetailMethod,
                    FunctionGetProfileDetailRequest{.Constraints = QuobProfileConstraints::Default()});
                break;
            case 8: Ask("inventory", GetProfileInventoryMethod, FunctionGetInventoryRequest{}); break;
            case 9: Buy(); break;
            case 10: Ask("friend_request", SendFriendRequestMethod, FunctionFriendsRequest{{}, other.id}); break;
            case 11: AcceptFirstRequest(); break;
            case 12: Ask("friends_list", GetFriendsListMethod, FunctionGetFriendsListRequest{}); break;
            case 13:
                Ask("daily_tasks", GetTasksForProfileMethod, FunctionProfileTasksRequest{{}, {}, "daily", 0});
                break;
            case 14: Ask("achievements", GetProfileAchievementsMethod, FunctionGetAchievementsRequest{}); break;
            case 15: Ask("calendars", GetAllCalendarsMethod, FunctionCalendarRequest{}); break;
            case 16: Ask("notifications", GetNotificationsMethod, FunctionGetNotificationsRequest{}); break;
            case 17: JoinAClan(); break;
            case 18: Ask("clan_of_player", GetClanOfProfileMethod, GetClanEntityRequest{{other.id}}); break;
            case 19: Ask("pass_states", GetProfileBattlePassStatesMethod, FunctionBattlePassRequest{}); break;
            case 20: PassTaskPoint(); break;
            case 21: {
                FunctionGetLeaderboardRequest top{.StatisticName = "PlayerExp", .MaxCount = 50};
                top.Constraints = QuobProfileConstraints::Default();
                Ask("board_top", GetLeaderboardMethod, top);
                break;
            }
            case 22: Queue(); break;
            default: Ask("card_check", CheckFriendshipMethod, FunctionFriendsRequest{{}, other.id});
        }
    }

    /// The answer, or nothing when the server did not answer (it may have been killed meanwhile).
    template <class Request, class Result>
    std::optional<Outcome<Result>> Ask(const std::string& kind, const ServerCall<Request, Result>& call,
                                       const Request& request) {
        const auto [url, life] = server_.Where();
        if (life != life_) {
            send_ = HttpConnection(url);
            life_ = life;
        }
        const std::string id = fmt::format("{}-{}", player_.self.id, ++calls_);
        const double sent = WallMilliseconds();
        const CloudResponse response = send_({call.Path(), player_.self.ticket, ToJson(request).Text(), id});
        const double waited = WallMilliseconds() - sent;
        std::lock_guard lock(record_.mutex);
        if (response.status != CloudResponse::kOk) {
            ++record_.unanswered[kind];
            return std::nullopt;
        }
        record_.waits[kind].push_back(waited);
        const CloudAnswer answer = FunctionUtils::Decode(call, response);
        if (answer.error && answer.error->FabCode != ServiceCode::ExecutionError) return Outcome<Result>{answer.error};
        if (answer.error) {
            ++record_.malformed;
            return std::nullopt;
        }
        return Outcome<Result>{std::nullopt, FromJson<Result>(answer.body)};
    }

    /// A duel asked for, looked at, and given up.
    void Queue() {
        const EntityKey self{player_.self.id, std::string(QuobConstants::EntityPlayerType)};
        const auto ticket = Ask("match_ticket", ServiceCalls::CreateMatchmakingTicket,
                                CreateMatchmakingTicketRequest{{self, {"{}"}}, 120, std::nullopt, "Duel"});
        if (!ticket || !*ticket) return;
        Ask("match_read", ServiceCalls::GetMatchmakingTicket,
            GetMatchmakingTicketRequest{ticket->body.TicketId, "Duel"});
        Ask("match_cancel", ServiceCalls::CancelAllMatchmakingTicketsForPlayer,
            CancelAllMatchmakingTicketsForPlayerRequest{self, "Duel"});
    }

    /// A point toward the first of the pass's tasks that the player has not completed, as its + button gives.
    void PassTaskPoint() {
        const auto held =
            Ask("pass_tasks", GetBattlePassTasksMethod, FunctionBattlePassTasksRequest{{}, "spring_gallop"});
        if (!held || !*held) return;
        for (const QuobProfileTask& task : held->body.Tasks) {
            if (task.IsComplete()) continue;
            Ask("pass_task_point", AddBattlePassTaskPointsMethod,
                FunctionBattlePassAddTaskPointsRequest{{{}, "spring_gallop", task.ID}, 1});
            return;
        }
    }

    void Buy() {
        const PurchaseItemRequest chest{std::string(CatalogKeys::Items), std::string(kChest), "GD", 60, "market"};
        if (const auto bought = Ask("purchase", ServiceCalls::PurchaseItem, chest); bought && *bought)
            for (const ItemInstance& item : bought->body.Items) player_.chests.insert(item.ItemInstanceId);
    }

    void AcceptFirstRequest() {
        const auto asked = Ask("friend_requests", GetRequestedFriendsListMethod, FunctionGetFriendsListRequest{});
        if (!asked || !*asked || asked->body.Profiles.empty()) return;
        Ask("friend_accept", AcceptFriendRequestMethod,
            FunctionFriendsRequest{{}, asked->body.Profiles.begin()->first});
    }

    void FoundClan() {
        FunctionCreateClanRequest clan{.DisplayName = fmt::format("Soak {}", player_.self.id.substr(0, 8)),
                                       .Description = "Riders of the long afternoon",
                                       .Visibility = ClanVisibility::OPEN};
        clan.ProfileID = clan.EntityID = player_.self.id;
        Ask("clan_create", CreateClanMethod, clan);
    }

    /// A founder's open clan, found by its name, joined when the player has none.
    void JoinAClan() {
        const Player& founder = everyone_[luck_() % (everyone_.size() / kClanEvery) * kClanEvery];
        const auto found = Ask("clan_find", FindClanMethod,
                               FunctionIDRequest{{}, fmt::format("Soak {}", founder.self.id.substr(0, 8))});
        if (!found || !*found || found->body.ClanEntity.ClanID.empty()) return;
        Ask("clan_join", JoinToClanMethod, FunctionClanRequest{{}, found->body.ClanEntity.ClanID});
    }

    Player& player_;
    const std::vector<Player>& everyone_;
    Server& server_;
    Record& record_;
    std::mt19937 luck_;
    std::function<CloudResponse(const CloudRequest&)> send_;
    int life_ = 0;
    int calls_ = 0;
};

std::vector<Player> Populate(const Path& data, int count) {
    server::CloudService service({.dataFolder = data});
    std::vector<Player> players;
    while (players.size() < size_t(count)) {
        service.Administer([&](server::Call& call) {
            for (int batch = 0; batch < kPerCommit && players.size() < size_t(count); ++batch) {
                const std::string id = server::CreateProfile(call);
                server::SetDisplayName(call, id, fmt::format("Soaker{}", players.size()));
                server::Wallet(call, id).Add("GD", 1'000'000'000);
                players.push_back({{{}, id, server::IssueTicket(call, id)}, players.size() % kClanEvery == 0});
            }
        });
    }
    return players;
}

const Bench soak(
    {"soak_p99_ms", "soak_lost", "soak_ledger_faults", "soak_rss_growth"},
    [] {
        const int minutes = Setting("VOSQUETH_SOAK_MINUTES", 30);
        const int killEvery = Setting("VOSQUETH_SOAK_KILL_MINUTES", 4);
        const TemporaryFolder data;
        std::vector<Player> players = Populate(data.Get(), Setting("VOSQUETH_SOAK_PLAYERS", 500));
        Server server(data.Get());
        Record record;
        std::atomic<bool> stopping = false;
        {
            std::vector<std::jthread> clients;
            for (size_t i = 0; i < players.size(); ++i) {
                clients.emplace_back([&, i] { Script(players[i], players, server, record, i + 1).Run(stopping); });
            }
            // The peak of each life, each sampled every few seconds.
            std::vector<double> peaks(1);
            const double end = WallMilliseconds() + minutes * 60'000.0;
            double nextKill = WallMilliseconds() + killEvery * 60'000.0;
            while (WallMilliseconds() < end) {
                std::this_thread::sleep_for(std::chrono::seconds(5));
                peaks.back() = std::max(peaks.back(), server.ResidentMb());
                if (WallMilliseconds() < nextKill || WallMilliseconds() + 60'000 > end) continue;
                Log::Info("Killing the server after {:.0f} MiB at its peak", peaks.back());
                server.Restart();
                peaks.push_back(0);
                nextKill += killEvery * 60'000.0;
            }
            stopping = true;
            clients.clear();
            server.Stop();
            // The first lives start with the database's pages still to be cached, and the answers kept for resent
            // calls still to be filled up to their bound, so they peak lower: the figure sets the last life against
            // the one halfway, by when what is bounded has filled and what leaks has had as long again to grow. The
            // run's end cuts the last life short, so the lives set side by side are those that were killed.
            const size_t whole = peaks.size() > 2 ? peaks.size() - 1 : peaks.size();
            Report("soak_rss_growth", peaks[whole - 1] / peaks[(whole - 1) / 2]);
            Log::Info("Peak memory of each life, MiB: {}", fmt::join(peaks, ", "));
        }

        double worst = 0;
        for (auto& [kind, waits] : record.waits) {
            const double p99 = Percentile(waits, 0.99);
            worst = std::max(worst, p99);
            Log::Info("{:16} {:7} calls, p50 {:5.1f} ms, p99 {:5.1f} ms, {} unanswered", kind, waits.size(),
                      Percentile(waits, 0.5), p99, record.unanswered[kind]);
        }
        if (record.malformed) Log::Error("{} answers were failures of the server", record.malformed);
        Report("soak_p99_ms", worst);

        server::CloudService service({.dataFolder = data.Get()});
        Report("soak_ledger_faults", LedgerFaults(service).size());
        int lost = 0;
        for (const Player& player : players) {
            Shopper shopper(player.self);
            shopper.send = [&](const CloudRequest& request) { return service.Handle(request); };
            std::set<std::string> held;
            for (const ItemInstance& chest : shopper.InstancesOf(kChest)) held.insert(chest.ItemInstanceId);
            for (const std::string& chest : player.chests) lost += !held.contains(chest);
        }
        Report("soak_lost", lost);
    },
    /*onlyWhenNamed=*/true);

}  // namespace
}  // namespace vq
