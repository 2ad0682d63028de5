/*
 * Declares the records and server calls for scheduled live events, and the actions that such
 * events or clans can carry. An event's metadata holds two task lists, one for its start and one
 * for its end, and each task kind has a record with the fields it needs. EventsData keeps the
 * events with their categories, while EventDefinition adds the texts and schedule that the title
 * writes, and QuobEvent is the view given to players. The calls at the end pair a request record
 * with a result record: some read events, others start, stop, execute or revoke them, and the last
 * two read the log and the queues.
 */
#pragma once

#include "protocol/economy/reward.h"
#include "protocol/profile_events.h"
#include "protocol/requests.h"
#include "protocol/results.h"
#include "protocol/server_call.h"

namespace vq {

/// What can be done to one clan.
enum class ClanEventType { SET_CUSTOM_DATA, UPDATE_STATISTIC_VALUE, ADD_STATISTIC_VALUE, EXECUTE_FUNCTION };

using ClanEvent = ActionEntry<ClanEventType>;
using ClanEventContainer = ActionList<ClanEvent>;

struct ClanSetCustomDataEvent : ClanEvent {
    std::string DataKey;
    std::string DataValue;
    RECORD(ClanSetCustomDataEvent, DataKey, DataValue);
};

struct ClanUpdateStatisticEvent : ClanEvent {
    std::string StatisticName;
    int StatisticValue = 0;
    RECORD(ClanUpdateStatisticEvent, StatisticName, StatisticValue);
};

// Has the same fields as ClanUpdateStatisticEvent, so the fields alone cannot tell a value to add
// from a value to set; the event kind has to.
struct ClanAddStatisticEvent : ClanEvent {
    std::string StatisticName;
    int StatisticValue = 0;
    RECORD(ClanAddStatisticEvent, StatisticName, StatisticValue);
};

struct ClanExecuteFunctionEvent : ClanEvent {
    std::string FunctionName;
    std::string RequestRaw;
    RECORD(ClanExecuteFunctionEvent, FunctionName, RequestRaw);
};

/// What a live event does to the whole title. The misspelt names are the title's.
enum class TaskEventType {
    // The enumerators have no explicit values, so they count up from 0 here to 15 for the last
    // one. Inserting one in the middle renumbers those after it.
    UPDATE_PROFILE_EXP_MULTIPLY,
    RESET_PROFILE_LEADERBOARD,
    ENANLE_OR_DISABLE_STORE,
    SET_STORE_ITEM_PRICE,
    ENABLE_OR_DISABLE_ITEM_IN_STORE,
    START_STORE_GLOBAL_SPECIAL_OFFER,
    STOP_STORE_GLOBAL_SPECIAL_OFFER,
    SEND_MESSAGE_TO_CHAT,
    ENABLE_OR_DISABLE_CALENDAR,
    START_BATTLE_PASS,
    STOP_BATTLE_PASS,
    SEND_NOTIFICATION,
    UPDATE_TITLE_DATA,
    EXECUTE_FUNCTION,
    REWARD_MEMBERS_OF_TOP_CLAN,
    EXECUTE_EVENTS_FOR_MEMBERS_OF_TOP_CLAN,
};

using TaskEvent = ActionEntry<TaskEventType>;
using TaskEventContainer = ActionList<TaskEvent>;

struct TaskSetProfileExpMultiplyEvent : TaskEvent {
    // Stays 0 unless set; a factor that leaves experience unchanged would be 1.
    float ExpMultiply = 0;
    RECORD(TaskSetProfileExpMultiplyEvent, ExpMultiply);
};

struct TaskResetLeaderboardEvent : TaskEvent {
    std::string StatisticName;
    RECORD(TaskResetLeaderboardEvent, StatisticName);
};

// One kind covers both directions through Enabled, unlike special offers and battle passes, which
// have separate start and stop kinds. Enabled defaults to false, so a record that leaves it unset
// means off.
struct TaskSetStoreActivityEvent : TaskEvent {
    std::string StoreID;
    bool Enabled = false;
    RECORD(TaskSetStoreActivityEvent, StoreID, Enabled);
};

struct TaskSetStoreItemPriceEvent : TaskEvent {
    std::string StoreID;
    std::string ItemID;
    std::string CurrencyCode;
    int CurrencyValue = 0;
    RECORD(TaskSetStoreItemPriceEvent, StoreID, ItemID, CurrencyCode, CurrencyValue);
};

// Needs both ids, since the switch concerns one item within one store; TaskSetStoreActivityEvent
// names the store alone.
struct TaskSetItemStoreActivityEvent : TaskEvent {
    std::string StoreID;
    std::string ItemID;
    bool Enabled = false;
    RECORD(TaskSetItemStoreActivityEvent, StoreID, ItemID, Enabled);
};

struct TaskStartSpecialOfferEvent : TaskEvent {
    std::string ItemID;
    RECORD(TaskStartSpecialOfferEvent, ItemID);
};

struct TaskStopSpecialOfferEvent : TaskEvent {
    std::string ItemID;
    RECORD(TaskStopSpecialOfferEvent, ItemID);
};

struct TaskSendMessageToChatEvent : TaskEvent {
    std::string ChatID;
    std::string ChatMessage;
    RECORD(TaskSendMessageToChatEvent, ChatID, ChatMessage);
};

struct TaskSetCalendarActivityEvent : TaskEvent {
    std::string CalendarID;
    bool Enabled = false;
    RECORD(TaskSetCalendarActivityEvent, CalendarID, Enabled);
};

struct TaskStartBattlePassEvent : TaskEvent {
    std::string BattlePassID;
    RECORD(TaskStartBattlePassEvent, BattlePassID);
};

struct TaskStopBattlePassEvent : TaskEvent {
    std::string BattlePassID;
    RECORD(TaskStopBattlePassEvent, BattlePassID);
};

struct TaskSendNotificationEvent : TaskEvent {
    std::string NotificationID;
    RECORD(TaskSendNotificationEvent, NotificationID);
};

struct TaskUpdateTitleDataEvent : TaskEvent {
    std::string TitleID;
    // Held as plain text; this record neither parses nor checks it.
    std::string RawDataToUpdate;
    RECORD(TaskUpdateTitleDataEvent, TitleID, RawDataToUpdate);
};

struct TaskExecuteFunctionEvent : TaskEvent {
    std::string FunctionName;
    std::string RequestRaw;
    RECORD(TaskExecuteFunctionEvent, FunctionName, RequestRaw);
};

struct TaskRewardMembersOfTopClansEvent : TaskEvent {
    RewardObject Reward;
    int nTop = 0;  ///< How many clans from the top.
    std::string StatisticName;
    RECORD(TaskRewardMembersOfTopClansEvent, Reward, nTop, StatisticName);
};

// Nests a list of player actions inside a title task. It picks its clans with the same nTop and
// StatisticName pair as TaskRewardMembersOfTopClansEvent, but carries actions in place of a
// reward.
struct TaskExecuteEventMembersOfTopClansEvent : TaskEvent {
    ProfileEventContainer Events;
    int nTop = 0;
    std::string StatisticName;
    RECORD(TaskExecuteEventMembersOfTopClansEvent, Events, nTop, StatisticName);
};

/// What the service hands to a function that an action names.
struct ExecuteFunctionEventArgs {
    // Unlike the two argument records below, this one does not derive from FunctionBaseRequest, so
    // it holds just these two fields.
    std::string ClassName;
    std::string EventID;
    RECORD(ExecuteFunctionEventArgs, ClassName, EventID);
};

struct ExecuteFunctionProfileArgs : FunctionBaseRequest {
    std::string ClassName;
    RECORD(ExecuteFunctionProfileArgs, ClassName);
};

struct ExecuteFunctionTaskArgs : FunctionBaseRequest {
    std::string ClassName;
    RECORD(ExecuteFunctionTaskArgs, ClassName);
};

struct ExpirienceValue {
    int Value = 0;
    RECORD(ExpirienceValue, Value);
};

// The first enumerator of each of these two enums is what a value-initialised field gets, so a
// fresh EventMetaData is ONE_SHOT and MANUAL. Reordering them would change that default.
enum class EventDurationType { ONE_SHOT, DURABLE };
enum class EventExecuteType { MANUAL, BY_CRON_EXPRESSION };

/// A live event as the title defines it.
struct EventMetaData {
    // Lookups in EventsData compare this field, and the list itself does not enforce that it is
    // unique. EventsData::GetMetaData builds an entry with a designated initialiser for ID, so
    // this struct has to remain an aggregate: declaring a constructor would stop that code
    // compiling.
    std::string ID;
    std::string Category;
    EventDurationType DurationType{};
    EventExecuteType ExecuteType{};
    // Starts at 0, below EventsData::MinDurationInSeconds, and nothing in this record raises it.
    int DurationInSeconds = 0;  ///< Of a durable event, whose `EndTasks` run at its end.
    bool CustomCron = false;    ///< Its own cron expression rather than a preset.
    TaskEventContainer StartTasks;
    TaskEventContainer EndTasks;
    bool IsRunning = false;
    bool InProccess = false;  ///< Being started or stopped.
    std::string InstanceID;
    // Both dates are optional, so an event without a start or an end is told apart from one with a
    // real date.
    std::optional<Date> StartDate;
    std::optional<Date> EndDate;
    std::string CustomDataClassName;
    std::string CustomRawData;
    // The fields are named a second time here, so a new field has to be added in both places.
    RECORD(EventMetaData, ID, Category, DurationType, ExecuteType, DurationInSeconds, CustomCron, StartTasks, EndTasks,
           IsRunning, InProccess, InstanceID, StartDate, EndDate, CustomDataClassName, CustomRawData);
};

struct EventCategories {
    std::string TitleKey;
    // Holds only the title's own names. EventsData puts "ALL" or "undefined" in front when it
    // builds a list, so neither needs storing here.
    std::vector<std::string> List;
    RECORD(EventCategories, TitleKey, List);
};

/// The title's live events, under "QuobEvents".
struct EventsData {
    // Heads the list from GetCategories, which suits filtering, while the next constant heads the
    // one from GetCategoriesToSelect. With a stored list of "a" and "b", the first gives ALL, a, b
    // and the second gives undefined, a, b.
    static constexpr std::string_view ALL_CATEGORY = "ALL";
    static constexpr std::string_view UNDEFINED_CATEGORY = "undefined";
    // One minute; the default below is one day, 24 * 60 * 60 = 86400. The methods of this struct
    // apply neither bound, so code that sets a duration has to do so.
    static constexpr int MinDurationInSeconds = 60;
    static constexpr int DefaultDurationInSeconds = 86400;

    EventCategories Categories;
    std::vector<EventMetaData> EventMetaList;
    RECORD(EventsData, Categories, EventMetaList);

    // Hands out the list itself, so changes made through the reference take effect at once, and
    // adding or removing entries can invalidate references obtained from GetMetaData.
    std::vector<EventMetaData>& GetMetaList() { return EventMetaList; }
    TextMap<EventMetaData> GetMetaDataAsDictionary() const;
    /// Appends one with only that id when there is none.
    EventMetaData& GetMetaData(const std::string& eventID);
    // Replaces the title key and the names together. Taking the argument by value lets a caller
    // move its record in and avoid a copy.
    void SetCategories(EventCategories categories) { Categories = std::move(categories); }
    std::vector<std::string> GetCategories() const;
    std::vector<std::string> GetCategoriesToSelect() const;
    void RemoveEvent(const std::string& eventID);
    // Overwrites the whole entry with the same ID, including its running state and dates, so pass
    // a complete record rather than just the changed fields. An empty or unknown ID changes
    // nothing.
    void ApplyMetaData(const EventMetaData& metaData);
};

/// What a player sees of a live event.
struct QuobEvent {
    std::string ID;  ///< Also the key of its icon and background.
    std::string InstanceID;
    std::string DisplayName;
    std::string Description;
    std::string CronExpression;
    std::string Category;
    // The player's view has this flag but not InProccess, nor the start and end tasks.
    bool IsRunning = false;
    std::optional<Date> LastRunTime;
    std::optional<Date> NextRunTime;
    std::optional<Date> StartDate;
    std::optional<Date> EndDate;
    std::string CustomDataClassName;
    std::string CustomRawData;
    RECORD(QuobEvent, ID, InstanceID, DisplayName, Description, CronExpression, Category, IsRunning, LastRunTime,
           NextRunTime, StartDate, EndDate, CustomDataClassName, CustomRawData);
};

/// The ids that wait in each of the three queues of live events.
struct EventQueueContainer {
    std::vector<std::string> ExecuteMessages;
    std::vector<std::string> StartMessages;
    std::vector<std::string> StopMessages;
    RECORD(EventQueueContainer, ExecuteMessages, StartMessages, StopMessages);

    // Tells whether the id waits anywhere, not in which queue. The match is exact and
    // case-sensitive. An id found only in StopMessages fails the first two searches and returns
    // true on the third.
    bool IsEventInQueue(std::string_view eventID) const {
        // Iterating over pointers avoids copying the three vectors into the list.
        for (const auto* queue : {&ExecuteMessages, &StartMessages, &StopMessages})
            if (std::ranges::find(*queue, eventID) != queue->end()) return true;
        return false;
    }
};

struct EventExecutionLog {
    std::string EventID;
    // Stored beside the id, so an entry can be read without looking the event up.
    std::string EventName;
    bool IsSuccess = false;
    std::string Message;
    std::optional<Date> LogDate;
    RECORD(EventExecutionLog, EventID, EventName, IsSuccess, Message, LogDate);
};

struct FunctionGetEventQueueResult {
    EventQueueContainer QueueContainer;
    RECORD(FunctionGetEventQueueResult, QueueContainer);
};

struct FunctionGetEventLogResult {
    std::vector<EventExecutionLog> Logs;
    RECORD(FunctionGetEventLogResult, Logs);
};

struct FunctionStartEventRequest : FunctionBaseRequest {
    std::string EventID;
    // Defaults to false, so a request that leaves it unset does not count as manual; the stop
    // request works the same way.
    bool Manual = false;
    RECORD(FunctionStartEventRequest, EventID, Manual);
};

struct FunctionStopEventRequest : FunctionBaseRequest {
    std::string EventID;
    bool Manual = false;
    RECORD(FunctionStopEventRequest, EventID, Manual);
};

// Has no Manual flag, unlike the start and stop requests.
struct FunctionExecuteEventRequest : FunctionBaseRequest {
    std::string EventID;
    RECORD(FunctionExecuteEventRequest, EventID);
};

struct FunctionEventProccesRequest : FunctionBaseRequest {
    std::string EventID;
    bool Manual = false;
    RECORD(FunctionEventProccesRequest, EventID, Manual);
};

struct CreateQuobEventRequest : FunctionBaseRequest {
    std::string DisplayName;
    RECORD(CreateQuobEventRequest, DisplayName);
};

/// A live event as the title writes it: its definition, and what players are shown of it.
struct EventDefinition : EventMetaData {
    std::string DisplayName;
    std::string Description;
    /// A preset's name or schedule, unless `CustomCron`; then five fields of its own.
    std::string CronExpression;
    // Names just the three added fields; the inherited ones are listed in EventMetaData, where a
    // new shared field belongs.
    RECORD(EventDefinition, DisplayName, Description, CronExpression);
};

/// The title's document "QuobEvents".
struct EventsDefinition {
    EventCategories Categories;
    // Same field names as EventsData, but the entries here also carry the display texts and the
    // cron expression.
    std::vector<EventDefinition> EventMetaList;
    RECORD(EventsDefinition, Categories, EventMetaList);
};

struct FunctionGetQuobEventsRequest : FunctionBaseRequest {
    bool ActiveOnly = false;  ///< Only the running ones.
    std::string ByCategory;   ///< Empty or "ALL" for every category.
    RECORD(FunctionGetQuobEventsRequest, ActiveOnly, ByCategory);
};

struct FunctionGetQuobEventRequest : FunctionBaseRequest {
    std::string EventID;
    RECORD(FunctionGetQuobEventRequest, EventID);
};

struct FunctionGetQuobEventsResult {
    std::vector<QuobEvent> Events;
    RECORD(FunctionGetQuobEventsResult, Events);
};

struct FunctionGetQuobEventResult {
    QuobEvent Event;
    RECORD(FunctionGetQuobEventResult, Event);
};

}  // namespace vq

namespace vq::ServerFunctions {

// The string is independent of the constant's name, so renaming the constant leaves it as it is.
// Here it includes the Method suffix, while the next call's string does not.
inline constexpr ServerCall<FunctionGetQuobEventsRequest, FunctionGetQuobEventsResult> GetQuobEventsMethod{
    "GetQuobEventsMethod"};
inline constexpr ServerCall<FunctionGetQuobEventRequest, FunctionGetQuobEventResult> GetQuobEventByIDMethod{
    "GetQuobEventByID"};
// Takes the same request as the list call, so ActiveOnly and ByCategory can be given here too;
// only the result type differs.
inline constexpr ServerCall<FunctionGetQuobEventsRequest, FunctionBadgeResult> GetEventBadgeMethod{"GetEventBadge"};
// The operator's.
inline constexpr ServerCall<FunctionStartEventRequest, FunctionEmptyResult> StartQuobEventHandlerMethod{
    "StartQuobEventHandle"};
// Returns the empty result, so the event's state has to be read through another call.
inline constexpr ServerCall<FunctionStopEventRequest, FunctionEmptyResult> StopQuobEventHandlerMethod{
    "StopQuobEventHandle"};
inline constexpr ServerCall<FunctionExecuteEventRequest, FunctionEmptyResult> ExecuteQuobEventHandlerMethod{
    "ExecuteQuobEventHandle"};
/// Drops what waits in the queues for the event.
inline constexpr ServerCall<FunctionEventProccesRequest, FunctionEmptyResult> RevokeQuobEventHandlerMethod{
    "RevokeQuobEventHandle"};
// Takes the bare base request, which has no EventID field of these records, so picking out one
// event's entries is done on the returned Logs.
inline constexpr ServerCall<FunctionBaseRequest, FunctionGetEventLogResult> GetQuobEventsLogListMethod{
    "GetQuobEventsLogList"};
inline constexpr ServerCall<FunctionBaseRequest, FunctionGetEventQueueResult> GetEventQueueContainerMethod{
    "GetEventQueueContainer"};

}  // namespace vq::ServerFunctions
