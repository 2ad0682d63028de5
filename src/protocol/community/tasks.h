#pragma once

#include "protocol/community/events.h"
#include "protocol/conditions.h"
#include "protocol/economy/reward.h"
#include "protocol/level_rewards.h"
#include "protocol/profile_events.h"
#include "protocol/results.h"
#include "protocol/server_call.h"

namespace vq {

enum class TaskType { ONE_SHOT, STEPS, TIERED };
/// Which of the player's achievements a read returns.
enum class TasksState { ALL, ACTIVE, COMPLETED };

/// How far one player has come with one task. The server fills it in.
struct BaseTaskState {
    bool IsComplete = false;  ///< For a tiered task: its last tier.
    int CurrentStep = 0;      ///< Toward the goal, or toward the current tier.
    bool Rewarded = false;
    bool IsAvailable = true;  ///< False while it is locked, by level for one.
    int TierIndex = 0;
    std::vector<int> GrantedRewards;  ///< The `Index` of each tier paid.
    RECORD(BaseTaskState, IsComplete, CurrentStep, Rewarded, IsAvailable, TierIndex, GrantedRewards);

    /// Every tier reached counts as paid.
    void MarkRewardsAsGranted();
};

struct TaskTier {
    int Index = 0;
    int StepsToComplete = 0;
    int CurrentSteps = 0;
    bool OverrideDescription = false;
    std::string Description;
    RewardObject Reward;
    ProfileEventContainer Events;  ///< Carried out for the player when the tier completes.
    RewardObject AdditionalReward;
    ClanEventContainer ClanEvents;
    RECORD(TaskTier, Index, StepsToComplete, CurrentSteps, OverrideDescription, Description, Reward, Events,
           AdditionalReward, ClanEvents);

    bool AddPoints(int points, int currentSteps) const { return points + currentSteps >= StepsToComplete; }
};

/// A task as the title defines it, with the player's state once the server has added it.
struct QuobTask {
    std::string ID;  ///< Unique within its pool.
    std::string Title;
    std::string Description;
    std::string Tag;
    std::string PoolID;
    TaskType Type{};
    int Steps = 0;  ///< The goal of a steps task, and of a tiered task's current tier.
    bool IsLockedByLevel = false;
    int LockLevel = 0;
    IntFilter LevelFilter{};
    std::string ExternalUrl;
    RewardObject Reward;  ///< Of a task that is not tiered.
    std::vector<TaskTier> TierList;
    std::optional<BaseTaskState> TaskState;
    ProfileEventContainer Events;  ///< Carried out when a task that is not tiered completes.
    std::string CustomDataClassName;
    std::string CustomRawData;
    RECORD(QuobTask, ID, Title, Description, Tag, PoolID, Type, Steps, IsLockedByLevel, LockLevel, LevelFilter,
           ExternalUrl, Reward, TierList, TaskState, Events, CustomDataClassName, CustomRawData);

    bool IsComplete() const { return TaskState && TaskState->IsComplete; }
    bool IsAvailable() const { return !TaskState || TaskState->IsAvailable; }
    /// A task without a state counts as paid.
    bool Rewarded() const { return !TaskState || TaskState->Rewarded; }
    int TierIndex() const { return TaskState ? TaskState->TierIndex : 0; }
    int CurrentStep() const { return TaskState ? TaskState->CurrentStep : 0; }
    const TaskTier* CurrentTier() const;

    void UpdateState(BaseTaskState state) { TaskState = std::move(state); }
    void AddNewTier(TaskTier tier) { TierList.push_back(std::move(tier)); }
    void RemoveLastTier() {
        if (!TierList.empty()) TierList.pop_back();
    }
    int GetNextTierIndex() const { return static_cast<int>(TierList.size()); }
    /// A tiered task's are its current tier's.
    ProfileEventContainer GetEvents() const;
    bool IsLevelLocking(int level) const;
    /// What is reached and not yet paid: the reward, or the reached tiers' rewards not in `GrantedRewards`.
    std::optional<RewardObject> GetNotRewardedObject() const;
    bool IsRewardAvailable() const;
    void MarkAsNotRewarded();
};

/// A task of a pool, from which the server draws each player's tasks.
struct QuobProfileTask : QuobTask {
    int Weight = 1;  ///< Its chance in the draw, against the pool's sum.
    RECORD(QuobProfileTask, Weight);
};

template <class T>
struct QuobTasksData {
    bool AutomaticReward = false;  ///< A completion pays at once.
    vq::RewardDelivery RewardDelivery;
    RECORD(QuobTasksData, AutomaticReward, RewardDelivery);
};

template <class T>
struct QuobBaseTasksData : QuobTasksData<T> {
    std::vector<T> Tasks;
    RECORD(QuobBaseTasksData, Tasks);

    std::vector<T>& GetTasks() { return Tasks; }
    void Add(T task) { Tasks.push_back(std::move(task)); }
    std::vector<T>& NewInstance() { return Tasks = {}; }
};

/// The title's achievements, under "QuobAchievements".
using AchievementsData = QuobBaseTasksData<QuobTask>;

/// A pool of tasks from which each player holds a few, drawn anew each period.
struct ProfilePeriodTasksData : QuobTasksData<QuobProfileTask> {
    int DailyTasksCount = 0;  ///< How many a player holds.
    DatePeriod UpdatePeriod = DatePeriod::Day;
    std::vector<QuobProfileTask> Tasks;
    RECORD(ProfilePeriodTasksData, DailyTasksCount, UpdatePeriod, Tasks);
};

/// The title's list of pools: each pool's document is `ProfileTasksTablePrefix` followed by its id.
struct ProfileTasksData {
    std::string ProfileTasksTitlePrefix;
    std::string ProfileTasksTablePrefix;
    std::vector<std::string> TasksList;
    RECORD(ProfileTasksData, ProfileTasksTitlePrefix, ProfileTasksTablePrefix, TasksList);

    void AddNewID(std::string id) { TasksList.push_back(std::move(id)); }
    void RemoveID(const std::string& id) { std::erase(TasksList, id); }
    bool IsEmpty() const { return TasksList.empty(); }
};

/// The tasks that a player holds, by pool.
struct ActiveProfileTasksPoolContainer {
    TextMap<std::vector<std::string>> PoolStates;
    RECORD(ActiveProfileTasksPoolContainer, PoolStates);

    std::vector<std::string> GetSavedForPool(const std::string& pool) const;
    void AddState(const std::string& pool, std::vector<std::string> ids) { PoolStates[pool] = std::move(ids); }
};

struct FunctionGetAchievementsRequest : FunctionBaseRequest {
    TasksState State{};
    RECORD(FunctionGetAchievementsRequest, State);
};

struct FunctionModifyAchievementPointsRequest : FunctionBaseRequest {
    std::string AchievementID;
    int Points = 0;
    ModifyMethod Method{};
    RECORD(FunctionModifyAchievementPointsRequest, AchievementID, Points, Method);
};

/// `TimeZone` is how far the player's clock is ahead of UTC, in milliseconds; without one the server takes the last.
struct FunctionProfileTasksRequest : FunctionBaseRequest {
    std::string TaskID;
    std::string TasksPoolID;
    std::optional<int> TimeZone;
    RECORD(FunctionProfileTasksRequest, TaskID, TasksPoolID, TimeZone);
};

struct FunctionModifyProfileTasksPointsRequest : FunctionBaseRequest {
    std::string TasksPoolID;
    std::string TaskID;
    int Points = 0;
    ModifyMethod Method{};
    std::optional<int> TimeZone;
    RECORD(FunctionModifyProfileTasksPointsRequest, TasksPoolID, TaskID, Points, Method, TimeZone);
};

struct FunctionModifyProfileMultiplyTasksPointsRequest : FunctionBaseRequest {
    std::string TasksPoolID;
    TextMap<int> ModifyPair;  ///< Points by task id.
    ModifyMethod Method{};
    std::optional<int> TimeZone;
    RECORD(FunctionModifyProfileMultiplyTasksPointsRequest, TasksPoolID, ModifyPair, Method, TimeZone);
};

template <class T>
struct FunctionTasksResult {
    std::vector<T> Tasks;
    TextMap<BaseTaskState> TasksStates;
    int EntityLevel = 0;
    bool AutoReward = false;
    RECORD(FunctionTasksResult, Tasks, TasksStates, EntityLevel, AutoReward);
};

template <class T>
struct FunctionModifyTaskResult {
    T Task;
    bool CompleteTask = false;  ///< This call completed the task...
    bool CompleteTier = false;  ///< ...or a tier of it.
    std::optional<GrantRewardResult> RewardResult;
    RECORD(FunctionModifyTaskResult, Task, CompleteTask, CompleteTier, RewardResult);
};

template <class T>
struct FunctionModifyMultiplyTaskResult {
    TextMap<FunctionModifyTaskResult<T>> TasksResults;
    RECORD(FunctionModifyMultiplyTaskResult, TasksResults);
};

struct FunctionProfileTasksResult {
    std::vector<QuobProfileTask> Tasks;
    std::optional<Date> NextResetDate;  ///< None for a pool that is never drawn again.
    RECORD(FunctionProfileTasksResult, Tasks, NextResetDate);
};

struct FunctionTasksPoolResult {
    std::vector<QuobProfileTask> Tasks;
    RECORD(FunctionTasksPoolResult, Tasks);
};

}  // namespace vq

namespace vq::ServerFunctions {

inline constexpr ServerCall<FunctionGetAchievementsRequest, FunctionTasksResult<QuobTask>> GetProfileAchievementsMethod{
    "GetProfileAchievements"};
inline constexpr ServerCall<FunctionModifyAchievementPointsRequest, FunctionModifyTaskResult<QuobTask>>
    AddAchievementPointsMethod{"AddAchievementPoints"};
inline constexpr ServerCall<FunctionIDRequest, FunctionModifyTaskResult<QuobTask>> PickupAchievementRewardMethod{
    "PickupAchievementReward"};
inline constexpr ServerCall<FunctionIDRequest, FunctionModifyTaskResult<QuobTask>> ResetAchievementMethod{
    "ResetAchievement"};
inline constexpr ServerCall<FunctionBaseRequest, FunctionBadgeResult> GetAchievementsBadgeMethod{
    "GetAchievementsBadge"};

inline constexpr ServerCall<FunctionProfileTasksRequest, FunctionTasksPoolResult> GetProfileTasksPoolMethod{
    "GetProfileTasksPool"};
inline constexpr ServerCall<FunctionProfileTasksRequest, FunctionProfileTasksResult> GetTasksForProfileMethod{
    "GetTasksForProfile"};
inline constexpr ServerCall<FunctionModifyProfileTasksPointsRequest, FunctionModifyTaskResult<QuobProfileTask>>
    AddProfileTaskPointsMethod{"AddProfileTaskPoints"};
inline constexpr ServerCall<FunctionModifyProfileMultiplyTasksPointsRequest,
                            FunctionModifyMultiplyTaskResult<QuobProfileTask>>
    AddProfileMuliplyTaskPointsMethod{"AddProfileMuliplyTaskPoints"};
inline constexpr ServerCall<FunctionProfileTasksRequest, FunctionModifyTaskResult<QuobProfileTask>>
    PickupProfileTaskRewardMethod{"PickupProfileTaskReward"};
inline constexpr ServerCall<FunctionProfileTasksRequest, FunctionProfileTasksResult> ResetProfileTasksMethod{
    "ResetProfileTasks"};
inline constexpr ServerCall<FunctionProfileTasksRequest, FunctionBadgeResult> GetProfileTasksBadgeMethod{
    "GetProfileTasksBadge"};

}  // namespace vq::ServerFunctions
