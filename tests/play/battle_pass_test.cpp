/*
 * Plays the battle pass in the lobby against an embedded server, from pressing a pass's frame to
 * doing its tasks, collecting a level and buying tickets. Presses go through the scene's own
 * buttons, and outcomes are checked twice: on the screen, and by calls to the server as the
 * player. Slots and frames are looked up anew by what they show, since a press may fill them
 * differently. Every press is followed by settling, so that the checks after it read the state
 * once the answers are in. The last test puts a transport between client and server that fails one
 * step of a purchase.
 */
#include <set>

#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/community/battle_pass/battle_pass_frames.h"
#include "game/community/battle_pass/battle_pass_window.h"
#include "protocol/community/battle_pass.h"
#include "protocol/community/tasks.h"
#include "services/cloud/cloud_client.h"
#include "support/online_game.h"
#include "support/shopper.h"

namespace vq {
namespace {

constexpr std::string_view kPass = "spring_gallop";

// One press can set off a chain, such as a sale, the step after it and a refetch of the balance,
// where a request goes out while an earlier answer is handled. Four rounds of settling and
// stepping give the later links their turn too.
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
// Clicks the middle of the object's area on the screen, for slots that share their button names
// and so can't be told apart by Submit. A missing or hidden button fails the assertion, which
// leaves this helper without clicking; the test itself runs on.
void Press(OnlineGame& game, const SceneObject* button) {
    ASSERT_TRUE(button && button->IsActive());
    game.ClickAt(RectTransform::Of(const_cast<SceneObject&>(*button)).ScreenArea().Center());
    Settle(game);
}

// Returns a reference, so a pass without an active frame is an exception that names it, and the
// test fails there. The same holds for the other lookups that throw.
BattlePassFrame& FrameOf(std::string_view pass) {
    for (BattlePassFrame* frame : FindComponents<BattlePassFrame>())
        if (frame->Object().IsActive() && frame->BattlePassID() == pass) return *frame;
    throw std::runtime_error(fmt::format("no frame shows {}", pass));
}
/// What the frame's badge shows; 0 while it is hidden.
int BadgeOf(std::string_view pass) {
    // The count is read only while the badge's back is active, so a text left on a hidden badge
    // doesn't matter.
    const BattlePassBadge& badge = *FrameOf(pass).Badge;
    return badge.Back->IsActive() ? std::stoi(badge.Count->GetText()) : 0;
}
BattlePassLevelSlot& LevelSlot(int level) {
    // LevelInfo is tested before its index is read, because a slot may have none.
    for (BattlePassLevelSlot* slot : FindComponents<BattlePassLevelSlot>())
        if (slot->Object().IsActive() && slot->LevelInfo() && slot->LevelInfo()->LevelIndex == level) return *slot;
    throw std::runtime_error(fmt::format("no slot shows level {}", level));
}
/// The task slots that show a task of the pass, shown or not.
int LiveTaskSlots() {
    int live = 0;
    // Looks at hidden objects too and asks for the slot's own flag, so slots under a hidden list
    // still count. Adding the condition adds 1 for a match and 0 otherwise.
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
    // Takes over the line that it wraps; requests and answers all pass through it.
    explicit LosesTheStepAfterASale(std::unique_ptr<CloudTransport> line) : line_(std::move(line)) {}

    // The request still reaches the server, which can act on it; what gets lost is the answer. The
    // path has to be read before the request is moved on.
    void Send(int id, CloudRequest request) override {
        if (request.path.ends_with("PostTicketPurchaseProccess")) lost_.insert(id);
        line_->Send(id, std::move(request));
    }
    // Arrivals keep their ids, so the client matches the error to its request. Answers to other
    // requests pass through as they came.
    std::vector<Arrival> Receive(bool all) override {
        std::vector<Arrival> arrivals = line_->Receive(all);
        for (Arrival& arrival : arrivals)
            if (lost_.contains(arrival.id))
                arrival.response = ErrorResponse({ServiceCode::ConnectionError, "Could not reach the server"});
        return arrivals;
    }

private:
    std::unique_ptr<CloudTransport> line_;
    // Ids stay here once noted, which relies on an id not being used again for another request.
    std::set<int> lost_;
};

BattlePassTaskUI& TaskSlot(std::string_view task) {
    for (BattlePassTaskUI* slot : FindComponents<BattlePassTaskUI>())
        if (slot->Object().IsActive() && slot->Task().ID == task) return *slot;
    throw std::runtime_error(fmt::format("no slot shows task {}", task));
}
// Asks the server, so the figure doesn't depend on what the window shows.
int PassExp(const TestPlayer& player) {
    return player
        .Call(ServerFunctions::GetProfileBattlePassStatesMethod, FunctionBattlePassRequest{{}, std::string(kPass)})
        ->ProfileStates.at(0)
        .PlayerExp;
}
// Opens the window afresh, so that it shows experience gained since it was last opened.
void Reopen(OnlineGame& game) {
    Submit(game, "BattlePassWindow/Close");
    Press(game, &FrameOf(kPass).Object());
}

TEST(LobbyBattlePass, ANewPlayersPassRisesThroughItsTasksAndTheirLevelIsCollectedAndPremiumBought) {
    OnlineGame game(Transport::Embedded, {.scene = "lobby"});
    game.Step(3);
    Settle(game);
    const Shopper self = game.Self();
    const int coins = self.Coins();
    EXPECT_TRUE(game.Sees("Spring Gallop") && game.Sees("Autumn Canter"));
    EXPECT_TRUE(FrameOf("autumn_canter").LockBlock->IsActive()) << "a pass that is not running";
    EXPECT_FALSE(FrameOf(kPass).LockBlock->IsActive());
    // The one reward waiting is level 0's, which needs no experience. It accounts for the badge
    // further down as well, when level 1's has been collected and 1 is shown again.
    EXPECT_EQ(BadgeOf(kPass), 1);
    game.Snap("lobby_battle_pass_frames");

    Press(game, &FrameOf(kPass).Object());
    const BattlePassWindow& window = *FindComponents<BattlePassWindow>().at(0);
    ASSERT_TRUE(window.IsLoaded());
    EXPECT_TRUE(window.LevelDrawer->Object().IsActive()) << "LEVELS comes first";
    EXPECT_TRUE(game.Sees("End in "));
    EXPECT_FALSE(FindObject("Add10") || FindObject("Add150") || game.Sees("+150")) << "no experience buttons";

    // Every rider has the tasks: each check-in completes at the presses that its text names, and adds its experience.
    Submit(game, "TasksTab");
    EXPECT_FALSE(game.Sees("Tasks is not enabled for you. Purchase ticket to unlock tasks"));
    // Copies of the tasks, because the loop below finds the slots again by task id after each
    // press.
    std::vector<QuobTask> tasks;
    for (BattlePassTaskUI* slot : FindComponents<BattlePassTaskUI>())
        if (slot->Object().IsActive()) tasks.push_back(slot->Task());
    ASSERT_EQ(tasks.size(), 3u);
    game.Snap("battle_pass_tasks");
    int exp = 0;
    for (const QuobTask& task : tasks) {
        SCOPED_TRACE(task.ID);
        EXPECT_TRUE(game.Sees(task.Description));
        // A one-shot task takes one press whatever its Steps say. Checking before each press that
        // the task is still open proves that it takes exactly this many and no fewer.
        const int presses = task.Type == TaskType::ONE_SHOT ? 1 : task.Steps;
        for (int press = 0; press < presses; ++press) {
            EXPECT_FALSE(TaskSlot(task.ID).Task().IsComplete());
            Press(game, TaskSlot(task.ID).AddPointBt);
        }
        EXPECT_TRUE(TaskSlot(task.ID).Task().IsComplete());
        EXPECT_FALSE(TaskSlot(task.ID).AddPointBt->IsActive());
        // The reward is read from the task's own text, so text and server have to agree. Adding 6
        // skips "Worth ", and stoi stops at the first character that is no digit: "Worth 40
        // points" would give 40.
        const int worth = std::stoi(task.Description.substr(task.Description.find("Worth ") + 6));
        EXPECT_EQ(PassExp(self), exp + worth);
        exp += worth;
    }
    EXPECT_TRUE(game.Sees("Task completed!"));
    game.Snap("battle_pass_tasks_done");

    Reopen(game);
    // A level takes 100 experience: a total of 130 would show "30/100" here and level "1" in the
    // next check.
    EXPECT_TRUE(game.Sees(fmt::format("{}/100", exp % 100)));
    EXPECT_EQ(FindComponents<BattlePassLevelTreeDrawer>().at(0)->Level->GetText(), std::to_string(exp / 100));
    EXPECT_TRUE(LevelSlot(0).CollectDefaultButton->IsActive() && LevelSlot(1).CollectDefaultButton->IsActive());
    game.Snap("battle_pass_levels");

    EXPECT_EQ(self.Coins(), coins) << "the tasks' rewards wait to be collected";
    Press(game, LevelSlot(1).CollectDefaultButton);
    const int afterLevel = self.Coins();
    EXPECT_EQ(afterLevel, coins + 25);
    EXPECT_TRUE(game.Sees(std::to_string(afterLevel))) << "the balance shows it at once";
    EXPECT_FALSE(LevelSlot(1).CollectDefaultButton->IsActive());
    EXPECT_EQ(BadgeOf(kPass), 1);
    EXPECT_FALSE(LevelSlot(0).CollectPremiumButton->IsActive()) << "premium needs its ticket";

    Submit(game, "TicketsTab");
    game.Snap("battle_pass_tickets");
    // The ticket costs 600, which the server's balance and the one on the screen must both show as
    // gone.
    Press(game, &TicketOf("premium").Button->Object());
    EXPECT_TRUE(game.Sees("Success Purchase"));
    EXPECT_EQ(self.Coins(), afterLevel - 600);
    EXPECT_TRUE(game.Sees(std::to_string(afterLevel - 600)));
    Submit(game, "OK");
    EXPECT_FALSE(TicketOf("premium").Button->Require<Button>().IsInteractable()) << "held";

    Submit(game, "TasksTab");
    EXPECT_EQ(FindComponents<BattlePassTaskUI>().size(), 3u);
    BattlePassTaskDrawer& drawer = *window.TasksDrawer;
    EXPECT_TRUE(drawer.ResetDateLabel->PlainText().starts_with("End in ")) << drawer.ResetDateLabel->PlainText();
    // Asked for, and hidden before the answer comes: the hidden list takes it, for the pass asked about.
    drawer.Object().SetActive(false);
    drawer.SetBattlePassID(std::string(kPass));
    drawer.Object().SetActive(true);
    drawer.Object().SetActive(false);
    // The slots of the earlier showing are cleared when the list is asked for again, so the three
    // counted after settling must come from the new answer.
    EXPECT_EQ(LiveTaskSlots(), 0);
    Settle(game);
    EXPECT_EQ(LiveTaskSlots(), 3);
    Submit(game, "BankTab");
    EXPECT_TRUE(game.Sees("Available at 5"));
    game.Snap("battle_pass_bank");

    // Far up the tree, as many days of tasks would take it.
    ASSERT_TRUE(game.NewOperator().Call(ServerFunctions::AddBattlePassExpirienceMethod,
                                        FunctionAddPassExpRequest{{{self.id}, std::string(kPass), 0}, 400}));
    Reopen(game);
    Submit(game, "LevelsTab");
    EXPECT_TRUE(LevelSlot(0).CollectPremiumButton->IsActive());
    // At 100 a level, 400 × 1.5 = 600 experience is six levels by itself, whatever the tasks had
    // already given.
    EXPECT_GE(LevelSlot(5).LevelInfo()->ProfilePassLevel, 6) << "400 × 1.5 more";
    EXPECT_TRUE(LevelSlot(5).IsTimerSlot()) << "the first level that the day holds back";
    EXPECT_FALSE(LevelSlot(5).CollectDefaultButton->IsActive());
    // Brings the later levels into view; the steps after it let the tree come to rest before the
    // text is looked for.
    game.DragOn("Tree", {-240, 0}, 30);
    game.Step(60);
    // The seconds are left out because they run on: the text matches from 11:59:59 down to
    // 11:59:00.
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
    // The second round proves that the first purchase left the button in working order.
    for (int time = 1; time <= 2; ++time) {
        SCOPED_TRACE(time);
        Press(game, &TicketOf("skip5").Button->Object());
        EXPECT_TRUE(game.Sees("Success Purchase"));
        Submit(game, "OK");
        EXPECT_TRUE(TicketOf("skip5").Button->Require<Button>().IsInteractable()) << "a consumable is never held";
    }
    const auto state =
        self.Call(ServerFunctions::GetProfileBattlePassStatesMethod, FunctionBattlePassRequest{{}, std::string(kPass)});
    // Two tickets of five levels, from level 0 with no task done, make 10.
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
    // Has to be in place before the purchase, as ids are noted when requests are sent. Until a
    // sale nothing is lost, so opening the window and its tickets goes as usual.
    CloudClient::Current().Interpose(
        [](std::unique_ptr<CloudTransport> line) { return std::make_unique<LosesTheStepAfterASale>(std::move(line)); });

    Press(game, &FrameOf(kPass).Object());
    Submit(game, "TicketsTab");
    Press(game, &TicketOf("premium").Button->Object());
    // The sale went through on the server, but the client got an error for the step after it and
    // so reports no success.
    EXPECT_FALSE(game.Sees("Success Purchase"));
    EXPECT_EQ(self.Coins(), coins - 600);
    EXPECT_TRUE(game.Sees(std::to_string(coins - 600))) << "the spent coins are refetched";
    const auto state =
        self.Call(ServerFunctions::GetProfileBattlePassStatesMethod, FunctionBattlePassRequest{{}, std::string(kPass)});
    EXPECT_TRUE(state->ProfileStates.at(0).PremiumAccess) << "the sale gave the ticket";
}

}  // namespace
}  // namespace vq
