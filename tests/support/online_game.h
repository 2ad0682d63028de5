#pragma once

#include "game/backend/core/quob_module.h"
#include "support/game.h"
#include "support/shared_server.h"
#include "support/test_cloud.h"

namespace vq {

enum class Transport { Embedded, Http };

/// For a suite that runs on both: `INSTANTIATE_TEST_SUITE_P(, Suite, kBothTransports, TransportName)`.
inline const auto kBothTransports = testing::Values(Transport::Embedded, Transport::Http);
inline std::string TransportName(const testing::TestParamInfo<Transport>& info) {
    return std::string(NameOf(info.param));
}
inline void PrintTo(Transport transport, std::ostream* out) {
    *out << NameOf(transport);
}

/// A base only so that the server is there before the game.
struct OptionalServer {
    std::unique_ptr<SharedServer> shared;  ///< Null for the embedded service.
};

/// The game with a handle on its server, and nobody signed in.
class OnlineGame : public OptionalServer, public Game {
public:
    /// `title` changes the server's title as `TestCloud`'s `extend` does; only a server behind HTTP has one to change.
    explicit OnlineGame(Transport transport = Transport::Embedded, GameSetup setup = {},
                        std::function<void(server::Features&)> title = {});
    ~OnlineGame();

    server::CloudService& Service() { return shared ? shared->Service() : GetService(); }

    /// Starts a module's operation and plays until it has called back, and until the calls that it led to have too:
    ///
    ///     auto result = game.Await<QuobLevelDataResult>([&](auto done) { profile.GetProfileLevelDetail(done); });
    template <class Result = QuobBaseResult>
    Result Await(const std::type_identity_t<std::function<void(Done<Result>)>>& start) {
        const Tracked waiting;
        std::vector<Result> results;
        start(Done<Result>{&waiting, [&](const Result& result) { results.push_back(result); }});
        EXPECT_TRUE(PlayUntil([&] { return !results.empty(); }, 1)) << "the operation never called back";
        Settle();
        EXPECT_LE(results.size(), 1u) << "the operation called back more than once";
        return results.empty() ? Result() : results.front();
    }
    void Settle() { CloudClient::Current().Settle(); }
    /// Lets answers that lead to further calls settle over `seconds` of play, in four steps.
    void SettleOver(float seconds = 0.2f) {
        for (int i = 0; i < 4; ++i) {
            Settle();
            Play(seconds / 4);
        }
    }
    /// Clicks, lets the server answer, and draws what the answer changed.
    void Submit(std::string_view button) {
        Click(button);
        Settle();
        Step(2);
    }

    /// Signs in as this device's player, who gets a name.
    void SignIn();
    /// Gives the signed-in player the operator right.
    void BecomeOperator();
    /// The signed-in player, for calls that go round the game and its caches.
    TestPlayer Self();
    /// Somebody else on the same server.
    TestPlayer NewPlayer() { return vq::NewPlayer(Service()); }
    TestPlayer NewOperator() { return vq::NewPlayer(Service(), true); }
};

/// The same with a player signed in.
class SignedInGame : public OnlineGame {
public:
    explicit SignedInGame(Transport transport = Transport::Embedded, GameSetup setup = {},
                          std::function<void(server::Features&)> title = {});
};

}  // namespace vq
