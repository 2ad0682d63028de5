#pragma once

#include <memory>

#include "protocol/community/tasks.h"
#include "protocol/custom_data.h"
#include "protocol/economy/currency.h"
#include "protocol/economy/reward.h"
#include "protocol/level_rewards.h"
#include "protocol/results.h"
#include "protocol/server_call.h"

namespace vq {

/// What a ticket grants, or what a player holds in a pass.
struct BattlePassInstanceAccess {
    float ExpMultiply = 0;  ///< Factor on the experience that the player gains.
    bool PremiumAccess = false;
    bool ExtraLevelAccess = false;
    bool BankAccess = false;
    bool TasksAccess = false;
    bool DisableTimeLimit = false;  ///< The daily limit on rewards does not apply.
    RECORD(BattlePassInstanceAccess, ExpMultiply, PremiumAccess, ExtraLevelAccess, BankAccess, TasksAccess,
           DisableTimeLimit);

    /// Or's the flags of `other` into these.
    void Grant(const BattlePassInstanceAccess& other);
};

enum class QuobPurchaseType { NOT_CONSUMABLE, CONSUMABLE };

struct BattlePassTicket : BattlePassInstanceAccess {
    static constexpr std::string_view CatalogPrefix = "quobbp.";

    std::string ID;
    std::string BattlePassID;
    std::string DisplayName;
    std::string Description;
    bool OverrideExpMultiply = false;  ///< Its own `ExpMultiply` counts, not the product of all that are held.
    bool SkipLevel = false;            ///< Buying it adds `SkipLevelCount` levels of experience.
    int SkipLevelCount = 0;
    QuobPrice Price;
    QuobPurchaseType PurchaseType{};  ///< A consumable one may be bought again, and is never held.
    RECORD(BattlePassTicket, ID, BattlePassID, DisplayName, Description, OverrideExpMultiply, SkipLevel, SkipLevelCount,
           Price, PurchaseType);

    /// Its item in the catalogue "QuobBattlePass": "quobbp.<pass>.<ticket>".
    std::string GetCatalogID() const;
};

struct BattlePassLevel {
    std::optional<RewardObject> DefaultReward;
    std::optional<RewardObject> PremiumReward;
    std::optional<RewardObject> BankReward;
    bool IsExtraLevel = false;
    RECORD(BattlePassLevel, DefaultReward, PremiumReward, BankReward, IsExtraLevel);
};

/// A level's bank reward, as the player sees it.
struct BattlePassBankLevel {
    int TargetIndex = 0;  ///< The level that carries it.
    RewardObject Reward;
    bool Available = false;  ///< The player has bank access.
    bool Reached = false;
    RECORD(BattlePassBankLevel, TargetIndex, Reward, Available, Reached);
};

/// One pass as the title defines it, with its current run once the server has given it one.
struct BattlePassInstance : ICompressedCustomData {
    static constexpr std::string_view BattlePassPrefix = "battle_pass_";
    static constexpr std::string_view FreeTicketID = "free";

    std::string ID;
    std::string InstanceID;  ///< Of the current run.
    bool IsActive = false;   ///< In the title: that it runs. In an answer: that a run is going on now.
    std::string DisplayName;
    std::string Description;
    bool ExtraLevelsEnabled = false;
    bool TasksEnabled = false;
    std::string TasksPoolID;
    bool BankEnabled = false;
    RewardDelivery BankRewardDelivery;       ///< How the bank rewards come once a run ends.
    bool AutomaticRewardOnEnd = false;       ///< Whether what is left to collect is handed out once a run ends...
    RewardDelivery AutomaticRewardDelivery;  ///< ...and how.
    bool TimeLimitedRewardEnabled = false;
    int AvailableRewardsPerDay = 0;  ///< Levels whose rewards open each day under the limit.
    float GainExpMultiplier = 1;
    int ExpStep = 100;        ///< Experience per level.
    int DurationInHours = 0;  ///< Of one run; runs follow each other from `StartDate`.
    std::optional<Date> StartDate;
    std::optional<Date> EndDate;
    std::optional<std::vector<BattlePassLevel>> LevelTree;
    std::optional<std::vector<BattlePassLevel>> ExtraLevelTree;
    std::optional<BattlePassTicket> FreeTicket;
    std::optional<std::vector<BattlePassTicket>> PaidTickets;
    RECORD(BattlePassInstance, ID, InstanceID, IsActive, DisplayName, Description, ExtraLevelsEnabled, TasksEnabled,
           TasksPoolID, BankEnabled, BankRewardDelivery, AutomaticRewardOnEnd, AutomaticRewardDelivery,
           TimeLimitedRewardEnabled, AvailableRewardsPerDay, GainExpMultiplier, ExpStep, DurationInHours, StartDate,
           EndDate, LevelTree, ExtraLevelTree, FreeTicket, PaidTickets);

    /// The levels, then the extra levels when they are enabled.
    std::vector<BattlePassLevel> GetLevelTree() const;
    std::vector<BattlePassBankLevel> GetBankLevels(int profilePassLevel, bool available) const;
    int GetMaxLevelCount() const;
    int GetMaxExpValue() const { return GetMaxLevelCount() * ExpStep; }
    /// The pass's name in the live events.
    std::string GetEventID() const { return std::string(BattlePassPrefix) + ID; }
    BattlePassTicket& GetFreeTicket();
    std::vector<BattlePassTicket>& GetPaidTickets();
    const BattlePassTicket* FindPaidTicket(std::string_view ticketID) const;
    void AddTicket(BattlePassTicket ticket) { GetPaidTickets().push_back(std::move(ticket)); }
    void RemoveTicket(std::string_view ticketID);
};

/// The title's passes, under "QuobBattlePass".
struct BattlePassData {
    std::vector<BattlePassInstance> Instances;
    RECORD(BattlePassData, Instances);

    const BattlePassInstance* Find(std::string_view id) const {
        const auto found = std::ranges::find(Instances, id, &BattlePassInstance::ID);
        return found == Instances.end() ? nullptr : &*found;
    }
};

/// A player's state in one run of a pass, as the server keeps it.
struct BattlePassUserData : BattlePassInstanceAccess {
    std::string BattlePassID;
    std::string InstanceID;
    int CurrentExp = 0;
    std::vector<int> CollectedSimpleReward;     ///< Levels whose default reward was taken.
    std::vector<int> CollectedPremiumReward;    ///< Levels whose premium reward was taken.
    std::vector<std::string> PurchasedTickets;  ///< Catalogue ids of the tickets held.
    std::optional<Date> LimitStartDate;         ///< The player's midnight when the daily limit began counting.
    RECORD(BattlePassUserData, BattlePassID, InstanceID, CurrentExp, CollectedSimpleReward, CollectedPremiumReward,
           PurchasedTickets, LimitStartDate);

    void AddExp(int value) { CurrentExp += value; }
    void AddPurchasedTicket(const std::string& id);
};

/// The player's state in a pass, as the game sees it. The flags are the access that the player holds.
struct BattlePassUserInfo : BattlePassInstanceAccess {
    std::string ProfileID;
    std::string BattlePassID;
    std::string InstanceID;
    std::string BattlePassName;
    bool IsActive = false;
    int PlayerLevel = 0;  ///< Index of the current level.
    int PlayerExp = 0;    ///< In the whole pass.
    int ExpOfCurrentLevel = 0;
    int ExpStep = 100;
    int RewardBadgeCount = 0;  ///< Rewards that can be collected now.
    std::vector<int> CollectedSimpleReward;
    std::vector<int> CollectedPremiumReward;
    std::vector<std::string> PurchasedTickets;
    std::optional<Date> EndDate;
    std::optional<Date> LimitStartDate;
    std::string CustomDataClassName;
    std::string CustomRawData;
    RECORD(BattlePassUserInfo, ProfileID, BattlePassID, InstanceID, BattlePassName, IsActive, PlayerLevel, PlayerExp,
           ExpOfCurrentLevel, ExpStep, RewardBadgeCount, CollectedSimpleReward, CollectedPremiumReward,
           PurchasedTickets, EndDate, LimitStartDate, CustomDataClassName, CustomRawData);
};

enum class BattlePassRewardType { DEFAULT, PREMIUM };

/// One level of a pass for one player: what its slot shows and whether its rewards may be taken.
struct BattlePassLevelInfo {
    std::string BattlePassID;
    BattlePassLevel LevelDetail;
    int LevelIndex = 0;
    int ProfilePassLevel = 0;
    int ExpOfCurrentLevel = 0;
    int ExpStep = 100;
    bool IsPassActive = false;
    bool PremiumAccess = false;
    bool ExtraLevelAccess = false;
    bool IsExtraLevel = false;
    bool IsPremiumRewardCollected = false;
    bool IsDefaultRewardCollected = false;
    bool IsLast = false;
    int MaxIndex = 0;
    /// Shared by every level of a tree, which copies cheaply however long it is.
    std::shared_ptr<const BattlePassInstance> PassInstance;
    std::shared_ptr<const BattlePassUserInfo> State;

    BattlePassLevelInfo() = default;
    BattlePassLevelInfo(std::shared_ptr<const BattlePassInstance> instance,
                        std::shared_ptr<const BattlePassUserInfo> state, BattlePassLevel level, int index,
                        int maxIndex);
    BattlePassLevelInfo(const BattlePassInstance& instance, const BattlePassUserInfo& state, BattlePassLevel level,
                        int index, int maxIndex)
        : BattlePassLevelInfo(std::make_shared<const BattlePassInstance>(instance),
                              std::make_shared<const BattlePassUserInfo>(state), std::move(level), index, maxIndex) {}

    bool IsCurrent() const { return LevelIndex == ProfilePassLevel; }
    bool IsPassed() const { return LevelIndex < ProfilePassLevel; }
    bool IsRewardCollected(BattlePassRewardType type) const;
    void CollectReward(BattlePassRewardType type);
    bool IsExtraLevelLocked() const { return IsExtraLevel && !ExtraLevelAccess; }
    const std::optional<RewardObject>& GetReward(BattlePassRewardType type) const;
    bool IsRewardLocked(BattlePassRewardType type, Date now) const;
    bool IsRewardLockedByTimer(Date requestDate) const;
    bool IsRewardAvailableToCollect(BattlePassRewardType type, Date now) const;
    /// Whether the slot draws the reward at full strength.
    bool RewardIsActive(BattlePassRewardType type, Date now) const;
    /// The day after the level's own: `LimitStartDate` + ⌊(index + 1) ÷ N⌋ days; none without a limit.
    std::optional<Date> GetLimitDate() const;
    /// When the level's rewards open under the daily limit: `LimitStartDate` + ⌊index ÷ N⌋ days; none without one.
    std::optional<Date> GetUnlockDate() const;
    void RebuildLevel(BattlePassLevel level, int index);
    void ForceEnablePass() { IsPassActive = true; }

private:
    bool LimitApplies() const;
};

/// `TimeZone` is how far the player's clock is ahead of UTC, in milliseconds.
struct FunctionBattlePassRequest : FunctionBaseRequest {
    std::string BattlePassID;  ///< Empty for every pass.
    int TimeZone = 0;
    RECORD(FunctionBattlePassRequest, BattlePassID, TimeZone);
};

struct FunctionAddPassExpRequest : FunctionBattlePassRequest {
    int ExpToAdd = 0;
    RECORD(FunctionAddPassExpRequest, ExpToAdd);
};

struct FunctionGetPassRewardRequest : FunctionBattlePassRequest {
    int LevelIndex = 0;
    bool IsPremium = false;
    RECORD(FunctionGetPassRewardRequest, LevelIndex, IsPremium);
};

struct FunctionTicketRequest : FunctionBaseRequest {
    std::string BattlePassID;
    std::string TicketID;
    int TimeZone = 0;
    RECORD(FunctionTicketRequest, BattlePassID, TicketID, TimeZone);
};

struct FunctionBattlePassTasksRequest : FunctionBaseRequest {
    std::string BattlePassID;
    std::string TaskID;
    int TimeZone = 0;
    RECORD(FunctionBattlePassTasksRequest, BattlePassID, TaskID, TimeZone);
};

struct FunctionBattlePassAddTaskPointsRequest : FunctionBattlePassTasksRequest {
    int Points = 0;
    RECORD(FunctionBattlePassAddTaskPointsRequest, Points);
};

struct FunctionBattlePassStatesResult {
    std::vector<BattlePassUserInfo> ProfileStates;
    RECORD(FunctionBattlePassStatesResult, ProfileStates);
};

struct FunctionBattlePassFullInfoResult {
    std::optional<BattlePassUserInfo> ProfileState;
    std::optional<BattlePassInstance> Instance;
    RECORD(FunctionBattlePassFullInfoResult, ProfileState, Instance);
};

struct FunctionAddPassAddExpResult {
    OrderedMap<std::string, int> ExpTable;  ///< Each pass's new experience, in the title's order.
    RECORD(FunctionAddPassAddExpResult, ExpTable);
};

struct FunctionBattlePassGrantRewardResult {
    std::string InstanceID;  ///< The pass's id, which the game reads as such.
    std::optional<GrantRewardResult> RewardResult;
    bool IsPremium = false;
    RECORD(FunctionBattlePassGrantRewardResult, InstanceID, RewardResult, IsPremium);
};

struct FunctionGrantTicketResult {
    std::string BattlePassID;
    std::string BattlePassInstanceID;
    std::string TicketID;
    std::string TicketCatalogID;
    BattlePassTicket Ticket;
    RECORD(FunctionGrantTicketResult, BattlePassID, BattlePassInstanceID, TicketID, TicketCatalogID, Ticket);
};
using FunctionPostPurchaseTicketResult = FunctionGrantTicketResult;

}  // namespace vq

namespace vq::ServerFunctions {

inline constexpr ServerCall<FunctionBattlePassRequest, FunctionBattlePassStatesResult> GetProfileBattlePassStatesMethod{
    "GetPlayerBattlePassStates"};
inline constexpr ServerCall<FunctionBattlePassRequest, FunctionBattlePassFullInfoResult>
    GetBattlePassFullInformationMethod{"GetBattlePassFullInformation"};
inline constexpr ServerCall<FunctionAddPassExpRequest, FunctionAddPassAddExpResult> AddBattlePassExpirienceMethod{
    "AddBattlePassExpirience"};
inline constexpr ServerCall<FunctionGetPassRewardRequest, FunctionBattlePassGrantRewardResult>
    GetRewardFromBattlePassInstanceMethod{"GetRewardFromBattlePassInstance"};
inline constexpr ServerCall<FunctionBattlePassRequest, FunctionEmptyResult> GrantPremiumAccessToBattlePassMethod{
    "GrantPremiumAccessToBattlePass"};
inline constexpr ServerCall<FunctionBattlePassRequest, FunctionEmptyResult> ResetPlayerStateForBattlePassMethod{
    "ResetPlayerStateForBattlePass"};
inline constexpr ServerCall<FunctionTicketRequest, BattlePassInstance> PreTicketPurchaseProccessMethod{
    "PreTicketPurchaseProccess"};
inline constexpr ServerCall<FunctionTicketRequest, FunctionPostPurchaseTicketResult> PostTicketPurchaseProccessMethod{
    "PostTicketPurchaseProccess"};
inline constexpr ServerCall<FunctionTicketRequest, FunctionGrantTicketResult> GrantTicketMethod{"GrantTicket"};
inline constexpr ServerCall<FunctionBattlePassTasksRequest, FunctionProfileTasksResult> GetBattlePassTasksMethod{
    "GetBattlePassTasks"};
inline constexpr ServerCall<FunctionBattlePassAddTaskPointsRequest, FunctionModifyTaskResult<QuobProfileTask>>
    AddBattlePassTaskPointsMethod{"AddBattlePassTasksPoints"};
inline constexpr ServerCall<FunctionBattlePassTasksRequest, FunctionModifyTaskResult<QuobProfileTask>>
    PickupBattlePassTaskRewardMethod{"PickupBattlePassTaskReward"};

}  // namespace vq::ServerFunctions
