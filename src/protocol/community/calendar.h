#pragma once

#include "protocol/conditions.h"
#include "protocol/economy/currency.h"
#include "protocol/economy/reward.h"
#include "protocol/profile_events.h"
#include "protocol/results.h"
#include "protocol/server_call.h"

namespace vq {

enum class CalendarTemplate {
    CUSTOM,            ///< The days that `Positions` lists.
    MONTHLY_TEMPLATE,  ///< The days of each month.
    WEEKLY_TEMPLATE,   ///< Monday to Sunday.
};
enum class ActivationType { ALWAYS_AVAILABLE, BY_PURCHASE };

/// One day of a calendar, with the player's flags once the server has set them.
struct CalendarPosition {
    int Position = 0;  ///< From 0.
    bool Active = false;
    bool Rewarded = false;
    bool Missed = false;
    bool CanBeRewarded = false;
    RewardObject Reward;
    ProfileEventContainer Events;  ///< Carried out when the day is collected.
    RECORD(CalendarPosition, Position, Active, Rewarded, Missed, CanBeRewarded, Reward, Events);
};

struct CalendarWeekTemplate {
    int DaysInWeek = 7;
    std::vector<CalendarPosition> Position;
    RECORD(CalendarWeekTemplate, DaysInWeek, Position);
};

struct CalendarMonthTemplate {
    int MonthInYear = 12;
    std::vector<std::vector<CalendarPosition>> Positions;  ///< A list for each month, January first.
    RECORD(CalendarMonthTemplate, MonthInYear, Positions);
};

/// A calendar as the title defines it, and as one player sees it.
struct CalendarInstance {
    std::string ID;  ///< Also the catalogue item of one for sale.
    std::string InstanceID;
    std::string DisplayName;
    std::string Description;
    bool Enabled = false;
    bool Looped = false;                          ///< A new run follows its last day.
    bool NoPenalty = false;                       ///< Missed days stay collectable.
    bool DontIncrementIndexWhenSkipping = false;  ///< The active day is the first not collected.
    QuobPrice Price;
    CalendarTemplate Template{};
    ActivationType Activation{};
    std::vector<CalendarPosition> Positions;
    CalendarWeekTemplate WeekTemplate;
    CalendarMonthTemplate MonthTemplate;
    int CurrentIndex = 0;
    bool IsAvailable = false;     ///< Always, or once bought.
    int BadgeCount = 0;           ///< Days collectable now.
    std::optional<Date> EndDate;  ///< Of the current run.
    std::string CustomDataClassName;
    std::string CustomRawData;
    RECORD(CalendarInstance, ID, InstanceID, DisplayName, Description, Enabled, Looped, NoPenalty,
           DontIncrementIndexWhenSkipping, Price, Template, Activation, Positions, WeekTemplate, MonthTemplate,
           CurrentIndex, IsAvailable, BadgeCount, EndDate, CustomDataClassName, CustomRawData);

    void AddPostion(CalendarPosition position);
    void RemoveLastPosition() {
        if (!Positions.empty()) Positions.pop_back();
    }
    std::vector<CalendarPosition>& GetCustomPositions() { return Positions; }
    /// Days 0 to `DaysInWeek - 1`, made once.
    std::vector<CalendarPosition>& GetWeeklyPositions();
    /// The days of that month (0 is January) of the current year, made once.
    std::vector<CalendarPosition>& GetMonthlyPositions(int monthIndex);
    /// Base64 of the id followed by the template's number, less its "/", "+" and "=".
    std::string GetTemplateInstanceID() const;
    void UpdatePosition(const CalendarPosition& position, int index);
    /// Drops what its template and activation do not use.
    void CleanUp();
};

/// The title's calendars, under "QuobCalendarContainer".
struct CalendarContainer {
    std::vector<CalendarInstance> Instances;
    RECORD(CalendarContainer, Instances);

    void Add(CalendarInstance instance) { Instances.push_back(std::move(instance)); }
    void Remove(const std::string& id) {
        std::erase_if(Instances, [&](const CalendarInstance& each) { return each.ID == id; });
    }
    const CalendarInstance* GetInstanceByID(std::string_view id) const {
        const auto found = std::ranges::find(Instances, id, &CalendarInstance::ID);
        return found == Instances.end() ? nullptr : &*found;
    }
    void CleanUp() {
        for (CalendarInstance& instance : Instances) instance.CleanUp();
    }
    bool IsEmpty() const { return Instances.empty(); }
};

struct CalendarProfileMeta {
    std::map<int, bool> RewardedItems;  ///< The days collected.
    RECORD(CalendarProfileMeta, RewardedItems);

    bool IsRewarded(int positionIndex) const { return RewardedItems.contains(positionIndex); }
    void AddReward(int index) { RewardedItems[index] = true; }
};

/// A player's check-in state for a period.
struct PeriodState {
    std::string PeriodID;
    DatePeriod Period{};
    bool CheckinAvailable = false;
    int TotalPassedPeriod = 0;
    int CheckinIndex = 0;
    int SecondsToNextCheckin = 0;
    bool HasAnyCheckin = false;
    std::optional<Date> NextCheckIn;
    std::string RawData;
    RECORD(PeriodState, PeriodID, Period, CheckinAvailable, TotalPassedPeriod, CheckinIndex, SecondsToNextCheckin,
           HasAnyCheckin, NextCheckIn, RawData);

    static PeriodState GetDefault(std::string periodID, DatePeriod period) {
        return {.PeriodID = std::move(periodID), .Period = period, .CheckinAvailable = true};
    }
};

/// `TimeZone` is how far the player's clock is ahead of UTC, in milliseconds; without one the server takes the last.
struct FunctionCalendarRequest : FunctionBaseRequest {
    std::string CalendarID;
    std::optional<int> TimeZone;
    RECORD(FunctionCalendarRequest, CalendarID, TimeZone);
};

struct FunctionCalendarRewardRequest : FunctionCalendarRequest {
    int Index = 0;  ///< The day.
    RECORD(FunctionCalendarRewardRequest, Index);
};

struct FunctionAllCalendarsResult {
    std::vector<CalendarInstance> Instances;
    RECORD(FunctionAllCalendarsResult, Instances);
};

struct FunctionPickupCalendarRewardResult {
    GrantRewardResult RewardResult;
    CalendarPosition UpdatedPosition;
    RECORD(FunctionPickupCalendarRewardResult, RewardResult, UpdatedPosition);
};

struct FunctionCalendarPurchaseValidationResult {
    QuobPrice Price;
    RECORD(FunctionCalendarPurchaseValidationResult, Price);
};

/// Read by nobody: "GrantCalendar" answers the calendar itself.
struct FunctionGrantCalendarResult {
    std::string CalendarID;
    std::string InstanceID;
    RECORD(FunctionGrantCalendarResult, CalendarID, InstanceID);
};

}  // namespace vq

namespace vq::ServerFunctions {

inline constexpr ServerCall<FunctionCalendarRewardRequest, FunctionPickupCalendarRewardResult>
    PickupCalendarRewardMethod{"PickupCalendarReward"};
inline constexpr ServerCall<FunctionCalendarRequest, CalendarInstance> ResetCalendarMethod{"ResetCalendar"};
inline constexpr ServerCall<FunctionCalendarRequest, CalendarInstance> GetCalendarMethod{"GetCalendar"};
inline constexpr ServerCall<FunctionCalendarRequest, FunctionAllCalendarsResult> GetAllCalendarsMethod{
    "GetAllCalendars"};
inline constexpr ServerCall<FunctionCalendarRequest, FunctionBadgeResult> GetCalendarBadgeMethod{"GetCalendarBadge"};
inline constexpr ServerCall<FunctionCalendarRequest, CalendarInstance> GrantCalendarMethod{"GrantCalendar"};
inline constexpr ServerCall<FunctionCalendarRequest, FunctionCalendarPurchaseValidationResult>
    PreCalendarPurchaseProccessMethod{"PreCalendarPurchaseProccess"};

}  // namespace vq::ServerFunctions
