/*
 * Works out which day of a weekly, monthly or custom calendar a player is on, which days they can
 * collect, and hands out the rewards of those days. Load fetches the stored run, See moves it on
 * to today and puts the days' flags on a copy of the title's calendar, and Show stores the run if
 * that changed it and it is the player's. Own and Reset begin a run, store it, and then go through
 * See and Show as well. Days follow the player's own zone, so handlers that receive a zone note it
 * before they look at a calendar.
 */
#include <set>

#include "protocol/community/calendar.h"
#include "server/cloud/accounts/profile_actions.h"
#include "server/cloud/allowances.h"
#include "server/cloud/economy/purchase.h"
#include "server/cloud/economy/rewards.h"
#include "server/cloud/economy/wallet.h"
#include "server/cloud/feature.h"
#include "server/cloud/title_data.h"

namespace vq::server {
namespace {

using namespace std::chrono;

constexpr std::string_view kCalendarsKey = "QuobCalendarContainer";

/// A day of the player's calendar, counted from 1970-01-01.
using LocalDay = int64_t;

// Counts in the player's zone: at 23:30 UTC, a player 2 hours ahead is on the next day already.
// Rounding down, not towards zero, keeps this right for negative values too.
LocalDay DayAt(Date instant, Duration ahead) {
    return floor<days>(instant + ahead).time_since_epoch().count();
}
// The UTC instant of the midnight after the day: for a player 2 hours ahead, day 0 ends on
// 1970-01-01 at 22:00 UTC.
Date EndOf(LocalDay day, Duration ahead) {
    return sys_days(days(day + 1)) - ahead;
}
sys_days AsDate(LocalDay day) {
    return sys_days(days(day));
}

/// What is stored of one calendar for one player. A run is a custom calendar's pass through its days, a weekly one's
/// week or a monthly one's month.
struct Run {
    // Whether a row was there when the run was loaded. Storing the run does not set it.
    bool stored = false;
    bool owned = false;  ///< Bought or granted; one always available is everybody's.
    int64_t run = 0;     ///< A custom calendar counts its runs; a template's is the first day of its week or month.
    int day = 0;         ///< A custom calendar's days since its run began.
    LocalDay today = 0;  ///< The day that the player is on...
    Date ends;           ///< ...and when it ends, fixed when it began.
    std::vector<int> collected;
    // The day, in the same count as `today`, on which something was last collected; -1 comes
    // before any day that a player can be on.
    LocalDay lastCollected = -1;
};

// Without a row the defaults come back, with `stored` false, and the caller decides whether to
// begin a run.
Run Load(Call& call, std::string_view calendar) {
    const auto row = call.db.One<bool, int64_t, int, int64_t, Date, std::vector<int>, int64_t>(
        "SELECT owned, run, day, today, ends, collected, last_collected FROM calendar_runs WHERE profile = ? AND "
        "calendar = ?",
        call.profile, calendar);
    if (!row) return {};
    const auto& [owned, run, day, today, ends, collected, last] = *row;
    return {true, owned, run, day, today, ends, collected, last};
}

void Store(Call& call, std::string_view calendar, const Run& run) {
    call.RequireWriter();
    call.db.Execute("REPLACE INTO calendar_runs VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)", call.profile, calendar, run.owned,
                    run.run, run.day, run.today, run.ends, run.collected, run.lastCollected);
}

/// A run that begins on the player's day.
Run Begin(Call& call, Run run) {
    const Duration ahead = ZoneOffset(call);
    run.run += 1;
    run.day = 0;
    run.today = DayAt(call.now, ahead);
    run.ends = EndOf(run.today, ahead);
    run.collected.clear();
    return run;
}

/// Moves on to the day that the player's calendar shows. Each day begins after the last ended, so that changing zones
/// gains nothing.
bool Advance(Call& call, Run& run) {
    // The end was fixed when the day began, so noting another zone in the middle of a day moves
    // nothing until that end has passed.
    if (call.now < run.ends) return false;
    const Duration ahead = ZoneOffset(call);
    // Moves on by at least one day. If day 100 has ended but a zone further west still counts it
    // as day 100, the player goes on to 101 and does not get day 100 again.
    const LocalDay next = std::max(DayAt(call.now, ahead), run.today + 1);
    // The cap keeps a very long absence within an int.
    run.day += static_cast<int>(std::min<int64_t>(next - run.today, 1 << 20));
    run.today = next;
    run.ends = EndOf(next, ahead);
    return true;
}

// Monday is 0 and Sunday 6, to serve as an index: 1970-01-01, a Thursday, gives 3.
int WeekdayOf(LocalDay day) {
    return static_cast<int>(weekday(AsDate(day)).iso_encoding()) - 1;
}

std::vector<CalendarPosition> MonthDays(const CalendarInstance& calendar, LocalDay day) {
    const year_month_day date(AsDate(day));
    // The last day of that month in that year, so February gets 29 days in a leap year.
    const unsigned length = static_cast<unsigned>((date.year() / date.month() / last).day());
    const auto& months = calendar.MonthTemplate.Positions;
    // Months wrap around those defined: with 3 of them, May has index 4 and takes 4 % 3 = 1, the
    // second. With none defined, the month still has its days, but they are blank.
    const std::vector<CalendarPosition>* defined =
        months.empty() ? nullptr : &months[(static_cast<unsigned>(date.month()) - 1) % months.size()];
    std::vector<CalendarPosition> days;
    for (unsigned each = 0; each < length; ++each) {
        // A month that the title defines in fewer days repeats them.
        CalendarPosition position =
            defined && !defined->empty() ? (*defined)[each % defined->size()] : CalendarPosition{};
        // Set after copying, since repeated days would otherwise share a position: with 28 days
        // defined, index 28 repeats the first day but must be told apart from it.
        position.Position = static_cast<int>(each);
        days.push_back(std::move(position));
    }
    return days;
}

bool IsCollected(const Run& run, int day) {
    return std::ranges::find(run.collected, day) != run.collected.end();
}

/// The calendar as the player sees it now: its days with their flags, which may begin a new run.
struct Seen {
    CalendarInstance calendar;
    Run run;
    // Whether the run differs from what is stored, which tells Show to write it.
    bool changed = false;
};

// `active` is the index of today's day. With `runOver` no day is active and all of them are past.
void Flag(Seen& seen, int active, bool runOver) {
    CalendarInstance& calendar = seen.calendar;
    const Run& run = seen.run;
    // A calendar that waits for its player: its active day is the first one not collected, however
    // many days go by.
    const bool steady = calendar.Template == CalendarTemplate::CUSTOM && calendar.DontIncrementIndexWhenSkipping;
    int badge = 0;
    for (CalendarPosition& day : calendar.Positions) {
        const int at = day.Position;
        day.Rewarded = IsCollected(run, at);
        day.Active = !runOver && at == active;
        const bool past = runOver || at < active;
        // With NoPenalty a past day is not missed but stays open for collecting, and so adds to
        // the badge.
        day.Missed = past && !day.Rewarded && !calendar.NoPenalty;
        // In a calendar that waits, the next day becomes active as soon as one is collected.
        // Comparing with today holds it back until tomorrow.
        const bool open = day.Active && (!steady || run.lastCollected < run.today);
        day.CanBeRewarded = calendar.IsAvailable && !day.Rewarded && (open || (past && calendar.NoPenalty));
        badge += day.CanBeRewarded;
    }
    calendar.CurrentIndex = active;
    calendar.BadgeCount = badge;
}

Seen See(Call& call, const CalendarInstance& definition) {
    Seen seen{definition, Load(call, definition.ID)};
    CalendarInstance& calendar = seen.calendar;
    Run& run = seen.run;
    const bool always = calendar.Activation == ActivationType::ALWAYS_AVAILABLE;
    calendar.IsAvailable = always || run.owned;
    // A calendar that is not the player's yet still gets a run, as a preview that begins today. It
    // is marked as changed only if it is open to everybody, since just those are to be stored by
    // being looked at.
    if (!run.stored) {
        run = Begin(call, run);
        run.owned = always;
        seen.changed = always;
    }
    seen.changed |= Advance(call, run);

    switch (calendar.Template) {
        case CalendarTemplate::WEEKLY_TEMPLATE: {
            calendar.Positions = calendar.GetWeeklyPositions();
            // The day number of the week's Monday: Wednesday 1970-01-07 is day 6, and 6 - 2 gives
            // 4, which is 5 January. A stored run with another number belongs to another week, and
            // what was collected in it is dropped.
            const int64_t week = run.today - WeekdayOf(run.today);
            if (run.run != week)
                std::tie(run.run, run.collected, seen.changed) = std::tuple(week, std::vector<int>{}, true);
            const int active = WeekdayOf(run.today);
            // From the end of today over the days that are left: on a Wednesday, with 7 positions,
            // 7 - 1 - 2 adds 4 days and reaches the end of Sunday.
            calendar.EndDate = run.ends + days(static_cast<int>(calendar.Positions.size()) - 1 - active);
            Flag(seen, active, false);
            break;
        }
        case CalendarTemplate::MONTHLY_TEMPLATE: {
            calendar.Positions = MonthDays(calendar, run.today);
            const year_month_day date(AsDate(run.today));
            const int active = static_cast<int>(static_cast<unsigned>(date.day())) - 1;
            // The first of the month as a day number: on the 15th, 14 days back. It serves as the
            // run's number, as Monday does for a week.
            const int64_t month = run.today - active;
            if (run.run != month)
                std::tie(run.run, run.collected, seen.changed) = std::tuple(month, std::vector<int>{}, true);
            calendar.EndDate = run.ends + days(static_cast<int>(calendar.Positions.size()) - 1 - active);
            Flag(seen, active, false);
            break;
        }
        default: {
            const int count = static_cast<int>(calendar.Positions.size());
            // Numbered by their place in the list, whatever the title wrote, since `collected` and
            // Pickup go by position.
            for (int day = 0; day < count; ++day) calendar.Positions[day].Position = day;
            if (calendar.DontIncrementIndexWhenSkipping) {
                const bool finished = std::cmp_greater_equal(run.collected.size(), count);
                // A finished calendar starts over on the day after its last collection and not at
                // once, so that its last day can still be seen as collected.
                if (finished && calendar.Looped && run.lastCollected < run.today) {
                    run = Begin(call, run);
                    seen.changed = true;
                }
                int active = 0;
                while (active < count && IsCollected(run, active)) ++active;
                // The earliest end, if a day is collected daily from now on: with 7 days and 2
                // collected, 4 days after today. Once all are collected, the count would be -1 and
                // is held at 0.
                calendar.EndDate = run.ends + days(std::max(count - 1 - active, 0));
                Flag(seen, active, active >= count);
                break;
            }
            // Skips whole laps at once: day 17 of a 7-day calendar means 2 laps and day 3, so the
            // run's number goes up by 2. The check on `count` comes first because the next line
            // divides by it.
            if (count > 0 && run.day >= count && calendar.Looped) {
                const int laps = run.day / count;
                run.run += laps;
                run.day -= laps * count;
                run.collected.clear();
                seen.changed = true;
            }
            // Lies in the past for a run that is over: on day 9 of 7, 7 - 1 - 9 steps back 3 days,
            // to the end of the last day.
            calendar.EndDate = run.ends + days(count - 1 - run.day);
            Flag(seen, std::min(run.day, count), run.day >= count);
        }
    }
    // Comes after the switch, which may have changed the run's number.
    calendar.InstanceID = fmt::format("{}-{}", calendar.GetTemplateInstanceID(), run.run);
    // Cleared in this copy alone, as Positions already holds the days that the player sees.
    calendar.WeekTemplate = {};
    calendar.MonthTemplate = {};
    return seen;
}

/// Stores what seeing it began, if it is the player's.
CalendarInstance Show(Call& call, Seen seen) {
    // A preview of a calendar that the player lacks can count as changed too, for instance when
    // its week is set; this test keeps it from being stored.
    if (seen.changed && (seen.run.owned || seen.run.stored)) Store(call, seen.calendar.ID, seen.run);
    return std::move(seen.calendar);
}

/// Whether players are offered it now: as the title says, unless a live event has said otherwise.
bool IsOffered(Call& call, const CalendarInstance& calendar) {
    return TitleOverlay::ReadOr(call, TitleOverlay::Calendar, calendar.ID, calendar.Enabled);
}

// The refusals are told apart: no calendars in the title, none with this id, or one that is not
// offered now.
const CalendarInstance& Require(Call& call, std::string_view id) {
    const CalendarContainer& container = call.Get<CalendarContainer>();
    if (container.IsEmpty()) Refuse(ErrorCode::CALENDAR_NOT_CONFIGURED, "The title has no calendars");
    const CalendarInstance* calendar = container.GetInstanceByID(id);
    if (!calendar) Refuse(ErrorCode::CALENDAR_NOT_FOUND, "There is no such calendar");
    if (!IsOffered(call, *calendar)) Refuse(ErrorCode::CALENDAR_NOT_ENABLED, "That calendar is not offered");
    return *calendar;
}

// A request without a zone leaves the player's known one as it is.
void NoteZone(Call& call, std::optional<int> zone) {
    if (zone) NoteZoneOffset(call, *zone);
}

/// Makes the calendar the player's, beginning its run today unless it runs already.
CalendarInstance Own(Call& call, const CalendarInstance& definition) {
    // A stored run is kept with its days and collections, so being granted the same calendar twice
    // does not start it again.
    Run run = Load(call, definition.ID);
    if (!run.stored) run = Begin(call, run);
    run.owned = true;
    // Must come before See, which loads the row again and would otherwise find the calendar not
    // owned.
    Store(call, definition.ID, run);
    return Show(call, See(call, definition));
}

FunctionAllCalendarsResult GetAll(Call& call, const FunctionCalendarRequest& request) {
    NoteZone(call, request.TimeZone);
    FunctionAllCalendarsResult result;
    for (const CalendarInstance& calendar : call.Get<CalendarContainer>().Instances)
        if (IsOffered(call, calendar)) result.Instances.push_back(Show(call, See(call, calendar)));
    return result;
}

CalendarInstance GetOne(Call& call, const FunctionCalendarRequest& request) {
    NoteZone(call, request.TimeZone);
    return Show(call, See(call, Require(call, request.CalendarID)));
}

// Goes through GetAll, so asking for the badge also notes the zone and stores runs that move on.
FunctionBadgeResult GetBadge(Call& call, const FunctionCalendarRequest& request) {
    int count = 0;
    for (const CalendarInstance& calendar : GetAll(call, request).Instances) count += calendar.BadgeCount;
    return {count};
}

FunctionPickupCalendarRewardResult Pickup(Call& call, const FunctionCalendarRewardRequest& request) {
    NoteZone(call, request.TimeZone);
    const CalendarInstance& definition = Require(call, request.CalendarID);
    Seen seen = See(call, definition);
    const auto& days = seen.calendar.Positions;
    // Searches for the position in the request, so an index outside the calendar is simply not
    // found.
    const auto day = std::ranges::find(days, request.Index, &CalendarPosition::Position);
    if (day == days.end()) Refuse(ErrorCode::INVALID_INDEX, "That calendar has no such day");
    if (day->Rewarded) Refuse(ErrorCode::ALREADY_REWARDED, "That day is collected already");
    if (!day->CanBeRewarded)
        Refuse(ErrorCode::REWARD_NOT_AVAILAVLE,
               seen.calendar.IsAvailable ? "That day cannot be collected now" : "That calendar is not yours yet");
    const CalendarPosition collected = *day;
    seen.run.collected.push_back(collected.Position);
    seen.run.lastCollected = seen.run.today;
    // Stored before the reward and the events. An event may grant this same calendar through
    // GrantByAction, which loads and stores the row itself, and a later write of this copy would
    // undo that.
    Store(call, definition.ID, seen.run);

    FunctionPickupCalendarRewardResult result;
    result.RewardResult = GrantReward(call, call.profile, collected.Reward);
    result.RewardResult.OriginReward = collected.Reward;
    RunProfileActions(call, call.profile, collected.Events);
    // Seen afresh, so that the answer shows the day as collected together with whatever the reward
    // and the events changed.
    const CalendarInstance after = Show(call, See(call, definition));
    const auto updated = std::ranges::find(after.Positions, collected.Position, &CalendarPosition::Position);
    result.UpdatedPosition = updated != after.Positions.end() ? *updated : collected;
    return result;
}

CalendarInstance Grant(Call& call, const FunctionCalendarRequest& request) {
    NoteZone(call, request.TimeZone);
    return Own(call, Require(call, request.CalendarID));
}

/// Gives the days again, from today.
CalendarInstance Reset(Call& call, const FunctionCalendarRequest& request) {
    NoteZone(call, request.TimeZone);
    const CalendarInstance& definition = Require(call, request.CalendarID);
    Run run = Load(call, definition.ID);
    // A calendar open to everybody may have no row yet; it counts as owned, so that the new run
    // belongs to the player.
    run.owned = run.owned || definition.Activation == ActivationType::ALWAYS_AVAILABLE;
    run = Begin(call, run);
    // Begin keeps this value. Clearing it lets a calendar that waits for its player be collected
    // today, even if it was collected today before.
    run.lastCollected = -1;
    Store(call, definition.ID, run);
    return Show(call, See(call, definition));
}

// Shared by PrePurchase and Sell, so a sale is refused for the same reasons before the purchase
// and during it.
const CalendarInstance& RequireForSale(Call& call, std::string_view id) {
    const CalendarInstance& calendar = Require(call, id);
    if (calendar.Activation == ActivationType::ALWAYS_AVAILABLE)
        Refuse(ErrorCode::CALENDAR_CANNOT_BE_PURCHASED, "That calendar is free to everybody");
    if (Load(call, calendar.ID).owned) Refuse(ErrorCode::CALENDAR_ALREADY_PURCHASED, "That calendar is yours already");
    return calendar;
}

FunctionCalendarPurchaseValidationResult PrePurchase(Call& call, const FunctionCalendarRequest& request) {
    NoteZone(call, request.TimeZone);
    return {RequireForSale(call, request.CalendarID).Price};
}

/// The catalogue's sale: at the server's own price, in one step with making it the player's.
PurchaseItemResult Sell(Call& call, const PurchaseItemRequest& request) {
    const CalendarInstance& calendar = RequireForSale(call, request.ItemId);
    Amounts price;
    price[calendar.Price.CurrencyID] = static_cast<uint32_t>(calendar.Price.CurrencyValue);
    // The checks come before the payment, and the calendar becomes the player's after it.
    PayAgreedPrice(call, request, price);
    Own(call, calendar);
    return {};
}

void GrantByAction(Call& call, const ProfileEvent& action) {
    const std::string id = action.GetContent<ProfileGrantCalendarEvent>().CalendarID;
    const CalendarInstance* calendar = call.Get<CalendarContainer>().GetInstanceByID(id);
    // A calendar that is missing or not offered is passed over in silence; a refusal here would
    // also stop the call that set off the action.
    if (calendar && IsOffered(call, *calendar)) Own(call, *calendar);
}

void Check(const Features& features, const CalendarContainer& container) {
    std::set<std::string> ids;
    for (const CalendarInstance& calendar : container.Instances) {
        const std::string where = fmt::format("calendar '{}'", calendar.ID);
        if (calendar.ID.empty() || !ids.insert(calendar.ID).second)
            throw InputError("the title's calendars need an id each");
        if (calendar.Activation == ActivationType::BY_PURCHASE) {
            if (calendar.Price.CurrencyValue <= 0) throw InputError("the title's {} is sold for nothing", where);
            CheckCurrencies(features, {{calendar.Price.CurrencyID, uint32_t(calendar.Price.CurrencyValue)}}, where);
        }
        // Only custom calendars need days of their own, since See builds the days of the other two
        // from their templates.
        if (calendar.Template == CalendarTemplate::CUSTOM && calendar.Positions.empty())
            throw InputError("the title's {} has no days", where);
        // Rewards are checked in all three places, whichever template the calendar uses.
        for (const CalendarPosition& day : calendar.Positions) CheckReward(features, day.Reward, where);
        for (const CalendarPosition& day : calendar.WeekTemplate.Position) CheckReward(features, day.Reward, where);
        for (const auto& month : calendar.MonthTemplate.Positions)
            for (const CalendarPosition& day : month) CheckReward(features, day.Reward, where);
    }
}

}  // namespace

void AddCalendars(Features& features) {
    CalendarContainer container = features.Document<CalendarContainer>(kCalendarsKey);
    Check(features, container);
    container.CleanUp();
    features.Provide(std::move(container));
    // Store inserts without naming the columns, so their order here must match its values. `today`
    // and `last_collected` hold day numbers, while `ends` holds an instant.
    features.Migrate("calendar_runs", {R"(
        CREATE TABLE calendar_runs (
            profile TEXT NOT NULL REFERENCES profiles ON DELETE CASCADE,
            calendar TEXT NOT NULL,
            owned INTEGER NOT NULL,
            run INTEGER NOT NULL,
            day INTEGER NOT NULL,
            today INTEGER NOT NULL,
            ends INTEGER NOT NULL,
            collected TEXT NOT NULL,
            last_collected INTEGER NOT NULL,
            PRIMARY KEY (profile, calendar)
        ) WITHOUT ROWID)"});
    AddSeller(features, CatalogKeys::Calendars, Sell);
    AddProfileAction(features, ProfileEventType::GRANT_CALENDAR_INSTANCE, GrantByAction);

    // Looking at a calendar can begin a run or move it on, and Show then stores it, so these reads
    // must also be able to run as writers.
    features.ReadUnlessWriting(ServerFunctions::GetAllCalendarsMethod, Right::Owner, GetAll);
    features.ReadUnlessWriting(ServerFunctions::GetCalendarMethod, Right::Owner, GetOne);
    features.ReadUnlessWriting(ServerFunctions::GetCalendarBadgeMethod, Right::Owner, GetBadge);
    features.Write(ServerFunctions::PickupCalendarRewardMethod, Right::Operator, Pickup);
    features.Write(ServerFunctions::GrantCalendarMethod, Right::Operator, Grant);
    features.Write(ServerFunctions::ResetCalendarMethod, Right::Operator, Reset);
    features.ReadUnlessWriting(ServerFunctions::PreCalendarPurchaseProccessMethod, Right::Owner, PrePurchase);
}

}  // namespace vq::server
