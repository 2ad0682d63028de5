/*
 * Plays multiplayer with a real server process, and with further players forked from the test as
 * processes of their own. They keep in step through signals in a shared folder: the first player
 * signals once it is in the room, and only then do the others join, which makes the first one the
 * master. Live plays a game until a condition holds or its seconds run out, and Other and Others
 * find the remote horses on this device. A forked player reports through its exit code, where 0 is
 * success and another number names the step that failed.
 */
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <thread>

#include "engine/ui/text_mesh.h"
#include "game/economy/appearance/anim_mat_loader.h"
#include "game/economy/appearance/shopfetcher.h"
#include "game/gameplay/challenges/lava_controller.h"
#include "game/gameplay/herds/ai_animal_input.h"
#include "game/multiplayer/pn_connect.h"
#include "game/multiplayer/pn_horse.h"
#include "game/multiplayer/pn_scene_obj.h"
#include "game/shell/game_manager.h"
#include "kits/animal/mesh_switcher.h"
#include "support/rider.h"
#include "support/server_process.h"
#include "support/two_processes.h"

namespace vq {
namespace {

/// The other player's horse as this device sees it.
PnHorse* Other() {
    // A remote horse is one that is not local and has its name label. With several of them the
    // first found is returned, and with none the result is null, so callers test it before use.
    for (PnHorse* horse : FindComponents<PnHorse>()) {
        if (!horse->local && horse->tm) return horse;
    }
    return nullptr;
}

// Returns right after the last click, before there is a connection. Callers wait for the local
// player or for a remote horse.
void GoOnline(Game& game, const std::string& name) {
    game.Play(1);
    game.Click("Together button");
    game.Play(0.5f);
    game.TypeInto("Nickname", name);
    game.Click("Ride online");
}

void Say(Game& game, const std::string& phrase) {
    game.Click("Chat button");
    game.Play(0.3f);
    game.Click(phrase);
    game.Click("Chat button");
}

// Accepts null, which Other gives while nobody else is there. A bubble that is no longer active
// does not count, even if it still holds the text.
bool ShowsBubble(const PnHorse* horse, std::string_view text) {
    return horse && horse->message && horse->message->Object().IsActive() && horse->message->GetText() == text;
}

/// The second player, in a process of its own: joins once the first is in, flies, speaks, and takes the room over
/// when the first leaves.
int Bramble(const std::string& url, const Path& signals) {
    // Linux kills this process when its parent dies, so an aborted test leaves no player behind.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    for (int waited = 0; !Signalled(signals, "amber_in"); ++waited) {
        // 1200 waits of 50 ms make 60 seconds. The return values are labels rather than a
        // sequence: 9 comes between 3 and 4.
        if (waited == 1200) return 1;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    Game game({.scene = "winter", .server = url, .start = Clock::System().Now()});
    // Set before going online, so that the horse enters the room with it. The first player expects
    // this 2 in slot 1 of the remote copy.
    shopfetcher::instance->Meshd[1] = 2;  // A curly mane.
    GoOnline(game, "Bramble");
    if (!Live(
            game, [] { return Other() && Other()->tm->GetText() == "Amber"; }, 30))
        return 2;
    if (RealtimeClient::Current().IsMasterClient()) return 3;
    PnSceneObj& wild = *FindComponent<PnSceneObj>();
    // While the first player is master, this copy has netobj false and its input has netcont true.
    // The last line of this function wants both reversed after the takeover.
    if (wild.netobj || !wild.input->netcont) return 9;  // The master's copy drives it, and this one follows.
    game.Snap("together_seen");

    game.Hold(Key::Space);
    game.Play(0.2f);
    game.Release(Key::Space);
    if (!Live(
            game, [] { return GameManager::GetPlayer<AnimalController>()->IsIn(AnimalStateId::Fly); }, 5))
        return 4;
    // A condition that never holds makes Live run its full 3 seconds. The horse gains height
    // meanwhile, and the first player looks for more than 2 metres.
    Live(
        game, [] { return false; }, 3);
    Say(game, "Hello!");
    // Comes after the flight and the greeting; the first player waits for it before answering and
    // leaving.
    Signal(signals, "bramble_flying");
    if (!Live(
            game, [] { return ShowsBubble(Other(), "Want to race?"); }, 30))
        return 5;

    if (!Live(
            game, [] { return RealtimeClient::Current().IsMasterClient(); }, 30))
        return 6;
    // Taken after the takeover, so the 3 metres must be covered while this device is the master.
    const Vec3 from = wild.Object().Position();
    if (!Live(
            game, [&] { return Distance(wild.Object().Position(), from) > 3; }, 40))
        return 7;
    return wild.netobj && !wild.input->netcont ? 0 : 8;
}

TEST(Together, TwoPlayersOnARealServerSeeEachOtherFlyAndTalk) {
    const TemporaryFolder serverData, signals;
    ServerProcess server(serverData.Get());
    // fork copies unwritten stdio buffers, and text left in them could be printed by both
    // processes.
    std::fflush(nullptr);
    const pid_t bramble = fork();
    // The fork comes before this process makes its own Game, so the child inherits none of that
    // state. _exit ends the child on the spot; returning instead would run the destructors of the
    // folders and the server, which belong to the parent.
    if (bramble == 0) _exit(Bramble(server.Url(), signals.Get()));
    // Also runs when a failed ASSERT returns early. It is declared after the folders and the
    // server and so destroyed before them: the kill is sent while both still exist.
    const struct Reaper {
        pid_t pid;
        ~Reaper() {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, WNOHANG);
        }
    } reaper{bramble};

    Game game({.scene = "winter", .server = server.Url(), .start = Clock::System().Now()});
    GoOnline(game, "Amber");
    ASSERT_TRUE(Live(
        game, [] { return PnPlayer::localplayer != nullptr; }, 20))
        << game.Logged();
    EXPECT_TRUE(RealtimeClient::Current().IsMasterClient());
    // Only now may the second player join; earlier, it could have become the master itself.
    Signal(signals.Get(), "amber_in");

    ASSERT_TRUE(Live(
        game, [] { return Other() != nullptr; }, 60));
    PnHorse& other = *Other();
    EXPECT_EQ(other.tm->GetText(), "Bramble");
    EXPECT_FALSE(LavaController::IsLocal(other.Object())) << "lava leaves the other player's animal to its own device";
    EXPECT_TRUE(LavaController::IsLocal(*GameManager::GetPlayer()));
    EXPECT_EQ(other.matloader->am->slots[1].current, 2) << "the remote copy wears the other player's mane";
    EXPECT_TRUE(Live(
        game, [&] { return other.animal->IsIn(AnimalStateId::Fly); }, 20))
        << "it takes off here too";
    EXPECT_TRUE(Live(
        game, [&] { return ShowsBubble(&other, "Hello!"); }, 20));
    EXPECT_GT(other.Object().Position().y, GameManager::GetPlayer()->Position().y + 2);
    game.Snap("together_online");

    ASSERT_TRUE(Live(
        game, [&] { return Signalled(signals.Get(), "bramble_flying"); }, 20));
    Say(game, "Want to race?");
    // Two more seconds for the phrase to reach the other player before the connection is cut.
    Live(
        game, [] { return false; }, 2);
    RealtimeClient::Current().Disconnect();
    game.Play(0.5f);
    EXPECT_TRUE(game.Sees("Disconnected"));

    // Once this player has left, the other waits up to 30 seconds to become master and 40 for the
    // animal to move, 70 together, which the 90 cover. The -1 does not read as a normal exit, so a
    // timeout fails at WIFEXITED.
    int status = -1;
    for (const auto end = RealTime::now() + std::chrono::seconds(90); RealTime::now() < end;) {
        if (waitpid(bramble, &status, WNOHANG) == bramble) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_TRUE(WIFEXITED(status)) << "the second player never finished";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the second player failed at step " << WEXITSTATUS(status);
}

/// The others of a full room, each in a process of its own: joins once the first is in, rides on for a while, and
/// stays until the first has seen everyone.
int OneOfTen(const std::string& url, const Path& signals, int number) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    for (int waited = 0; !Signalled(signals, "first_in"); ++waited) {
        if (waited == 1200) return 1;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    Game game({.scene = "winter", .server = url, .size = {320, 180}, .start = Clock::System().Now()});
    GoOnline(game, fmt::format("Rider {}", number));
    if (!Live(
            game, [] { return PnPlayer::localplayer != nullptr; }, 60))
        return 2;
    Signal(signals, fmt::format("rider_{}_in", number));
    // Two seconds of riding, to carry the horse past the 2 metres that the first player checks
    // for.
    game.Hold(Key::W);
    Live(
        game, [] { return false; }, 2);
    game.Release(Key::W);
    // Leaving earlier would take this horse out of the first player's count.
    return Live(
               game, [&] { return Signalled(signals, "all_seen"); }, 120)
               ? 0
               : 3;
}

/// Every other horse that this device shows, by its rider's name.
std::map<std::string, PnHorse*> Others() {
    // Riders with the same name would share one entry, so the map reaches nine only with nine
    // different names.
    std::map<std::string, PnHorse*> others;
    for (PnHorse* horse : FindComponents<PnHorse>()) {
        if (!horse->local && horse->tm) others[horse->tm->GetText()] = horse;
    }
    return others;
}

TEST(Together, TenRidersShareOneRoomAndEachSeesTheOthersRide) {
    constexpr int kOthers = 9;
    static_assert(kOthers + 1 == 10, "a room holds ten riders");
    ASSERT_EQ(PnConnect::maxPlayersPerRoom, kOthers + 1);
    const TemporaryFolder serverData, signals;
    ServerProcess server(serverData.Get());
    std::fflush(nullptr);
    std::vector<pid_t> riders;
    const struct Reaper {
        // A reference, so that riders added later are covered too, and clearing the vector leaves
        // nothing to do.
        std::vector<pid_t>& pids;
        ~Reaper() {
            // All are killed before the first wait, so none is waited for while it still runs.
            for (const pid_t pid : pids) kill(pid, SIGKILL);
            for (const pid_t pid : pids) waitpid(pid, nullptr, 0);
        }
    } reaper{riders};
    for (int number = 1; number <= kOthers; ++number) {
        const pid_t pid = fork();
        // Without _exit the child would carry on with this loop and fork riders of its own.
        if (pid == 0) _exit(OneOfTen(server.Url(), signals.Get(), number));
        riders.push_back(pid);
    }

    Game game({.scene = "winter", .server = server.Url(), .start = Clock::System().Now()});
    GoOnline(game, "Amber");
    ASSERT_TRUE(Live(
        game, [] { return PnPlayer::localplayer != nullptr; }, 20))
        << game.Logged();
    Signal(signals.Get(), "first_in");

    ASSERT_TRUE(Live(
        game, [] { return Others().size() == kOthers; }, 120))
        << Others().size() << " others arrived";
    std::map<std::string, Vec3> arrived;
    for (const auto& [name, horse] : Others()) arrived[name] = horse->Object().Position();
    for (int number = 1; number <= kOthers; ++number) EXPECT_TRUE(arrived.contains(fmt::format("Rider {}", number)));
    // The room's count includes this player, the map does not: 9 + 1 = 10.
    EXPECT_EQ(RealtimeClient::Current().PlayerCount(), kOthers + 1);
    EXPECT_TRUE(Live(
        game,
        [&] {
            return std::ranges::all_of(Others(), [&](const auto& other) {
                return Distance(other.second->Object().Position(), arrived[other.first]) > 2;
            });
        },
        30))
        << "every other horse rides on here too";
    game.Snap("together_ten");
    // Releases the riders, so it comes after the last look at them.
    Signal(signals.Get(), "all_seen");

    for (const pid_t pid : riders) {
        int status = -1;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a rider failed at step " << WEXITSTATUS(status);
    }
    // These processes have been waited for, and their numbers may be given to others; Reaper must
    // not signal them any more.
    riders.clear();
}

TEST(Together, WhenTheServerGoesThePlayerIsToldAndRidesOn) {
    const TemporaryFolder serverData;
    ServerProcess server(serverData.Get());
    Game game({.scene = "winter", .server = server.Url(), .start = Clock::System().Now()});
    GoOnline(game, "Amber");
    ASSERT_TRUE(Live(
        game, [] { return PnPlayer::localplayer != nullptr; }, 20))
        << game.Logged();
    // SIGKILL leaves the server no chance to take its leave, so the game has to notice the loss by
    // itself.
    server.Stop(SIGKILL);
    EXPECT_TRUE(Live(
        game, [&] { return game.Sees("Disconnected"); }, 20));
    EXPECT_FALSE(RealtimeClient::Current().InRoom());
    Rider rider(game);
    // The goal is 20 metres from wherever the horse stands, and reaching it shows that the player
    // still controls it offline.
    EXPECT_TRUE(rider.RideTo(rider.Position() + Vec3(0, 0, 20)));
}

TEST(Together, TheIslandOffersItsRoomsFromTheGamePanel) {
    Game game({.scene = "island"});
    Rider rider(game);
    game.Click("Together button");
    game.Play(0.5f);
    game.Snap("together_island_window");
    game.Click("Ride alone");
    game.Play(1);
    // No server is named in this test, yet riding alone also creates the local player.
    ASSERT_NE(PnPlayer::localplayer, nullptr);
    ASSERT_TRUE(rider.RideTo({150, 0, -300}));
    game.Snap("together_island");
}

}  // namespace
}  // namespace vq
