#include <set>

#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/community/battle_pass/battle_pass_frames.h"
#include "game/community/battle_pass/battle_pass_window.h"
#include "protocol/community/battle_pass.h"
#include "services/cloud/cloud_client.h"
#include "support/online_game.h"
#include "support/shopper.h"

namespace vq {
namespace {

constexpr std::string_view kPass = "spring_gallop";

void Settle(OnlineGame& game) {
    for (int i = 0; i < 4; ++i) {
        game.Settle();
        game.Step();
    }
}
void Submit(OnlineGame& game, std::string_view button) {
    game.Click(button);
    Settle(game);
}
void Press(OnlineGame& game, const SceneObject* button) {
    ASSERT_TRUE(button && button->IsActive());
    game.ClickAt(RectTransform::Of(const_cast<SceneObject&>(*button)).ScreenArea().Center());
    Settle(game);
}

BattlePassFrame& FrameOf(std::string_view pass) {
    for (BattlePassFrame* frame : FindComponents<BattlePassFrame>())
        if (frame->Object().IsActive() && frame->BattlePassID() == pass) return *frame;
    throw std::runtime_error(fmt::format("no frame shows {}", pass));
}
/// What the frame's badge shows; 0 while it is hidden.
int BadgeOf(std::string_view pass) {
    const BattlePassBadge& badge = *FrameOf(pass).Badge;
    return badge.Back->IsActive() ? std::stoi(badge.Count->GetText()) : 0;
}
BattlePassLevelSlot& LevelSlot(int level) {
    for (BattlePassLevelSlot* slot : FindComponents<BattlePassLevelSlot>())
        if (slot->Object().IsActive() && slot->LevelInfo() && slot->LevelInfo()->LevelIndex == level) return *slot;
    throw std::runtime_error(fmt::format("no slot shows level {}", level));
}
/// The task slots that show a task of the pass, shown or not.
int LiveTaskSlots() {
    int live = 0;
    for (const BattlePassTaskUI* slot : FindComponents<BattlePassTaskUI>(Inactive::Include))
        live += slot->Object().IsActiveSelf() && slot->BattlePassID() == kPass;
    return live;
}
TicketSlot& TicketOf(std::string_view ticket) {
    for (TicketSlot* slot : FindComponents<TicketSlot>())
        if (slot->Object().IsActive() && slot->Ticket().ID == ticket) return *slot;
    throw std::runtime_error(fmt::format("no slot shows ticket {}", ticket));
}

/// Loses every answer of the step after a ticket's sale, as a line that breaks just then would.
class LosesTheStepAfterASale : public CloudTransport {
public:
    explicit LosesTheStepAfterASale(std::unique_ptr<CloudTransport> line) : line_(std::move(line)) {}

    void Send(int id, CloudRequest request) override {
        if (request.path.ends_with("PostTicketPurchaseProccess")) lost_.insert(id);
        line_->Send(id, std::move(request));
    }
    std::vector<Arrival> Receive(bool all) override {
        std::vector<Arrival> arrivals = line_->Receive(all);
        for (Arrival& arrival : arrivals)
            if (lost_.contains(arrival.id))
                arrival.response = ErrorResponse({ServiceCode::ConnectionError, "Could not reach the server"});
        return arrivals;
    }

private:
    std::unique_ptr<CloudTransport> line_;
    std::set<int> lost_;
};

TEST(LobbyBattlePass, APlayerRisesALevelCollectsItReadsTheTasksNoticeAndBuysPremium) {
    OnlineGame game(Transport::Embedded, {.scene = "lobby"});
    game.Step(3);
    Settle(game);
    const Shopper self = game.Self();
    const int coins = self.Coins();
    EXPECT_TRUE(game.Sees("Spring Gallop") && game.Sees("Autumn Canter"));
    EXPECT_TRUE(FrameOf("autumn_canter").LockBlock->IsActive()) << "a pass that is not running";
    EXPECT_FALSE(FrameOf(kPass).LockBlock->IsActive());
    EXPECT_EQ(BadgeOf(kPass), 1);
    game.Snap("lobby_battle_pass_frames");

    Press(game, &FrameOf(kPass).Object());
    const BattlePassWindow& window = *FindComponents<BattlePassWindow>().at(0);
    ASSERT_TRUE(window.IsLoaded());
    EXPECT_TRUE(window.LevelDrawer->Object().IsActive()) << "LEVELS comes first";
    EXPECT_TRUE(game.Sees("End in "));
    Submit(game, "Add150");
    EXPECT_TRUE(game.Sees("50/100"));
    EXPECT_EQ(BadgeOf(kPass), 2) << "levels 0 and 1";
    game.Snap("battle_pass_levels");

    Press(game, LevelSlot(1).CollectDefaultButton);
    EXPECT_EQ(self.Coins(), coins + 25);
    EXPECT_TRUE(game.Sees(std::to_string(coins + 25))) << "the balance shows it at once";
    EXPECT_FALSE(LevelSlot(1).CollectDefaultButton->IsActive());
    EXPECT_EQ(BadgeOf(kPass), 1);
    EXPECT_FALSE(LevelSlot(0).CollectPremiumButton->IsActive()) << "premium needs its ticket";

    Submit(game, "TasksTab");
    EXPECT_TRUE(game.Sees("Tasks is not enabled for you. Purchase ticket to unlock tasks"));

    Submit(game, "TicketsTab");
    game.Snap("battle_pass_tickets");
    Press(game, &TicketOf("premium").Button->Object());
    EXPECT_TRUE(game.Sees("Success Purchase"));
    EXPECT_EQ(self.Coins(), coins + 25 - 600);
    EXPECT_TRUE(game.Sees(std::to_string(coins + 25 - 600)));
    Submit(game, "OK");
    EXPECT_FALSE(TicketOf("premium").Button->Require<Button>().IsInteractable()) << "held";

    Submit(game, "TasksTab");
    EXPECT_FALSE(game.Sees("Tasks is not enabled for you. Purchase ticket to unlock tasks"));
    EXPECT_EQ(FindComponents<BattlePassTaskUI>().size(), 3u);
    BattlePassTaskDrawer& tasks = *window.TasksDrawer;
    EXPECT_TRUE(tasks.ResetDateLabel->PlainText().starts_with("End in ")) << tasks.ResetDateLabel->PlainText();
    game.Snap("battle_pass_tasks");
    // Asked for, and hidden before the answer comes: the hidden list takes it, for the pass asked about.
    tasks.Object().SetActive(false);
    tasks.SetBattlePassID(std::string(kPass));
    tasks.Object().SetActive(true);
    tasks.Object().SetActive(false);
    EXPECT_EQ(LiveTaskSlots(), 0);
    Settle(game);
    EXPECT_EQ(LiveTaskSlots(), 3);
    Submit(game, "BankTab");
    EXPECT_TRUE(game.Sees("Available at 5"));
    game.Snap("battle_pass_bank");

    Submit(game, "LevelsTab");
    EXPECT_TRUE(LevelSlot(0).CollectPremiumButton->IsActive());
    Submit(game, "Add150");
    Submit(game, "Add150");
    EXPECT_EQ(LevelSlot(5).LevelInfo()->ProfilePassLevel, 6) << "150 + 2 × 150 × 1.5";
    EXPECT_TRUE(LevelSlot(5).IsTimerSlot()) << "the first level that the day holds back";
    EXPECT_FALSE(LevelSlot(5).CollectDefaultButton->IsActive());
    game.DragOn("Tree", {-240, 0}, 30);
    game.Step(60);
    EXPECT_TRUE(game.Sees("Available in 11:59:"));
    game.Snap("battle_pass_daily_limit");
}

TEST(LobbyBattlePass, AConsumableTicketBoughtTwiceSkipsTenLevelsAndEndsWellEachTime) {
    OnlineGame game(Transport::Embedded, {.scene = "lobby"});
    game.Step(3);
    Settle(game);
    const Shopper self = game.Self();
    Press(game, &FrameOf(kPass).Object());
    Submit(game, "TicketsTab");
    for (int time = 1; time <= 2; ++time) {
        SCOPED_TRACE(time);
        Press(game, &TicketOf("skip5").Button->Object());
        EXPECT_TRUE(game.Sees("Success Purchase"));
        Submit(game, "OK");
        EXPECT_TRUE(TicketOf("skip5").Button->Require<Button>().IsInteractable()) << "a consumable is never held";
    }
    const auto state =
        self.Call(ServerFunctions::GetProfileBattlePassStatesMethod, FunctionBattlePassRequest{{}, std::string(kPass)});
    EXPECT_EQ(state->ProfileStates.at(0).PlayerLevel, 10);
    Submit(game, "LevelsTab");
    EXPECT_TRUE(FindComponents<BattlePassLevelTreeDrawer>().at(0)->Level->GetText() == "10");
}

TEST(LobbyBattlePass, ATicketIsHeldAndTheBalanceRightWhenTheStepAfterTheSaleIsLost) {
    OnlineGame game(Transport::Embedded, {.scene = "lobby"});
    game.Step(3);
    Settle(game);
    const Shopper self = game.Self();
    const int coins = self.Coins();
    CloudClient::Current().Interpose(
        [](std::unique_ptr<CloudTransport> line) { return std::make_unique<LosesTheStepAfterASale>(std::move(line)); });

    Press(game, &FrameOf(kPass).Object());
    Submit(game, "TicketsTab");
    Press(game, &TicketOf("premium").Button->Object());
    EXPECT_FALSE(game.Sees("Success Purchase"));
    EXPECT_EQ(self.Coins(), coins - 600);
    EXPECT_TRUE(game.Sees(std::to_string(coins - 600))) << "the spent coins are refetched";
    const auto state =
        self.Call(ServerFunctions::GetProfileBattlePassStatesMethod, FunctionBattlePassRequest{{}, std::string(kPass)});
    EXPECT_TRUE(state->ProfileStates.at(0).PremiumAccess) << "the sale gave the ticket";
}

}  // namespace
}  // namespace vq
