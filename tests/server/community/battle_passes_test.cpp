#include <gmock/gmock.h>

#include "protocol/community/battle_pass.h"
#include "protocol/community/notifications.h"
#include "server/cloud/community/event_actions.h"
#include "server/cloud/features.h"
#include "support/shopper.h"

namespace vq {
namespace {

using namespace ServerFunctions;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Field;

constexpr const char* kPass = "spring_gallop";
constexpr int kHoursAhead = 3'600'000;

/// A player of the pass, in a zone `hoursAhead` of UTC.
struct Rider : Shopper {
    Rider(TestPlayer player, int hoursAhead = 0) : Shopper(std::move(player)), zone(hoursAhead * kHoursAhead) {}

    BattlePassUserInfo State() const {
        return Call(GetProfileBattlePassStatesMethod, FunctionBattlePassRequest{{}, kPass, zone})->ProfileStates.at(0);
    }
    FunctionBattlePassFullInfoResult Full() const {
        return *Call(GetBattlePassFullInformationMethod, FunctionBattlePassRequest{{}, kPass, zone});
    }
    /// Experience is the title's to give, so an operator (`host`) gives it, as the pass's tasks do.
    auto AddExp(const TestPlayer& host, int exp, std::string pass = kPass) const {
        return host.Call(AddBattlePassExpirienceMethod, FunctionAddPassExpRequest{{{id}, std::move(pass), zone}, exp});
    }
    auto Claim(int level, bool premium = false) const {
        return Call(GetRewardFromBattlePassInstanceMethod,
                    FunctionGetPassRewardRequest{{{}, kPass, zone}, level, premium});
    }
    auto BuyTicket(std::string item, int price, std::string code = "GD") const {
        return Call(ServiceCalls::PurchaseItem,
                    PurchaseItemRequest{std::string(CatalogKeys::BattlePass), std::move(item), std::move(code), price});
    }
    auto Pre(std::string pass, std::string ticket) const {
        return Call(PreTicketPurchaseProccessMethod,
                    FunctionTicketRequest{{}, std::move(pass), std::move(ticket), zone});
    }
    auto Post(std::string ticket) const {
        return Call(PostTicketPurchaseProccessMethod, FunctionTicketRequest{{}, kPass, std::move(ticket), zone});
    }
    std::vector<QuobNotification> Inbox() const {
        return Call(GetNotificationsMethod,
                    FunctionGetNotificationsRequest{{}, NotificationRequest::PROFILE, 100, "ALL"})
            ->Notifications;
    }

    int zone;
};

/// The title's pass, opening `perDay` levels a day.
std::function<void(server::Features&)> OpeningPerDay(int perDay) {
    return [perDay](server::Features& title) {
        BattlePassData data = title.Get<BattlePassData>();
        data.Instances.at(0).AvailableRewardsPerDay = perDay;
        title.Provide(std::move(data));
    };
}

TEST(ServerBattlePass, ATicketSellsOnlyAtItsPriceInItsRunningPassAndOnlyOnceUnlessConsumable) {
    TestCloud cloud;
    const Rider ann = cloud.NewPlayer();
    const BattlePassInstance pass = *ann.Pre(kPass, "premium");
    EXPECT_TRUE(pass.IsActive);
    EXPECT_EQ(pass.FindPaidTicket("premium")->GetCatalogID(), "quobbp.spring_gallop.premium");
    EXPECT_EQ(ann.Pre("no_such", "premium").Rule(), ErrorCode::BATTLE_PASS_NOT_FOUND);
    EXPECT_EQ(ann.Pre("autumn_canter", "premium").Rule(), ErrorCode::BATTLE_PASS_NOT_ACTIVE);

    const std::string before = cloud.Dump();
    const struct {
        const char* item;
        int price;
        const char* code;
        ServiceCode refusal;
    } refusals[] = {
        {"quobbp.spring_gallop.premium", 599, "GD", ServiceCode::WrongPrice},
        {"quobbp.spring_gallop.premium", 600, "ST", ServiceCode::WrongPrice},
        {"quobbp.spring_gallop.free", 0, "GD", ServiceCode::ItemNotFound},
        {"quobbp.spring_gallop.nothing", 600, "GD", ServiceCode::ItemNotFound},
        {"quobbp.autumn_canter.premium", 600, "GD", ServiceCode::ItemNotFound},
        {"spring_gallop.premium", 600, "GD", ServiceCode::ItemNotFound},
    };
    for (const auto& c : refusals) EXPECT_EQ(ann.BuyTicket(c.item, c.price, c.code).Code(), c.refusal) << c.item;
    EXPECT_EQ(cloud.Dump(), before);
    EXPECT_EQ(ann.Post("premium").Rule(), ErrorCode::TICKET_NOT_FOUND) << "nothing was sold";

    const int coins = ann.Coins();
    ASSERT_TRUE(ann.BuyTicket("quobbp.spring_gallop.premium", 600));
    EXPECT_EQ(ann.Post("premium")->TicketCatalogID, "quobbp.spring_gallop.premium");
    EXPECT_EQ(ann.BuyTicket("quobbp.spring_gallop.premium", 600).Code(), ServiceCode::AlreadyOwned);
    for (int time = 1; time <= 2; ++time) {
        ASSERT_TRUE(ann.BuyTicket("quobbp.spring_gallop.skip5", 200));
        EXPECT_EQ(ann.Post("skip5")->Ticket.ID, "skip5") << "each sale ends well";
        EXPECT_EQ(ann.State().PlayerLevel, 5 * time);
    }
    EXPECT_EQ(ann.Coins(), coins - 600 - 2 * 200);
    const BattlePassUserInfo state = ann.State();
    EXPECT_TRUE(state.PremiumAccess && state.BankAccess && state.TasksAccess);
    EXPECT_FALSE(state.ExtraLevelAccess);
    EXPECT_FLOAT_EQ(state.ExpMultiply, 1.5f);
    EXPECT_THAT(state.PurchasedTickets, ElementsAre("quobbp.spring_gallop.premium")) << "a consumable is not held";

    const Rider poor = cloud.NewPlayer();
    ASSERT_TRUE(poor.BuyTicket("quobbp.spring_gallop.premium", 600));
    ASSERT_TRUE(poor.BuyTicket("quobbp.spring_gallop.wings", 400));
    ASSERT_TRUE(poor.BuyTicket("quobbp.spring_gallop.skip5", 200));
    ASSERT_TRUE(poor.BuyTicket("quobbp.spring_gallop.skip5", 200));
    EXPECT_EQ(poor.BuyTicket("quobbp.spring_gallop.skip5", 200).Code(), ServiceCode::InsufficientFunds);
    EXPECT_EQ(poor.State().PlayerLevel, 10);
    EXPECT_THAT(LedgerFaults(cloud.service), testing::IsEmpty());
}

TEST(ServerBattlePass, ExperienceIsMultipliedCappedAndOnlyForRunningPasses) {
    TestCloud cloud;
    const TestPlayer host = cloud.NewOperator();
    const Rider ann = cloud.NewPlayer();
    EXPECT_EQ(ann.AddExp(host, 0).Rule(), ErrorCode::INVALID_INPUT);
    EXPECT_EQ(ann.AddExp(host, -5).Rule(), ErrorCode::INVALID_INPUT);
    EXPECT_EQ(ann.AddExp(host, 10, "autumn_canter").Rule(), ErrorCode::BATTLE_PASS_NOT_ACTIVE);
    EXPECT_EQ(ann.AddExp(host, 10, "no_such").Rule(), ErrorCode::BATTLE_PASS_NOT_FOUND);
    const auto all = ann.AddExp(host, 150, "");
    EXPECT_EQ(all->ExpTable, (OrderedMap<std::string, int>{{kPass, 150}})) << "the running passes only";
    BattlePassUserInfo state = ann.State();
    EXPECT_EQ(state.PlayerLevel, 1);
    EXPECT_EQ(state.ExpOfCurrentLevel, 50);
    EXPECT_EQ(state.RewardBadgeCount, 2) << "the default rewards of levels 0 and 1";

    ASSERT_TRUE(ann.BuyTicket("quobbp.spring_gallop.premium", 600));
    EXPECT_EQ(ann.AddExp(host, 11)->ExpTable.ValueOr(kPass, 0), 150 + 17) << "11 × 1.5, rounded";
    EXPECT_EQ(ann.AddExp(host, 1'000'000'000)->ExpTable.ValueOr(kPass, 0), 3500) << "35 levels of 100";
    state = ann.State();
    EXPECT_EQ(state.PlayerLevel, 34);
    EXPECT_EQ(state.ExpOfCurrentLevel, 100) << "a full step on the last level";
}

TEST(ServerBattlePass, AClaimPaysOncePerLevelAndKindWhenTheLevelIsReachedAndOpen) {
    TestCloud cloud(OpeningPerDay(100));
    const TestPlayer host = cloud.NewOperator();
    const Rider ann = cloud.NewPlayer();
    ASSERT_TRUE(ann.AddExp(host, 3100));
    const struct {
        int level;
        bool premium;
        ErrorCode rule;
    } refusals[] = {
        {35, false, ErrorCode::REWARD_NOT_FOUND},     {-1, false, ErrorCode::REWARD_NOT_FOUND},
        {0, true, ErrorCode::REWARD_NOT_AVAILAVLE},   {30, false, ErrorCode::REWARD_NOT_AVAILAVLE},
        {32, false, ErrorCode::REWARD_NOT_AVAILAVLE},
    };
    for (const auto& c : refusals) EXPECT_EQ(ann.Claim(c.level, c.premium).Rule(), c.rule) << c.level;

    const int coins = ann.Coins();
    const auto claimed = ann.Claim(0);
    EXPECT_EQ(claimed->InstanceID, kPass);
    EXPECT_EQ(claimed->RewardResult->GrantedCurrencies.ValueOr("GD", 0), 20u);
    EXPECT_EQ(ann.Coins(), coins + 20);
    EXPECT_EQ(ann.Claim(0).Rule(), ErrorCode::ALREADY_REWARDED);
    ASSERT_TRUE(ann.BuyTicket("quobbp.spring_gallop.wings", 400));
    EXPECT_TRUE(ann.Claim(30));
    EXPECT_EQ(ann.Claim(0, true).Rule(), ErrorCode::REWARD_NOT_AVAILAVLE) << "premium needs its ticket";
    ASSERT_TRUE(ann.BuyTicket("quobbp.spring_gallop.premium", 600));
    EXPECT_TRUE(ann.Claim(0, true));
    EXPECT_THAT(ann.State().CollectedPremiumReward, ElementsAre(0));
}

TEST(ServerBattlePass, SixteenClaimsAtOncePayOnce) {
    TestCloud cloud;
    const TestPlayer host = cloud.NewOperator();
    const Rider ann = cloud.NewPlayer();
    ASSERT_TRUE(ann.AddExp(host, 150));
    const int coins = ann.Coins();
    std::atomic<int> paid = 0;
    {
        std::vector<std::jthread> clients;
        for (int i = 0; i < 16; ++i) clients.emplace_back([&] { paid += bool(ann.Claim(0)); });
    }
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(ann.Coins(), coins + 20);
    EXPECT_THAT(ann.State().CollectedSimpleReward, ElementsAre(0));
    EXPECT_THAT(LedgerFaults(cloud.service), testing::IsEmpty());
}

TEST(ServerBattlePass, TheDailyLimitOpensNLevelsADayFromThePlayersOwnMidnight) {
    for (const int perDay : {1, 5}) {
        SCOPED_TRACE(perDay);
        TestCloud cloud(OpeningPerDay(perDay));  // 12:00 UTC.
        const TestPlayer host = cloud.NewOperator();
        const struct {
            Rider rider;
            std::chrono::hours toMidnight;
        } riders[] = {{{cloud.NewPlayer(), 10}, 2h}, {{cloud.NewPlayer(), -5}, 17h}};
        for (const auto& [rider, toMidnight] : riders) {
            ASSERT_TRUE(rider.AddExp(host, 100 * (perDay + 1)));
            for (int level = 0; level < perDay; ++level) EXPECT_TRUE(rider.Claim(level)) << level;
            EXPECT_EQ(rider.Claim(perDay).Rule(), ErrorCode::REWARD_NOT_AVAILAVLE);

            const FunctionBattlePassFullInfoResult full = rider.Full();
            const BattlePassLevelInfo next(*full.Instance, *full.ProfileState, full.Instance->GetLevelTree()[perDay],
                                           perDay, 34);
            EXPECT_TRUE(next.IsRewardLockedByTimer(cloud.clock.Now()));
            EXPECT_EQ(*next.GetUnlockDate() - cloud.clock.Now(), toMidnight) << "the countdown's span";
        }
        cloud.clock.Advance(2h - 1s);
        EXPECT_FALSE(riders[0].rider.Claim(perDay));
        cloud.clock.Advance(1s);
        EXPECT_TRUE(riders[0].rider.Claim(perDay)) << "at the player's midnight";
        EXPECT_FALSE(riders[1].rider.Claim(perDay));
        cloud.clock.Advance(15h);
        EXPECT_TRUE(riders[1].rider.Claim(perDay));
    }
}

TEST(ServerBattlePass, PastARunsEndTheBankAndWhatWasLeftGoToTheInboxOnceAndANewRunStartsAtLevelZero) {
    TestCloud cloud([](server::Features& title) {
        BattlePassData data = title.Get<BattlePassData>();
        data.Instances.at(0).StartDate = ParseDate("2026-03-02T00:00:00Z");
        data.Instances.at(0).DurationInHours = 72;
        title.Provide(std::move(data));
    });
    const TestPlayer host = cloud.NewOperator();
    const Rider ann = cloud.NewPlayer();
    ASSERT_TRUE(ann.BuyTicket("quobbp.spring_gallop.premium", 600));
    ASSERT_TRUE(ann.AddExp(host, 800));  // Level 12.
    ASSERT_TRUE(ann.Claim(0));
    const BattlePassUserInfo first = ann.State();
    EXPECT_EQ(first.EndDate, *ParseDate("2026-03-05T00:00:00Z"));
    const size_t before = ann.Inbox().size();

    cloud.clock.Advance(36h);
    const BattlePassUserInfo second = ann.State();
    EXPECT_NE(second.InstanceID, first.InstanceID);
    EXPECT_EQ(second.PlayerLevel, 0);
    EXPECT_TRUE(second.PurchasedTickets.empty());
    EXPECT_FALSE(second.PremiumAccess);
    ann.State();
    const std::vector<QuobNotification> inbox = ann.Inbox();
    ASSERT_EQ(inbox.size(), before + 2) << "once";
    const auto sent = [&](std::string_view title) {
        const auto found = std::ranges::find(inbox, title, &QuobNotification::Title);
        return found == inbox.end() ? RewardObject{} : found->Reward;
    };
    EXPECT_EQ(sent("Spring Gallop bank").BundledVirtualCurrencies, (Amounts{{"GD", 250 + 500}}));
    const RewardObject left = sent("Spring Gallop rewards");
    // The daily limit had opened levels 0 to 4 by the end.
    EXPECT_EQ(left.BundledVirtualCurrencies.ValueOr("ST", 0), 1u) << "the premium reward of 2";
    EXPECT_EQ(left.BundledVirtualCurrencies.ValueOr("GD", 0), 25u + 30 + 40 + 50 + 80) << "of 1, 2 and 4";
    EXPECT_EQ(std::ranges::count(left.Lootboxes, "box_wooden"), 2) << "of 0 and 3";
    EXPECT_EQ(std::ranges::count(left.BundledItems, "treat_apple"), 1) << "of 1";
}

TEST(ServerBattlePass, TheEventsActionsStopAndStartRuns) {
    const ServerCall<TaskEventContainer, FunctionEmptyResult> runActions{"RunTitleActionsForTest"};
    TestCloud cloud([&](server::Features& features) {
        features.Write(
            runActions, server::Right::Operator, +[](server::Call& call, const TaskEventContainer& actions) {
                for (const TaskEvent& action : actions.Events) server::RunTaskAction(call, action);
                return FunctionEmptyResult{};
            });
    });
    const auto act = [&](TaskEventType kind) {
        TaskEvent action{kind};
        action.SaveContent(TaskStartBattlePassEvent{{}, "autumn_canter"});
        return cloud.NewOperator().Call(runActions, TaskEventContainer{{action}});
    };
    const TestPlayer host = cloud.NewOperator();
    const Rider ann = cloud.NewPlayer();
    const auto inactive = ann.Call(GetProfileBattlePassStatesMethod, FunctionBattlePassRequest{});
    EXPECT_THAT(inactive->ProfileStates,
                ElementsAre(Field(&BattlePassUserInfo::IsActive, true), Field(&BattlePassUserInfo::IsActive, false)));
    ASSERT_TRUE(act(TaskEventType::START_BATTLE_PASS));
    ASSERT_TRUE(ann.AddExp(host, 250, "autumn_canter"));
    const auto running = ann.Call(GetProfileBattlePassStatesMethod, FunctionBattlePassRequest{{}, "autumn_canter"});
    EXPECT_EQ(running->ProfileStates.at(0).EndDate, cloud.clock.Now() + 720h);
    EXPECT_EQ(running->ProfileStates.at(0).PlayerLevel, 2);
    const size_t before = ann.Inbox().size();
    ASSERT_TRUE(act(TaskEventType::STOP_BATTLE_PASS));
    EXPECT_EQ(ann.AddExp(host, 10, "autumn_canter").Rule(), ErrorCode::BATTLE_PASS_NOT_ACTIVE);
    EXPECT_FALSE(ann.Call(GetProfileBattlePassStatesMethod, FunctionBattlePassRequest{})->ProfileStates.at(1).IsActive);
    EXPECT_THAT(ann.Inbox(), testing::SizeIs(before + 1)) << "what the stopped run left";
}

}  // namespace
}  // namespace vq
