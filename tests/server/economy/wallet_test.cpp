/*
 * Tests currency balances and the book that is kept alongside them. The first test sends changes
 * that must be refused and compares dumps, the second steps the clock to follow the recharging of
 * stardust, and the third edits the database directly to see whether LedgerFaults notices. That
 * function returns one text per discrepancy, so an empty list means that the balances and
 * instances agree with the book.
 */
#include <gmock/gmock.h>

#include "support/shopper.h"

namespace vq {
namespace {

using namespace ServerFunctions;
using namespace std::chrono_literals;

TEST(Wallet, RefusedChangeLeavesEverythingAsItWas) {
    TestCloud cloud;
    const Shopper ann = cloud.NewPlayer(), bob = cloud.NewPlayer(), host = cloud.NewOperator();
    const int coins = ann.Coins();
    const struct {
        const char* what;
        // Caller and function are held by reference; the players and methods they name outlive the
        // table.
        const Shopper& caller;
        const ServerCall<FunctionChangeCurrencyRequest, FunctionChangeCurrencyResult>& function;
        const char* code;
        // Chosen at the edges: coins + 1 is one more than she has, and INT32_MAX - coins + 1 would
        // lift the balance one past the largest int. Subtracting first keeps the test's own sum
        // from overflowing.
        int amount;
        ServiceCode refusal;
    } cases[] = {
        {"a player mints", ann, AddProfileCurrencyMethod, "GD", 5, ServiceCode::NotAuthorized},
        {"another's coins", bob, SubtractProfileCurrencyMethod, "GD", 5, ServiceCode::NotAuthorized},
        {"negative spending", ann, SubtractProfileCurrencyMethod, "GD", -5, ServiceCode::InvalidParams},
        {"the least integer", ann, SubtractProfileCurrencyMethod, "GD", INT32_MIN, ServiceCode::InvalidParams},
        {"overdraft", ann, SubtractProfileCurrencyMethod, "GD", coins + 1, ServiceCode::InsufficientFunds},
        {"overflow", host, AddProfileCurrencyMethod, "GD", INT32_MAX - coins + 1, ServiceCode::InvalidParams},
        {"unknown currency", host, AddProfileCurrencyMethod, "XX", 5, ServiceCode::InvalidParams},
    };
    const std::string before = cloud.Dump();
    for (const auto& c : cases) {
        // Every request names ann, so the same call is her own business for one caller and a
        // stranger's for another.
        const FunctionChangeCurrencyRequest request{{ann.id}, c.code, c.amount};
        EXPECT_EQ(c.caller.Call(c.function, request).Code(), c.refusal) << c.what;
    }
    EXPECT_EQ(ann.Call(GrantCurrencyPackMethod, FunctionGrantItemRequest{{}, "coins_purse"}).Code(),
              ServiceCode::NotAuthorized);
    EXPECT_EQ(cloud.Dump(), before);

    // Spending the exact balance is allowed and leaves zero, so the purse's 500 coins are the
    // whole balance afterwards.
    EXPECT_TRUE(ann.Call(SubtractProfileCurrencyMethod, FunctionChangeCurrencyRequest{{}, "GD", coins}));
    EXPECT_TRUE(host.Call(GrantCurrencyPackMethod, FunctionGrantItemRequest{{ann.id}, "coins_purse"}));
    EXPECT_EQ(ann.Coins(), 500);
}

TEST(Wallet, StardustRechargesUpToItsMaximum) {
    TestCloud cloud;
    const Shopper ann = cloud.NewPlayer();
    const auto spend = [&](int amount) {
        ASSERT_TRUE(ann.Call(SubtractProfileCurrencyMethod, FunctionChangeCurrencyRequest{{}, "ST", amount}));
    };
    // A point takes 10 minutes. After 14 the balance has risen once, to 4, and 4 minutes count
    // towards the next, which leaves the 360 seconds expected below.
    cloud.clock.Advance(14min);
    EXPECT_EQ(ann.Currency("ST").ToString(), "4/5");

    spend(3);
    EXPECT_EQ(ann.Currency("ST").SecondsToRecharge, 360) << "spending keeps the minutes already waited";
    cloud.clock.Advance(6min);
    EXPECT_EQ(ann.Currency("ST").Value, 2);

    // The odd 7 minutes matter: if the time spent full counted, 180 seconds would remain after the
    // next spending instead of the whole 600.
    cloud.clock.Advance(72h + 7min);
    EXPECT_TRUE(ann.Currency("ST").IsMaxRecharge());
    EXPECT_EQ(ann.Currency("ST").GetSecondsToNextRecharge(cloud.clock.Now()), 0);
    spend(1);
    EXPECT_EQ(ann.Currency("ST").Value, 4);
    EXPECT_EQ(ann.Currency("ST").SecondsToRecharge, 600) << "time spent full is not saved up";

    Give(cloud.service, ann, {"pack_picnic"});
    cloud.clock.Advance(1h);
    // The pack adds 2 to the 4 that were left. The hour would be enough for six more points, but
    // above the maximum of 5 nothing recharges.
    EXPECT_EQ(ann.Currency("ST").Value, 6) << "a gift may pass the maximum, and stays";
    EXPECT_THAT(LedgerFaults(cloud.service), testing::IsEmpty()) << "recharging is booked when it is stored";
}

TEST(Wallet, TheBookFindsWhatChangedBehindItsBack) {
    using Change = void (*)(server::Database&);
    const struct {
        const char* what;
        Change change;
        const char* fault;
    } cases[] = {
        {"a balance",
         [](server::Database& db) { db.Execute("UPDATE wallets SET amount = amount + 1 WHERE code = 'GD'"); },
         "GD, but the book says"},
        {"a lost instance",
         [](server::Database& db) { db.Execute("DELETE FROM items WHERE id = (SELECT MAX(id) FROM items)"); },
         "is not held by"},
        {"an instance with another owner",
         [](server::Database& db) {
             // The highest id is the newest instance, and x is no player's id.
             db.Execute("UPDATE items SET owner = 'x' WHERE id = (SELECT MAX(id) FROM items)");
         },
         "is held by x"},
        {"an instance from nowhere",
         [](server::Database& db) {
             // The copy leaves out the id, so the row gets a new one that the book has never
             // recorded.
             db.Execute(
                 "INSERT INTO items (owner, item, purchased, currency, price) "
                 "SELECT owner, item, purchased, currency, price FROM items LIMIT 1");
         },
         "is held by"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A cloud for each case, so that the faults of one change do not show up in the next.
        TestCloud cloud;
        const Shopper ann = cloud.NewPlayer();
        ASSERT_TRUE(ann.Buy("treat_sugar", 15, "market"));
        // The book has to agree before the change, or a fault found later would prove nothing.
        ASSERT_THAT(LedgerFaults(cloud.service), testing::IsEmpty());
        cloud.service.Administer([&](server::Call& call) { c.change(call.db); });
        const std::vector<std::string> faults = LedgerFaults(cloud.service);
        EXPECT_THAT(faults, testing::Contains(testing::HasSubstr(c.fault)));
        // One change may show up on two sides, but it must not make unrelated entries look wrong.
        EXPECT_LE(faults.size(), 2u);
    }
}

}  // namespace
}  // namespace vq
