/*
 * Pins down the order in which a paid reward reaches the player: the currency refetch, the items
 * added to the inventory, the module's events and the caller's callback. The RewardOrder fixture
 * writes each of them into one list, and the tests compare that list with the expected order.
 * Answers are rewritten on their way in, so the reward is always the one from Paid, whatever the
 * server really granted. Inbox claims, calendar days, achievements and daily tasks are covered,
 * along with answers that do not name the paid reward.
 */
#include "game/community/achievements/quob_achievements_module.h"
#include "game/community/calendar/quob_calendar_module.h"
#include "game/community/notifications/quob_notification_module.h"
#include "game/community/profile_tasks/quob_profile_tasks_module.h"
#include "game/economy/inventory/quob_inventory_module.h"
#include "protocol/community/calendar.h"
#include "protocol/community/notifications.h"
#include "protocol/community/tasks.h"
#include "support/online_game.h"
#include "support/rewriting_transport.h"

namespace vq {
namespace {

using namespace ServerFunctions;
using Heard = std::vector<std::string>;

/// What a server pays for two currencies and three items.
GrantRewardResult Paid() {
    // Both apples get the same instance id, paid-treat_apple. The tests still expect three "added"
    // entries, one for each granted instance and not one for each different id.
    GrantRewardResult paid{.OriginReward = RewardObject{.BundledItems = {"treat_apple", "treat_apple", "treat_sugar"}},
                           .GrantedCurrencies = {{"GD", 25}, {"ST", 1}}};
    for (const char* item : {"treat_apple", "treat_apple", "treat_sugar"})
        paid.GrantedInstances.push_back({.ItemId = item, .ItemInstanceId = fmt::format("paid-{}", item)});
    return paid;
}

/// Replaces what the answer says happened with a task that this change completed, tier and all, and paid for.
RewritingTransport::Rewrite CompletedAndPaid() {
    // The whole payload is replaced, so it does not matter how far the task had really come or
    // whether the server would have refused the pickup.
    return [](Json& payload) {
        payload = ToJson(FunctionModifyTaskResult<QuobTask>{
            .Task = {.ID = "paid"}, .CompleteTask = true, .CompleteTier = true, .RewardResult = Paid()});
    };
}

/// A signed-in player whose modules note, in order, the currency refetch that they send, the items that reach the
/// inventory, their own events and the callback.
struct RewardOrder : testing::Test, Tracked {
    RewardOrder() {
        // The refetch is noted when it is sent, not when its answer arrives. That is why
        // "currencies" can stand at the front of a list even though the new balances come later.
        line.onSend = [this](std::string_view function) {
            if (function == GetProfileCurrencyMethod.name) heard.push_back("currencies");
        };
        inventory.OnItemAdded.Add(this, [this] { heard.push_back("added"); });
    }

    template <class Result>
    Result Run(const std::function<void(Done<Result>)>& start) {
        // Drops what the preparation caused, such as fetching a list, so that only this operation
        // is compared.
        heard.clear();
        return game.Await<Result>([&](Done<Result> done) {
            // The callback is wrapped so that "done" is noted before the result is handed on.
            // Events raised after the callback still land in the list, as "collected" does after
            // "done".
            start({this, [this, done](const Result& result) {
                       heard.push_back("done");
                       done(result);
                   }});
        });
    }
    void Note(const char* what) { heard.push_back(what); }

    // Members are initialised in this order: the player is signed in before the transport is put
    // in place and the inventory module is looked up. The constructor body then uses both.
    SignedInGame game;
    RewritingTransport& line = RewritingTransport::Install();
    QuobInventoryModule& inventory = QuobModule::Get<QuobInventoryModule>();
    Heard heard;
};

TEST_F(RewardOrder, AnInboxClaimFillsTheCachesBeforeItCallsBackAndAnnouncesAfter) {
    auto& inbox = QuobModule::Get<INotificationCenter>();
    inbox.OnRewardCollected.Add(this, [this] { Note("collected"); });
    const auto listed = game.Await<QuobGetNotificationsResult>([&](auto done) {
        inbox.GetNotificationList({NotificationRequest::PROFILE, ""}, done);
    });
    // The caller gave no limit, yet the request carries one of 100.
    EXPECT_EQ(line.Sent(GetNotificationsMethod.name).at(0)["MaxCount"].AsInteger(), 100);
    std::vector<std::string> gifts;
    // Two gifts, since each can be claimed once and the test claims twice: first with the paid
    // reward named, then without.
    for (int i = 0; i < 2; ++i) {
        const TestPlayer host = game.NewOperator();
        const auto sent =
            host.Call(SendNotificationToProfileMethod,
                      FunctionSendNotificationToProfileRequest{
                          {}, game.Self().id, {"Gift", "", RewardObject{.BundledItems = {"treat_apple"}}, ""}});
        gifts.push_back(sent->Notification.InstanceID);
    }

    // Only RewardResult is replaced here; the rest of the server's answer to the claim stays as it
    // came.
    line.Answer(ClaimNotificationRewardMethod.name, [](Json& payload) { payload["RewardResult"] = ToJson(Paid()); });
    const auto claimed =
        Run<QuobClaimNotificationRewardResult>([&](auto done) { inbox.ClaimNotificationReward(gifts[0], done); });
    ASSERT_TRUE(claimed.IsSuccess);
    EXPECT_EQ(heard, (Heard{"currencies", "added", "added", "added", "done", "collected"}));
    EXPECT_EQ(line.Sent(GetProfileCurrencyMethod.name).size(), 1u) << "one refetch for both codes";

    // An older server leaves out what was paid: the caches are left alone, and the rest goes on as ever.
    line.Answer(ClaimNotificationRewardMethod.name, [](Json& payload) {
        // The currencies and the granted items stay in the answer and only OriginReward goes, key
        // included. So it is the missing origin alone that keeps the caches from being touched.
        GrantRewardResult paid = Paid();
        paid.OriginReward.reset();
        payload["RewardResult"] = ToJson(paid);
        payload["RewardResult"].AsMap().Remove("OriginReward");
    });
    const size_t held = inventory.InventoryCache().size();
    const auto unnamed =
        Run<QuobClaimNotificationRewardResult>([&](auto done) { inbox.ClaimNotificationReward(gifts[1], done); });
    ASSERT_TRUE(unnamed.IsSuccess);
    EXPECT_FALSE(unnamed.RewardResult.OriginReward);
    EXPECT_EQ(heard, (Heard{"done", "collected"}));
    EXPECT_EQ(inventory.InventoryCache().size(), held);
}

TEST_F(RewardOrder, ACalendarDayWithoutThePaidRewardTouchesNoCache) {
    auto& calendars = QuobModule::Get<ICalendar>();
    calendars.OnRewardCollected.Add(this, [this] { Note("collected"); });
    const auto all =
        game.Await<QuobGetAllCalendarsResult>([&](auto done) { calendars.GetAllAvailableCalendars(done); });
    // Looks for a calendar with at least one day to collect, which is why the search for the day
    // below needs no check of its own.
    const auto open = std::ranges::find_if(all.Instances, [](const CalendarInstance& calendar) {
        return std::ranges::any_of(calendar.Positions, &CalendarPosition::CanBeRewarded);
    });
    ASSERT_NE(open, all.Instances.end()) << "a new player has a day to collect";
    const int day = std::ranges::find_if(open->Positions, &CalendarPosition::CanBeRewarded)->Position;

    line.Answer(PickupCalendarRewardMethod.name, [](Json& payload) {
        GrantRewardResult paid = Paid();
        // As with the inbox, the amounts and items are still listed; without the origin there is
        // neither a refetch nor an "added".
        paid.OriginReward.reset();
        payload["RewardResult"] = ToJson(paid);
    });
    const auto collected =
        Run<QuobPickupCalendarReward>([&](auto done) { calendars.PickupReward(open->ID, day, done); });
    ASSERT_TRUE(collected.IsSuccess);
    EXPECT_EQ(heard, (Heard{"done", "collected"}));
}

TEST_F(RewardOrder, APointChangeRefetchesAnnouncesThenAddsBeforeTheCompletions) {
    auto& achievements = QuobModule::Get<IAchievements>();
    achievements.OnProfileRewarded.Add(this, [this] { Note("rewarded"); });
    achievements.OnCompleteAchievement.Add(this, [this] { Note("complete"); });
    achievements.OnCompleteAchievementTier.Add(this, [this] { Note("tier"); });
    auto& tasks = QuobModule::Get<IProfileTasks>();
    tasks.OnRewardGranted.Add(this, [this] { Note("rewarded"); });
    tasks.OnCompleteTask.Add(this, [this] { Note("complete"); });
    tasks.OnCompleteTaskTier.Add(this, [this] { Note("tier"); });
    // The two orders differ in where the reward is announced. A point change says "rewarded" right
    // after the refetch and before the items; a pickup adds the items first and then says it.
    const Heard changed{"currencies", "rewarded", "added", "added", "added", "complete", "tier", "done"};
    const Heard pickedUp{"currencies", "added", "added", "added", "rewarded", "done"};

    line.Answer(AddAchievementPointsMethod.name, CompletedAndPaid());
    Run<QuobModifyAchievementPointResult>([&](auto done) { achievements.AddAchievementPoint("first_flight", done); });
    EXPECT_EQ(heard, changed) << "an achievement's";
    // The same answer as for the points, with both completion flags set, but a pickup must not
    // announce a completion again: its list has neither "complete" nor "tier".
    line.Answer(PickupAchievementRewardMethod.name, CompletedAndPaid());
    Run<QuobPickupAchievementRewardResult>(
        [&](auto done) { achievements.PickupAchievementReward("first_flight", done); });
    EXPECT_EQ(heard, pickedUp) << "an achievement's";

    line.Answer(AddProfileTaskPointsMethod.name, CompletedAndPaid());
    Run<QuobModifyProfileTaskPointsResult>([&](auto done) { tasks.AddTaskPoint("daily", "feed_apple", done); });
    EXPECT_EQ(heard, changed) << "a daily task's";
    line.Answer(PickupProfileTaskRewardMethod.name, CompletedAndPaid());
    Run<QuobModifyProfileTaskPointsResult>([&](auto done) { tasks.PickupTaskReward("daily", "feed_apple", done); });
    EXPECT_EQ(heard, pickedUp) << "a daily task's";

    // Paid in coins alone: no items to add.
    line.Answer(AddAchievementPointsMethod.name, [](Json& payload) {
        GrantRewardResult coins = Paid();
        coins.GrantedInstances.clear();
        // The completion flags are left out as well, so what remains is the refetch, the
        // announcement and the callback.
        payload = ToJson(FunctionModifyTaskResult<QuobTask>{.Task = {.ID = "paid"}, .RewardResult = coins});
    });
    Run<QuobModifyAchievementPointResult>([&](auto done) { achievements.AddAchievementPoint("first_flight", done); });
    EXPECT_EQ(heard, (Heard{"currencies", "rewarded", "done"}));
}

}  // namespace
}  // namespace vq
