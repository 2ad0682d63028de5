/*
 * Runs the cloud service in-process on a clock moved by hand, and checks that timed events start,
 * end, fail and reward as their definitions say. A test builds a service on a temporary folder,
 * moves the clock or destroys and rebuilds the service, then asks through a player's or the host's
 * calls what has changed. The folder and the clock outlive the service, so a rebuilt service meets
 * the stored state of the former one at a later time. Tests of manual, failing and looping events
 * pass in a hook that adds their own functions and event definitions while the service is being
 * built.
 */
#include "protocol/community/events.h"
#include "protocol/accounts/levels.h"
#include "protocol/community/battle_pass.h"
#include "protocol/community/calendar.h"
#include "protocol/community/chat.h"
#include "protocol/community/clans.h"
#include "protocol/community/leaderboards.h"
#include "protocol/community/notifications.h"
#include "protocol/title_data.h"
#include "server/cloud/accounts/profile_actions.h"
#include "server/cloud/community/leaderboards.h"
#include "server/cloud/features.h"
#include "support/shopper.h"

namespace vq {
namespace {

using namespace ServerFunctions;
using namespace std::chrono_literals;

// Must equal the text that the fair posts letter for letter, since the chat messages are compared
// with it whole.
const std::string kWeekendFair =
    "The Weekend Fair is open! Silver Chests for 120 gold, and the Starlight outfit on offer.";

/// The service on a database that outlives it, so that it can be stopped and started again. Its clock starts at noon on
/// Wednesday, 30 December 2026.
struct Service {
    // Settings() is called while the object is still being built. It reads the folder, the clock
    // and the hook, which works because these members are declared, and so initialised, before the
    // service.
    explicit Service(std::function<void(server::Features&)> extend = {})
        : clock(*ParseDate("2026-12-30T12:00:00Z")), extend(std::move(extend)), service(std::in_place, Settings()) {}
    // Hands out the address of this object's clock, so a service built from these settings depends
    // on this object staying where it is. The same folder is named at each call, which is what
    // carries the data over a restart.
    server::CloudService::Settings Settings() const {
        return {.dataFolder = folder.Get(), .clock = &clock, .seed = 1, .extend = extend};
    }
    // The old service is destroyed before the new one opens the folder. A test may already have
    // reset it to act out a longer stop; resetting again then does nothing. The new service is
    // built in the optional's own storage, and the player and the host from before the restart are
    // kept.
    void Restart() {
        service.reset();
        service.emplace(Settings());
    }
    // Takes an absolute instant and moves the clock by the gap to it: at noon on 30 December,
    // 13:00 of that day moves it one hour. The date must parse, as the result is dereferenced
    // unchecked.
    void AdvanceTo(std::string_view date) { clock.Advance(*ParseDate(date) - clock.Now()); }

    // Dereferences the answer unchecked, so it suits events known to exist. Where a refusal is
    // expected, the tests make the call themselves and look at its rule.
    QuobEvent Event(std::string_view id) const {
        return player.Call(GetQuobEventByIDMethod, FunctionGetQuobEventRequest{{}, std::string(id)})->Event;
    }
    // Puts each entry before those already collected and so reverses the order of the server's
    // list. The tests rely on the result running from oldest to newest, with back() as the latest
    // line.
    std::vector<std::string> Logged() const {
        std::vector<std::string> lines;
        const auto logs = host.Call(GetQuobEventsLogListMethod);
        for (const EventExecutionLog& log : logs->Logs)
            lines.insert(lines.begin(),
                         fmt::format("{} {}: {}", log.EventID, log.IsSuccess ? "ok" : "failed", log.Message));
        return lines;
    }

    // The order of these members matters. The first three feed the service's settings and the last
    // two are made by the running service; on destruction the order is reversed, so the service
    // goes before its clock and its folder.
    TemporaryFolder folder;
    SteppedClock clock;
    std::function<void(server::Features&)> extend;
    std::optional<server::CloudService> service;
    const Shopper player = NewPlayer(*service);
    const TestPlayer host = NewPlayer(*service, true);
};

// The kind and the settings are passed separately and nothing here ties them together, so a caller
// has to pair them correctly.
template <class Settings>
TaskEvent Action(TaskEventType kind, const Settings& settings) {
    TaskEvent action{kind};
    action.SaveContent(settings);
    return action;
}

// Keeps duplicates, so a count of one in a test also shows that the item is not offered twice.
std::vector<std::string> Offers(const TestPlayer& player) {
    std::vector<std::string> items;
    const auto offers = player.Call(GetSpecialOffersMethod);
    for (const QuobSpecialOffer& offer : offers->Offers) items.push_back(offer.ItemID);
    return items;
}

// Counts whole-text matches, so a greeting posted twice gives 2. That is how the tests tell a
// resumed run from one that was started again.
int CountInGlobalChat(const TestPlayer& player, std::string_view text) {
    const auto messages = player.Call(GetMessagesFromChatMethod, GetChatMessagesRequest{{}, "QuobGlobalChat", 1000});
    return int(std::ranges::count(messages->Messages, text, &ChatMessage::ContentRawData));
}

TEST(ServerEvents, TheWeekendFairRunsOnceFromSaturdayAndPutsEverythingBackAtItsEnd) {
    Service title;
    // Covers the two purchases that go through, 120 and 180, so that the price alone decides the
    // others.
    Give(*title.service, title.player, {}, 2000);
    // Needs the offer and the greeting together. The greeting stays in the chat after a run, so
    // after the first run it is the offer that tells whether the fair is on.
    const auto fairIsOn = [&] {
        return std::ranges::count(Offers(title.player), "avatar_starlight") == 1 &&
               CountInGlobalChat(title.player, kWeekendFair) > 0;
    };

    title.AdvanceTo("2027-01-01T23:59:00Z");  // A Friday.
    QuobEvent fair = title.Event("weekend_fair");
    EXPECT_FALSE(fair.IsRunning);
    EXPECT_EQ(fair.NextRunTime, ParseDate("2027-01-02T00:00:00Z"));
    EXPECT_FALSE(fairIsOn());
    // A purchase states the price the buyer expects, and it is refused when that differs from the
    // current one. Before the sale 120 is wrong and 180 right; during it the two change places.
    EXPECT_EQ(title.player.Buy("box_silver", 120, "market").Code(), ServiceCode::WrongPrice);

    // Crosses midnight into Saturday. Moving the clock is all that a test does to make due work
    // happen.
    title.clock.Advance(1min);
    fair = title.Event("weekend_fair");
    EXPECT_TRUE(fair.IsRunning);
    EXPECT_EQ(fair.StartDate, ParseDate("2027-01-02T00:00:00Z"));
    EXPECT_EQ(fair.EndDate, ParseDate("2027-01-03T00:00:00Z"));
    EXPECT_TRUE(fairIsOn());
    EXPECT_EQ(title.player.Buy("box_silver", 180, "market").Code(), ServiceCode::WrongPrice) << "the sale checks";
    EXPECT_TRUE(title.player.Buy("box_silver", 120, "market"));

    // Restarts at 06:00 and looks at 07:00, well inside the run. The same instance ID shows that
    // the run was taken up from the database, and the single greeting shows that its start list
    // was not carried out again.
    title.clock.Advance(6h);
    title.Restart();
    title.clock.Advance(1h);
    EXPECT_EQ(title.Event("weekend_fair").InstanceID, fair.InstanceID) << "the same run goes on";
    EXPECT_EQ(CountInGlobalChat(title.player, kWeekendFair), 1);

    // Passes midnight, where Saturday's run ends and Sunday's starts at the same instant. The log
    // below shows that the end is worked off before the new start.
    title.AdvanceTo("2027-01-03T12:00:00Z");
    EXPECT_EQ(title.Event("weekend_fair").StartDate, ParseDate("2027-01-03T00:00:00Z")) << "Sunday's run";
    title.AdvanceTo("2027-01-04T00:00:00Z");
    EXPECT_FALSE(title.Event("weekend_fair").IsRunning);
    EXPECT_EQ(std::ranges::count(Offers(title.player), "avatar_starlight"), 0);
    EXPECT_EQ(title.player.Buy("box_silver", 120, "market").Code(), ServiceCode::WrongPrice);
    EXPECT_TRUE(title.player.Buy("box_silver", 180, "market"));
    EXPECT_EQ(CountInGlobalChat(title.player, kWeekendFair), 2) << "once on Saturday and once on Sunday";
    // Other events write to the same log, so the fair's lines are picked out before the exact
    // comparison.
    const std::vector<std::string> fairLog = [&] {
        std::vector<std::string> lines;
        for (const std::string& line : title.Logged())
            if (line.starts_with("weekend_fair")) lines.push_back(line);
        return lines;
    }();
    EXPECT_EQ(fairLog, (std::vector<std::string>{"weekend_fair ok: It started", "weekend_fair ok: It ended",
                                                 "weekend_fair ok: It started", "weekend_fair ok: It ended"}));
}

TEST(ServerEvents, WorkMissedWhileTheServiceWasDownIsDoneOnceLate) {
    Service title;
    title.AdvanceTo("2027-01-01T22:00:00Z");
    title.service.reset();
    // The clock moves on while no service exists. At the restart the run that was due at midnight
    // begins ten hours late, yet still ends at the next midnight, so it lasts 14 hours and not 24.
    title.AdvanceTo("2027-01-02T10:00:00Z");  // Down over midnight.
    title.Restart();
    const QuobEvent fair = title.Event("weekend_fair");
    EXPECT_TRUE(fair.IsRunning);
    EXPECT_EQ(fair.EndDate, ParseDate("2027-01-03T00:00:00Z")) << "it keeps to its schedule";
    EXPECT_EQ(CountInGlobalChat(title.player, kWeekendFair), 1);

    title.service.reset();
    // By now Saturday's end is overdue, and both the start and the end of Sunday's run have
    // passed. The overdue end is carried out, which brings back the price of 180, while the run
    // that is wholly past is skipped and posts no greeting.
    title.AdvanceTo("2027-01-06T10:00:00Z");  // Down over the rest of the fair and its Sunday.
    title.Restart();
    // Has to come after the restart, as it works on the live service.
    Give(*title.service, title.player, {}, 1000);
    EXPECT_FALSE(title.Event("weekend_fair").IsRunning);
    EXPECT_EQ(CountInGlobalChat(title.player, kWeekendFair), 1) << "Sunday's run had passed";
    EXPECT_TRUE(title.player.Buy("box_silver", 180, "market")) << "Saturday's run has ended";
}

/// A refusal, as the title's own functions may give.
constexpr ServerCall<FunctionBaseRequest, FunctionEmptyResult> kRefuse{"RefuseAlways"};
/// A function that runs itself, as a loop in the title's data would.
constexpr ServerCall<FunctionBaseRequest, FunctionEmptyResult> kLoop{"RunsItself"};
// Lives outside the tests because the function that counts is passed as a plain function pointer,
// which cannot capture. It keeps its value between tests, so a test that reads it sets it to zero
// first.
int loops = 0;

/// Manual events that switch things, a scheduled one that fails, and one that loops.
void TestTitle(server::Features& features) {
    // The unary plus turns the lambda into a plain function pointer. The text "No" comes back at
    // the end of the log line for the failed run.
    features.Write(
        kRefuse, server::Right::Operator, +[](server::Call&) { server::Refuse(ErrorCode::INVALID_INPUT, "No"); });
    features.Write(
        kLoop, server::Right::Operator, +[](server::Call& call) {
            // Counted before the nested call, so the number includes the innermost run, whose own
            // call is refused.
            ++loops;
            server::RunFunction(call, kLoop.name, "");
        });
    // Shared by the three events as a probe: the season reads 1 before it and 2 after it. Where it
    // stands ahead of a failing action, a reading of 1 afterwards proves that it was undone.
    const auto titleData =
        Action(TaskEventType::UPDATE_TITLE_DATA,
               TaskUpdateTitleDataEvent{.TitleID = "Welcome", .RawDataToUpdate = R"({"Season": 2})"});
    EventsDefinition events{.Categories = {.List = {"Tests"}}};
    EventDefinition switches;
    switches.ID = "switches";
    switches.Category = "Tests";
    switches.DurationType = EventDurationType::DURABLE;
    switches.DurationInSeconds = 3600;
    // Every action here changes something that a player's call can read, so the test can check
    // them one by one.
    switches.StartTasks.Events = {
        Action(TaskEventType::ENANLE_OR_DISABLE_STORE, TaskSetStoreActivityEvent{.StoreID = "pets", .Enabled = false}),
        Action(TaskEventType::ENABLE_OR_DISABLE_ITEM_IN_STORE,
               TaskSetItemStoreActivityEvent{.StoreID = "market", .ItemID = "treat_apple", .Enabled = false}),
        Action(TaskEventType::ENABLE_OR_DISABLE_CALENDAR,
               TaskSetCalendarActivityEvent{.CalendarID = "golden_hour", .Enabled = true}),
        Action(TaskEventType::UPDATE_PROFILE_EXP_MULTIPLY, TaskSetProfileExpMultiplyEvent{.ExpMultiply = 2}),
        titleData,
        Action(TaskEventType::SEND_NOTIFICATION, TaskSendNotificationEvent{.NotificationID = "champions_crowned"}),
    };
    // Reverses the first four actions of the start list. The title data and the notification have
    // no counterpart here and so outlast the run.
    switches.EndTasks.Events = {
        Action(TaskEventType::ENANLE_OR_DISABLE_STORE, TaskSetStoreActivityEvent{.StoreID = "pets", .Enabled = true}),
        Action(TaskEventType::ENABLE_OR_DISABLE_ITEM_IN_STORE,
               TaskSetItemStoreActivityEvent{.StoreID = "market", .ItemID = "treat_apple", .Enabled = true}),
        Action(TaskEventType::ENABLE_OR_DISABLE_CALENDAR,
               TaskSetCalendarActivityEvent{.CalendarID = "golden_hour", .Enabled = false}),
        Action(TaskEventType::UPDATE_PROFILE_EXP_MULTIPLY, TaskSetProfileExpMultiplyEvent{.ExpMultiply = 1}),
    };
    EventDefinition faulty;
    faulty.ID = "faulty";
    faulty.DurationType = EventDurationType::DURABLE;
    faulty.DurationInSeconds = 600;
    faulty.ExecuteType = EventExecuteType::BY_CRON_EXPRESSION;
    faulty.CronExpression = "EVERY_HOUR";
    // The order matters: the title data changes first and the refusal follows, so there is
    // something to undo.
    faulty.StartTasks.Events = {titleData, Action(TaskEventType::EXECUTE_FUNCTION,
                                                  TaskExecuteFunctionEvent{.FunctionName = std::string(kRefuse.name)})};
    EventDefinition looping;
    looping.ID = "looping";
    looping.StartTasks.Events = {titleData, Action(TaskEventType::EXECUTE_FUNCTION,
                                                   TaskExecuteFunctionEvent{.FunctionName = std::string(kLoop.name)})};
    events.EventMetaList = {switches, faulty, looping};
    features.Provide(events);
}

// The data is wrapped twice: the entry's raw data unpacks to a title data object, whose custom raw
// data is JSON text again. The value is returned as text, so the number 2 compares equal to "2",
// and a missing key falls back to an empty default.
std::string Season(const TestPlayer& player) {
    const auto entry = player.Call(GetTitleDataByKeyMethod, FunctionKeyRequest{{}, "Welcome"});
    return FromJson<Json::Map>(Json::Parse(JsonPlugin::FromJsonDecompress<QuobTitleData>(entry->RawData).CustomRawData))
        .ValueOr("Season", {})
        .Text();
}

TEST(ServerEvents, AnOperatorStartsAndStopsAManualEventWhoseListsSwitchTheTitle) {
    Service title(TestTitle);
    const Shopper& ann = title.player;
    Give(*title.service, ann, {}, 2000);
    const auto start = [](const TestPlayer& who, std::string id) {
        return who.Call(StartQuobEventHandlerMethod, FunctionStartEventRequest{{}, std::move(id), true});
    };
    const auto stop = [](const TestPlayer& who, std::string id) {
        return who.Call(StopQuobEventHandlerMethod, FunctionStopEventRequest{{}, std::move(id), true});
    };
    // This is no mere reading, as each call also adds 10 experience. The expected totals therefore
    // depend on the order of calls: 10 before the event, 10 + 2 × 10 = 30 while the multiplier is
    // 2, and 40 once it is 1 again.
    const auto experience = [&] {
        EXPECT_TRUE(title.host.Call(AddExperienceToPlayerMethod, FunctionAddExpRequest{{ann.id}, 10}));
        return ann.Call(GetProfileExperienceMethod)->CurrentExp;
    };
    // Gives the rule that the call broke, or nullopt when it went through, so a store that is open
    // again compares equal to nullopt.
    const auto pets = [&] { return ann.Call(GetStoreByIDMethod, FunctionsGetStoreRequest{{}, "pets"}).Rule(); };
    const auto apples = [&] {
        return ann.Call(GetStoreItemByIDMethod, FunctionStoreItemRequest{{{}, "market"}, "treat_apple"}).Rule();
    };
    const auto goldenHour = [&] { return ann.Call(GetCalendarMethod, FunctionCalendarRequest{{}, "golden_hour"}); };
    const auto news = [&] {
        return ann.Call(GetNotificationsMethod, FunctionGetNotificationsRequest{{}, NotificationRequest::PROFILE, 100})
            ->Notifications.size();
    };

    EXPECT_EQ(start(ann, "switches").Rule(), ErrorCode::NOT_ENOUGH_RIGHTS);
    EXPECT_EQ(stop(ann, "switches").Rule(), ErrorCode::NOT_ENOUGH_RIGHTS);
    EXPECT_EQ(start(title.host, "nothing").Rule(), ErrorCode::EVENT_NOT_FOUND);
    EXPECT_EQ(stop(title.host, "nothing").Rule(), ErrorCode::EVENT_NOT_FOUND);
    EXPECT_EQ(ann.Call(GetQuobEventByIDMethod, FunctionGetQuobEventRequest{{}, "nothing"}).Rule(),
              ErrorCode::EVENT_NOT_FOUND);
    EXPECT_EQ(stop(title.host, "switches").Rule(), ErrorCode::EVENT_ALREADY_STOPPED);
    EXPECT_EQ(experience(), 10);
    EXPECT_EQ(goldenHour().Rule(), ErrorCode::CALENDAR_NOT_ENABLED);
    EXPECT_EQ(Season(ann), "1");
    // Taken right before the start, so that the difference of one is the event's own notification.
    const size_t newsBefore = news();

    EXPECT_TRUE(start(title.host, "switches"));
    EXPECT_EQ(start(title.host, "switches").Rule(), ErrorCode::EVENT_ALREADY_RUNNING);
    EXPECT_TRUE(title.Event("switches").IsRunning);
    EXPECT_EQ(ann.Call(GetEventBadgeMethod, FunctionGetQuobEventsRequest{{}, false, "Tests"})->Count, 1);
    EXPECT_EQ(pets(), ErrorCode::STORE_NOT_ENBALED);
    EXPECT_EQ(apples(), ErrorCode::STORE_ITEM_NOT_AVAILABLE);
    EXPECT_TRUE(goldenHour());
    EXPECT_EQ(experience(), 30);
    EXPECT_EQ(Season(ann), "2");
    EXPECT_EQ(news(), newsBefore + 1);

    EXPECT_TRUE(stop(title.host, "switches"));
    EXPECT_EQ(stop(title.host, "switches").Rule(), ErrorCode::EVENT_ALREADY_STOPPED);
    EXPECT_FALSE(title.Event("switches").IsRunning);
    EXPECT_EQ(ann.Call(GetEventBadgeMethod, FunctionGetQuobEventsRequest{{}, false, "Tests"})->Count, 0);
    EXPECT_EQ(pets(), std::nullopt);
    EXPECT_EQ(apples(), std::nullopt);
    EXPECT_EQ(goldenHour().Rule(), ErrorCode::CALENDAR_NOT_ENABLED);
    EXPECT_EQ(experience(), 40);
    EXPECT_EQ(Season(ann), "2") << "what the end list does not put back stays";

    // This time nobody stops it: the length of 3600 seconds runs out after the hour.
    EXPECT_TRUE(start(title.host, "switches"));
    title.clock.Advance(1h);
    EXPECT_FALSE(title.Event("switches").IsRunning) << "a durable run ends after its length";
}

TEST(ServerEvents, ARunWhoseActionsFailIsUndoneLoggedAndNotRetriedBeforeItsNextInstant) {
    Service title(TestTitle);
    // Matches the full line, which holds both the note that the list was undone and the refusal's
    // own text.
    const auto failures = [&] {
        return std::ranges::count(title.Logged(),
                                  "faulty failed: It did not start, as its start list failed and was undone: No");
    };
    EXPECT_EQ(failures(), 1) << "noon's run, tried as the service started";
    // The hourly instants give the counts: one failure at 12:00, two at 13:00, still two at 13:59
    // and three at 14:00. A retry between the instants would show as an extra failure at 13:59.
    title.AdvanceTo("2026-12-30T13:00:00Z");
    EXPECT_EQ(failures(), 2);
    EXPECT_FALSE(title.Event("faulty").IsRunning);
    EXPECT_EQ(Season(title.player), "1") << "what went before the failure is undone";
    title.clock.Advance(59min);
    EXPECT_EQ(failures(), 2);
    title.clock.Advance(1min);
    EXPECT_EQ(failures(), 3);
    // A failed start leaves no message waiting in the queue either.
    EXPECT_EQ(title.host.Call(GetEventQueueContainerMethod)->QueueContainer.StartMessages.size(), 0u);
}

TEST(ServerEvents, FunctionsThatRunListsThatRunFunctionsStopAtADepthOfEight) {
    Service title(TestTitle);
    loops = 0;
    // The call itself succeeds although the run fails; the failure shows in the log and in the
    // season, which is back at 1.
    EXPECT_TRUE(title.host.Call(ExecuteQuobEventHandlerMethod, FunctionExecuteEventRequest{{}, "looping"}));
    EXPECT_EQ(loops, server::kMostNestedFunctions);
    EXPECT_EQ(Season(title.player), "1");
    const std::vector<std::string> log = title.Logged();
    // Ends the test here if there is no line, since back() must not be called on an empty vector.
    ASSERT_FALSE(log.empty());
    EXPECT_TRUE(
        log.back().starts_with("looping failed: Its start list failed, and was undone: The title's actions lead"))
        << log.back();
}

TEST(ServerEvents, ReadsFilterByCategoryAndRunningAndTellWhenTheNextRunIs) {
    Service title;
    // Half past six in the evening lies inside golden_hour, which runs from 18:00 to 20:00, and on
    // the first day of race_week. These two are therefore the running ones.
    title.AdvanceTo("2027-01-01T18:30:00Z");
    const auto ids = [&](bool activeOnly, std::string category) {
        std::vector<std::string> listed;
        const auto events =
            title.player.Call(GetQuobEventsMethod, FunctionGetQuobEventsRequest{{}, activeOnly, category});
        for (const QuobEvent& event : events->Events) listed.push_back(event.ID);
        return listed;
    };
    using Ids = std::vector<std::string>;
    // An empty category and "ALL" both leave the list unfiltered.
    EXPECT_EQ(ids(false, ""), (Ids{"weekend_fair", "golden_hour", "race_week", "champions"}));
    EXPECT_EQ(ids(false, "ALL"), ids(false, ""));
    EXPECT_EQ(ids(false, "Races"), (Ids{"race_week", "champions"}));
    EXPECT_EQ(ids(true, "ALL"), (Ids{"golden_hour", "race_week"}));
    EXPECT_EQ(ids(true, "Festivals"), Ids{"golden_hour"});
    // The badge counts running events even though the request does not ask for active ones alone:
    // two of the four listed.
    EXPECT_EQ(title.player.Call(GetEventBadgeMethod, FunctionGetQuobEventsRequest{{}, false, "ALL"})->Count, 2);
    const QuobEvent golden = title.Event("golden_hour");
    EXPECT_EQ(golden.EndDate, ParseDate("2027-01-01T20:00:00Z"));
    EXPECT_EQ(golden.CronExpression, "0 18 * * *");
    // Today's run has already begun, so the next is tomorrow's at 18:00. The champions event below
    // has no next run at all.
    EXPECT_EQ(golden.NextRunTime, ParseDate("2027-01-02T18:00:00Z"));
    EXPECT_EQ(title.Event("weekend_fair").CronExpression, "0 0 * * 6,0");
    EXPECT_FALSE(title.Event("champions").NextRunTime);
    // Shares the player's way of sending but none of the sign-in, so the call is refused for its
    // token.
    const TestPlayer stranger{title.player.send};
    EXPECT_EQ(stranger.Call(GetQuobEventsMethod).Code(), ServiceCode::InvalidAuthToken);
}

TEST(ServerEvents, ATitleWithAFaultyEventDoesNotLoad) {
    // Builds a hook that provides one event twice, to test a duplicate ID. The helper after it
    // provides the event once. Both start from the same hourly event, so that the change passed in
    // is the sole cause of a refusal.
    const auto faulty = [](auto change) {
        return [change](server::Features& features) {
            EventDefinition event;
            event.ID = "faulty";
            event.DurationType = EventDurationType::DURABLE;
            event.ExecuteType = EventExecuteType::BY_CRON_EXPRESSION;
            event.CronExpression = "EVERY_HOUR";
            change(event);
            features.Provide(EventsDefinition{.Categories = {.List = {"Tests"}}, .EventMetaList = {event, event}});
        };
    };
    const auto once = [](auto change) {
        return [change](server::Features& features) {
            EventDefinition event;
            event.ID = "faulty";
            event.DurationType = EventDurationType::DURABLE;
            event.ExecuteType = EventExecuteType::BY_CRON_EXPRESSION;
            event.CronExpression = "EVERY_HOUR";
            change(event);
            features.Provide(EventsDefinition{.Categories = {.List = {"Tests"}}, .EventMetaList = {event}});
        };
    };
    const auto withAction = [&](TaskEvent action) {
        // The action is captured by copy, as the hook runs long after this call has returned.
        return once([action](EventDefinition& event) { event.StartTasks.Events = {action}; });
    };
    // The cases differ in small ways. "0 5 * * *" is refused because it is no preset and the
    // custom flag is unset, while "0 5 * *" has the flag but four fields where a schedule needs
    // five. The unreadable settings are written as raw text, as they hold a number where an ID in
    // text belongs, which the typed settings could not produce.
    const std::vector<std::pair<const char*, std::function<void(server::Features&)>>> cases = {
        {"twice", faulty([](EventDefinition&) {})},
        {"no preset", once([](EventDefinition& event) { event.CronExpression = "0 5 * * *"; })},
        {"no schedule",
         once([](EventDefinition& event) { event.CustomCron = true, event.CronExpression = "0 5 * *"; })},
        {"too short", once([](EventDefinition& event) { event.DurationInSeconds = 59; })},
        {"unlisted category", once([](EventDefinition& event) { event.Category = "Parties"; })},
        {"unknown store",
         withAction(Action(TaskEventType::ENANLE_OR_DISABLE_STORE, TaskSetStoreActivityEvent{.StoreID = "moon"}))},
        {"unknown function",
         withAction(Action(TaskEventType::EXECUTE_FUNCTION, TaskExecuteFunctionEvent{.FunctionName = "Nope"}))},
        {"title data no JSON",
         withAction(Action(TaskEventType::UPDATE_TITLE_DATA,
                           TaskUpdateTitleDataEvent{.TitleID = "Welcome", .RawDataToUpdate = "{"}))},
        {"unreadable settings", withAction(TaskEvent{TaskEventType::SEND_NOTIFICATION, R"({"NotificationID": 5})"})},
        {"private chat", withAction(Action(TaskEventType::SEND_MESSAGE_TO_CHAT,
                                           TaskSendMessageToChatEvent{.ChatID = "a_b", .ChatMessage = "Hi"}))},
    };
    for (const auto& [name, extend] : cases) {
        SCOPED_TRACE(name);
        // The exception comes out of the constructor, where the service is built. The braces
        // matter: with parentheses the statement would declare a variable named extend and not
        // pass the hook.
        EXPECT_THROW(Service{extend}, InputError);
    }
    // Zero is accepted although 59 seconds is refused: it stands for the default length.
    EXPECT_NO_THROW(Service{once([](EventDefinition& event) { event.DurationInSeconds = 0; })}) << "a day";
}

TEST(ServerEvents, ChampionsRewardsTheMembersOfTheThreeBestClansAndTellsEveryone) {
    Service title;
    std::vector<Shopper> owners;
    // The order is mixed on purpose for the ranking: the clans with 400, 300 and 200 win, and the
    // one with 100, at index 1, goes without.
    for (const int experience : {300, 100, 400, 200}) {
        // The reference holds for this pass of the loop alone, since a later emplace_back may move
        // the vector's elements.
        const Shopper& owner = owners.emplace_back(NewPlayer(*title.service));
        const auto clan =
            owner.Call(CreateClanMethod, FunctionCreateClanRequest{.DisplayName = fmt::format("Clan {}", experience)});
        ASSERT_TRUE(clan);
        ASSERT_TRUE(
            title.host.Call(AddExperienceToClanMethod, FunctionAddClanExpRequest{{}, clan->ClanID, experience}));
    }
    const auto news = [](const TestPlayer& player) {
        const auto inbox =
            player.Call(GetNotificationsMethod, FunctionGetNotificationsRequest{{}, NotificationRequest::PROFILE, 100});
        return std::ranges::count(inbox->Notifications, "The champions are crowned", &QuobNotification::Title);
    };
    // Taken after the clans are founded, so the differences below show what the event paid and
    // nothing earlier.
    std::vector<int> coins;
    for (const Shopper& owner : owners) coins.push_back(owner.Coins());

    EXPECT_TRUE(title.host.Call(StartQuobEventHandlerMethod, FunctionStartEventRequest{{}, "champions", true}));
    EXPECT_FALSE(title.Event("champions").IsRunning) << "a one-shot is done at once";
    for (size_t i = 0; i < owners.size(); ++i) {
        SCOPED_TRACE(i);
        // The owner at index 1 gets neither coins nor box, but is still told, like the player who
        // owns no clan.
        const bool champion = i != 1;
        EXPECT_EQ(owners[i].Coins() - coins[i], champion ? 500 : 0);
        EXPECT_EQ(owners[i].Count("box_golden"), champion ? 1 : 0);
        EXPECT_EQ(news(owners[i]), 1);
    }
    EXPECT_EQ(news(title.player), 1) << "everyone hears of it";
    EXPECT_TRUE(title.Logged().back().starts_with("champions ok")) << title.Logged().back();
}

TEST(ServerEvents, RaceWeekRunsTheSecondPassBesideTheSeasonsAndANewWeeklyBoard) {
    Service title;
    const auto passes = [&] {
        std::vector<std::string> running;
        // A new player each time, as the week outlasts a ticket.
        const auto states = NewPlayer(*title.service).Call(GetProfileBattlePassStatesMethod);
        for (const BattlePassUserInfo& state : states->ProfileStates)
            if (state.IsActive) running.push_back(state.BattlePassID);
        return running;
    };
    // Reads the board's version inside the service and hands it out through the captured variable.
    // The test compares it with an earlier reading, so the starting number does not matter.
    const auto weeklyVersion = [&] {
        int version = 0;
        title.service->Administer([&](server::Call& call) {
            version = server::Boards(call).CurrentVersion(*call.Get<StatisticsData>().Find("WeeklyPoints"));
        });
        return version;
    };
    title.AdvanceTo("2026-12-31T23:00:00Z");
    const int before = weeklyVersion();
    EXPECT_EQ(passes(), std::vector<std::string>{"spring_gallop"});

    title.AdvanceTo("2027-01-01T00:00:00Z");  // A Friday, so that the week's own reset is days away.
    EXPECT_TRUE(title.Event("race_week").IsRunning);
    EXPECT_EQ(passes(), (std::vector<std::string>{"spring_gallop", "autumn_canter"}));
    EXPECT_EQ(weeklyVersion(), before + 1);

    // Exactly seven days after the start, the instant at which the week is over.
    title.AdvanceTo("2027-01-08T00:00:00Z");
    // Asked by a new player for the same reason as in passes: the first player's ticket has run
    // out by now, so title.Event would not do.
    const auto raceWeek =
        NewPlayer(*title.service).Call(GetQuobEventByIDMethod, FunctionGetQuobEventRequest{{}, "race_week"});
    EXPECT_FALSE(raceWeek->Event.IsRunning);
    EXPECT_EQ(passes(), std::vector<std::string>{"spring_gallop"});
}

}  // namespace
}  // namespace vq
