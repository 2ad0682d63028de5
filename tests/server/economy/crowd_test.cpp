/*
 * Puts the shop and crafting under load and checks that the books still add up. The first test
 * lets many threads act on two shared accounts in one process and rebuilds each balance from the
 * requests that succeeded. The second kills a real server process again and again while clients
 * buy, then compares what is on disk with the purchases the clients saw confirmed.
 */
#include <csignal>
#include <cstdlib>
#include <semaphore>
#include <thread>

#include <gmock/gmock.h>

#include "protocol/economy/crafting.h"
#include "support/server_process.h"
#include "support/shopper.h"

namespace vq {
namespace {

using namespace ServerFunctions;

/// How many of each kind of request the server acknowledged for one account.
struct Tally {
    // Atomic, since several clients add to the same tally. From C++20 on they start at zero
    // without an initializer.
    std::atomic<int> kits, apples, sugar, picnics, eaten, crafted;
};

// One client's run of 40 random requests. Only successes are counted; refusals are expected, as
// the clients compete for the same coins and items.
void Rush(const Shopper& player, Tally& done, unsigned seed) {
    std::minstd_rand luck(seed);
    const auto any = [&](std::string_view item) {
        const std::vector<ItemInstance> instances = player.InstancesOf(item);
        // Another client may use up this instance before the request arrives, so a call made with
        // the id can fail. An empty id stands for having none.
        return instances.empty() ? "" : instances.back().ItemInstanceId;
    };
    for (int step = 0; step < 40; ++step) {
        switch (luck() % 6) {
            case 0: done.kits += bool(player.Buy("pack_smith", 80, "market")); break;
            case 1: done.apples += bool(player.Buy("treat_apple", 10, "market")); break;
            case 2: done.sugar += bool(player.Buy("treat_sugar", 15, "market")); break;
            case 3: done.picnics += bool(player.Buy("pack_picnic", 60, "QuobStoreGlobalOffer")); break;
            case 4:
                done.eaten +=
                    bool(player.Call(ConsumeItemMethod, FunctionModifyUsesRequest{{}, any("treat_apple"), 2}));
                break;
            default:
                done.crafted +=
                    bool(player.Call(CraftItemFromRecipeMethod, FunctionIDRequest{{}, any("recipe_horseshoes")}));
        }
    }
}

TEST(EconomyCrowd, ManyClientsOnTheSameAccountsLeaveBooksThatAddUp) {
    TestCloud cloud;
    const Shopper players[] = {cloud.NewPlayer(), cloud.NewPlayer()};
    const int coins = players[0].Coins();
    Tally tallies[2];
    {
        std::vector<std::jthread> clients;
        // Eight clients share each account and its tally. The index is captured by value because
        // the loop changes it while the threads run.
        for (unsigned i = 0; i < 16; ++i) clients.emplace_back([&, i] { Rush(players[i % 2], tallies[i % 2], i + 1); });
    }
    for (int i = 0; i < 2; ++i) {
        const Shopper& player = players[i];
        const Tally& done = tallies[i];
        EXPECT_EQ(done.sugar, 3);
        EXPECT_EQ(done.picnics, 1);
        EXPECT_GT(done.crafted, 0);
        EXPECT_LT(player.Coins(), 80) << "they should have fought over the last coins";
        EXPECT_EQ(player.Coins(), coins - 80 * done.kits - 10 * done.apples - 15 * done.sugar - 60 * done.picnics);
        EXPECT_EQ(player.Count("treat_sugar"), 3);
        // A picnic brings 2 apples and a meal takes 2. With 5 bought, 1 picnic and 3 meals, 3 + 5
        // + 2 - 6 leaves 4.
        EXPECT_EQ(player.Count("treat_apple"), 3 + done.apples + 2 * done.picnics - 2 * done.eaten);
        EXPECT_EQ(player.Count("recipe_horseshoes"), done.kits - done.crafted);
        // A kit brings one recipe and 4 iron, and a craft uses up both, so only kits not yet
        // crafted add to the first 2.
        EXPECT_EQ(player.Count("craft_iron"), 2 + 4 * (done.kits - done.crafted));
        EXPECT_EQ(player.Count("gear_horseshoes"), 1 + done.crafted);
    }
    EXPECT_THAT(LedgerFaults(cloud.service), testing::IsEmpty());
}

TEST(EconomyCrowd, AKilledServerKeepsEveryAcknowledgedPurchaseAndNoHalfOfOne) {
    const TemporaryFolder data;
    std::vector<Shopper> players;
    int coins = 0;
    {
        server::CloudService service({.dataFolder = data.Get()});
        // The large gift keeps the players from running out of coins, so that a purchase fails
        // because of the kill. The service is closed before a server process opens the same
        // folder.
        for (int i = 0; i < 6; ++i) Give(service, players.emplace_back(NewPlayer(service)), {}, 1'000'000);
        coins = players[0].Coins();
    }

    // VOSQUETH_LONG=1 kills it a thousand times, which takes minutes; every run kills it eight.
    const int kills = std::getenv("VOSQUETH_LONG") ? 1000 : 8;
    std::vector<std::set<std::string>> acknowledged(players.size());
    for (int round = 0; round < kills; ++round) {
        ServerProcess server(data.Get());
        std::counting_semaphore<> purchases(0);
        // Declared last so that it is destroyed first: the clients are joined while the semaphore
        // and the server object still exist.
        std::vector<std::jthread> clients;
        for (size_t i = 0; i < players.size(); ++i) {
            players[i].send = HttpConnection(server.Url());
            clients.emplace_back([&, i] {
                // Ends at the first purchase that fails, which the kill brings about. Each client
                // writes to its own set, so no lock is needed.
                while (const auto bought = players[i].Buy("pack_smith", 80, "market")) {
                    acknowledged[i].insert(bought->Items.at(0).ItemInstanceId);
                    purchases.release();
                }
            });
        }
        // Waits for 20, 27 and so on up to 69 confirmed purchases, so the kills strike at
        // different points while the clients are still buying.
        for (int i = 0; i < 20 + 7 * (round % 8); ++i) EXPECT_TRUE(purchases.try_acquire_for(std::chrono::seconds(30)));
        server.Stop(SIGKILL);
    }

    {
        server::CloudService service({.dataFolder = data.Get()});
        EXPECT_THAT(LedgerFaults(service), testing::IsEmpty());
    }
    const ServerProcess server(data.Get());
    for (size_t i = 0; i < players.size(); ++i) {
        Shopper& player = players[i];
        player.send = HttpConnection(server.Url());
        std::set<std::string> kits;
        for (const ItemInstance& kit : player.InstancesOf("pack_smith")) kits.insert(kit.ItemInstanceId);
        // Needs both ranges sorted, which std::set provides.
        EXPECT_TRUE(std::ranges::includes(kits, acknowledged[i]));
        // Each account has one client that sends one request at a time, so a kill can leave at
        // most one stored purchase unconfirmed.
        EXPECT_LE(kits.size(), acknowledged[i].size() + kills) << "at most one was on its way at each kill";

        // Coins and contents must match the kits found, confirmed or not. Ten kits mean 800 coins
        // less, 10 recipes and 42 iron; half a purchase would break one of these.
        const int count = kits.size();
        EXPECT_EQ(player.Coins(), coins - 80 * count);
        EXPECT_EQ(player.Count("recipe_horseshoes"), count);
        EXPECT_EQ(player.Count("craft_iron"), 2 + 4 * count);
    }
}

}  // namespace
}  // namespace vq
