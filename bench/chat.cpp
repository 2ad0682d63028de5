/*
 * Measures sending texts to the global chat and polling private chats, with 64 clients against a
 * server process. Each bench first stores its players, and for polls their messages, through a
 * service inside this process, and builds all its requests up front. That service's scope closes
 * before the server starts on the same folder. A further bench, run only when named, compares
 * polls of short and long chats.
 */
#include <random>
#include <thread>

#include "bench.h"
#include "load.h"
#include "protocol/community/chat.h"
#include "server/cloud/accounts/display_names.h"
#include "server/cloud/accounts/profiles.h"
#include "server/cloud/accounts/tickets.h"
#include "support/server_process.h"
#include "support/test_cloud.h"

namespace vq {
namespace {

constexpr int kClients = 64;
constexpr int kChats = 1000;
constexpr int kPerCommit = 50;

/// Two players for each private chat: the first of each pair is the one who polls.
std::vector<TestPlayer> Pairs(server::CloudService& service, int pairs) {
    std::vector<TestPlayer> players;
    // For 1,000 pairs this makes 2,000 players in 40 batches of 50.
    while (players.size() < size_t(2 * pairs)) {
        service.Administer([&](server::Call& call) {
            for (int batch = 0; batch < kPerCommit && players.size() < size_t(2 * pairs); ++batch) {
                const std::string id = server::CreateProfile(call);
                server::SetDisplayName(call, id, fmt::format("Rider{}", players.size()));
                players.push_back({{}, id, server::IssueTicket(call, id)});
            }
        });
    }
    return players;
}

/// Stores `perChat` texts in each pair's chat, as the server would have.
void Fill(server::CloudService& service, const std::vector<TestPlayer>& players, int perChat) {
    constexpr int kRowsPerCommit = 20'000;
    for (size_t pair = 0; pair + 1 < players.size(); pair += 2) {
        const TestPlayer& from = players[pair];
        // The polls build the id from the same two players in the same order, so they read the
        // chat filled here.
        const std::string chat = PrivateChatID(from.id, players[pair + 1].id);
        // The count lives outside the callback, so the next batch goes on where the last one
        // stopped; 50,000 texts would take three.
        for (int done = 0; done < perChat;) {
            service.Administer([&](server::Call& call) {
                for (int row = 0; row < kRowsPerCommit && done < perChat; ++row, ++done) {
                    const ChatMessage message{.ChatID = chat,
                                              .Visibility = ChatAccess::PRIVATE,
                                              .Sender = {from.id, "Rider"},
                                              .CreationDateUTC = call.now,
                                              .ContentRawData = fmt::format("message number {}", done)};
                    call.db.Execute("INSERT INTO chat_messages (chat, sender, created, message) VALUES (?, ?, ?, ?)",
                                    chat, from.id, call.now, message);
                }
            });
        }
    }
}

Load Measure(const std::string& url, const std::vector<std::pair<std::string, CloudRequest>>& requests) {
    // The return type is spelled out to hand over a reference, not a copy; `requests` must outlive
    // the run.
    return MeasureLoad(url, kClients, [&](int client, std::mt19937& luck) -> const CloudRequest& {
        // With 64 requests the multiple of 64 drops out, so each client keeps to its own player's.
        // With 1,000 they spread: client 5 drawing 20 takes (5 + 1,280) % 1,000 = 285.
        return (requests[(client + kClients * (luck() % 64)) % requests.size()].second);
    });
}

Load MeasurePolls(int perChat) {
    const TemporaryFolder data;
    std::vector<std::pair<std::string, CloudRequest>> polls;
    {
        server::CloudService service({.dataFolder = data.Get()});
        const std::vector<TestPlayer> players = Pairs(service, kChats);
        Fill(service, players, perChat);
        // Only the first of each pair polls, and that player is also the sender of all the chat's
        // texts.
        for (size_t pair = 0; pair + 1 < players.size(); pair += 2) {
            const GetChatMessagesRequest last10{{}, PrivateChatID(players[pair].id, players[pair + 1].id), 10};
            polls.push_back(
                {players[pair].id,
                 {ServerFunctions::GetMessagesFromChatMethod.Path(), players[pair].ticket, ToJson(last10).Text()}});
        }
    }
    const ServerProcess server(data.Get());
    return Measure(server.Url(), polls);
}

const Bench sends({"chat_sends_per_s", "chat_send_p99_ms"}, [] {
    const TemporaryFolder data;
    std::vector<std::pair<std::string, CloudRequest>> texts;
    {
        server::CloudService service({.dataFolder = data.Get()});
        // Half as many pairs as clients gives 64 players, one for each client.
        for (const TestPlayer& player : Pairs(service, kClients / 2)) {
            const FunctionSendChatMessageRequest text{.ChatID = std::string(ChatIDs::Global),
                                                      .ContentType = MessageContent::MESSAGE,
                                                      .MessageBody = "Race at the windmill in five minutes?"};
            texts.push_back(
                {player.id, {ServerFunctions::SendMessageToChatMethod.Path(), player.ticket, ToJson(text).Text()}});
        }
    }
    const ServerProcess server(data.Get());
    const Load load = Measure(server.Url(), texts);
    Report("chat_sends_per_s", load.perSecond);
    Report("chat_send_p99_ms", load.p99Ms);
});

const Bench polls({"chat_polls_per_s", "chat_poll_p99_ms"}, [] {
    const Load load = MeasurePolls(10);
    Report("chat_polls_per_s", load.perSecond);
    Report("chat_poll_p99_ms", load.p99Ms);
});

// Both runs ask for 10 messages from each of 1,000 chats, so only the stored history differs:
// 10,000 rows against a million. A ratio of 1 means that history costs nothing.
const Bench pollGrowth(
    {"chat_poll_growth"},
    [] {
        const double few = MeasurePolls(10).perSecond;
        Report("chat_poll_growth", few / MeasurePolls(1000).perSecond);
    },
    true);

}  // namespace
}  // namespace vq
