/*
 * Shows balances that refill by themselves and checks the text and countdown of a single item,
 * then a whole panel that follows a signed-in player's currencies. Time is moved by playing frames
 * or by pushing the game's clock forward.
 */
#include "game/economy/currency/currency_panel.h"
#include "engine/device/device.h"
#include "game/economy/currency/currency_item.h"
#include "game/economy/currency/quob_currency_module.h"
#include "support/online_game.h"

namespace vq {
namespace {

using namespace std::chrono_literals;

/// Stardust refills by itself up to 5.
QuobCurrency Stardust(int value, Duration toNext) {
    // The refill time is a moment on the device's clock, not a span, so it is worked out anew at
    // each call.
    return {
        .Code = "ST", .Value = value, .Rechargeable = true, .MaxRecharge = 5, .RechargeTime = Device::Now() + toNext};
}

struct Balances : testing::Test {
    CurrencyItem& Item() { return game.Add("[{from: currency/item}]").Require<CurrencyItem>(); }
    std::string Timer(CurrencyItem& item) { return item.Timer->TimerLabel->PlainText(); }

    Game game;
};

TEST_F(Balances, TheTimerCountsDownToTheNextUnitWhileTheBalanceIsNotFull) {
    CurrencyItem& item = Item();
    item.Display(Stardust(5, 1h));
    EXPECT_FALSE(item.Timer->Object().IsActiveSelf());
    EXPECT_EQ(item.ValueTitle->PlainText(), "5/5");

    // 3725 seconds are 1 hour, 2 minutes and 5 seconds; the label shows minutes and seconds only,
    // hence 02:05.
    item.UpdateCurrency(Stardust(4, 3725s));
    EXPECT_TRUE(item.Timer->Object().IsActiveSelf());
    EXPECT_EQ(Timer(item), "02:05");
    game.Play(2.05f);
    EXPECT_EQ(Timer(item), "02:03");

    // Jumps far past the refill: the timer stops at zero and hides instead of counting below it.
    game.GetClock().Advance(2h);
    game.Play(1.05f);
    EXPECT_FALSE(item.Timer->Object().IsActiveSelf());
    EXPECT_EQ(Timer(item), "00:00");
}

TEST_F(Balances, AnotherCurrencyOrOneThatDoesNotRefillLeavesTheTimerAlone) {
    CurrencyItem& item = Item();
    item.Display(Stardust(2, 59s));
    EXPECT_EQ(Timer(item), "00:59");
    // The item shows stardust, so an update for GD must change neither its text nor its timer.
    item.UpdateCurrency(QuobCurrency::Create("GD", 900));
    EXPECT_EQ(item.ValueTitle->PlainText(), "2/5");
    item.Timer->StartTimer(QuobCurrency::Create("GD", 900));
    EXPECT_EQ(Timer(item), "00:59");
}

TEST(CurrencyPanel, ShowsTheChosenBalancesAndFollowsThem) {
    SignedInGame game;
    auto& panel = game.Add(
                          "[{from: currency/panel, CurrencyPanel: {DisplayOption: SELECTED, "
                          "SelectedCurrencies: [ST, XX]}}]")
                      .Require<CurrencyPanel>();
    game.Settle();
    game.Step(3);
    // XX is no currency of this player and gets no item, which leaves ST alone.
    ASSERT_EQ(panel.CurrenciesUI.size(), 1u);
    EXPECT_EQ(panel.CurrenciesUI[0]->ValueTitle->PlainText(), "3/5");
    game.Await<QuobUpdateCurrencyResult>(
        [](auto done) { QuobModule::Get<ICurrency>().SubtractCurrencyFromProfile("ST", 1, done); });
    game.Step(3);
    EXPECT_EQ(panel.CurrenciesUI[0]->ValueTitle->PlainText(), "2/5");
}

}  // namespace
}  // namespace vq
