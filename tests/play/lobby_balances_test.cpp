#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/economy/currency/currency_panel.h"
#include "game/economy/store/store_item.h"
#include "support/online_game.h"
#include "support/shopper.h"

namespace vq {
namespace {

using namespace std::chrono_literals;

/// What the stardust reads on every panel that shows it, and whether each counts down to its next unit.
struct Stardust {
    std::vector<std::string> shown;
    std::vector<bool> counting;
    bool operator==(const Stardust&) const = default;
};
void PrintTo(const Stardust& stardust, std::ostream* out) {
    for (size_t i = 0; i < stardust.shown.size(); ++i)
        *out << stardust.shown[i] << (stardust.counting[i] ? " counting, " : ", ");
}

Stardust OnPanels() {
    Stardust stardust;
    for (const CurrencyPanel* panel : FindComponents<CurrencyPanel>()) {
        for (const Ref<CurrencyItem>& item : panel->CurrenciesUI) {
            if (!item || item->Currency.Code != "ST") continue;
            stardust.shown.push_back(item->ValueTitle->PlainText());
            stardust.counting.push_back(item->Timer->Object().IsActiveSelf());
        }
    }
    return stardust;
}

/// The lobby's balances and the store's, over it.
struct LobbyBalances : testing::Test {
    LobbyBalances() {
        game.Step(3);
        Submit("Store island");
    }
    /// Clicks, and plays until the server has answered everything that followed.
    void Submit(std::string_view button) {
        game.Click(button);
        Answered();
    }
    void Answered() {
        for (int i = 0; i < 4; ++i) {
            game.Settle();
            game.Step();
        }
    }
    void Buy(std::string_view item, int price) {
        for (StoreItem* card : FindComponents<StoreItem>()) {
            if (card->Item.ItemID == item)
                game.ClickAt(RectTransform::Of(*card->CurrencyPool.at(price)).ScreenArea().Center());
        }
        Answered();
        Submit("OK");
    }

    OnlineGame game{Transport::Embedded, {.scene = "lobby"}};
};

TEST_F(LobbyBalances, StardustRefillsOnEveryPanelAsItsTimeComes) {
    EXPECT_EQ(OnPanels(), (Stardust{{"3/5", "3/5"}, {true, true}}));
    // A unit comes every ten minutes, by the server's reckoning from the stepped clock.
    for (const char* shown : {"4/5", "5/5"}) {
        game.GetClock().Advance(10min);
        Answered();
        EXPECT_EQ(OnPanels(), (Stardust{{shown, shown}, {shown[0] != '5', shown[0] != '5'}}));
    }
    EXPECT_FALSE(game.Sees("00:00"));
}

TEST_F(LobbyBalances, APurchaseInTheStoreOrTheLobbyShowsOnBoth) {
    Buy("box_wooden", 1);  // For two stardust.
    EXPECT_EQ(OnPanels(), (Stardust{{"1/5", "1/5"}, {true, true}}));
    EXPECT_TRUE(game.Sees("09:5"));

    // The welcome present, an offer in the lobby, brings five.
    Submit("StoreWindow/Close");
    game.Click("OfferFrame");
    game.Step();
    EXPECT_TRUE(game.Sees("Welcome Present"));
    Submit("OfferWindow/Prices/StorePrice");
    Submit("OK");
    Submit("Store island");
    EXPECT_EQ(OnPanels(), (Stardust{{"6/5", "6/5"}, {false, false}}));
    EXPECT_EQ(Shopper(game.Self()).Currency("ST").Value, 6);
}

}  // namespace
}  // namespace vq
