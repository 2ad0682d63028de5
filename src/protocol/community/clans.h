#pragma once

#include "protocol/accounts/levels.h"
#include "protocol/accounts/profile_entity.h"
#include "protocol/community/clan_entity.h"
#include "protocol/community/tasks.h"
#include "protocol/economy/currency.h"
#include "protocol/economy/inventory.h"
#include "protocol/server_call.h"

namespace vq {

/// What a role may do in its clan. `OPEN_RAID`, `JOIN_TOURNAMENT` and `UPDATE_STATISTICS` guard nothing that a client
/// does: a clan's statistics are written by the title's actions and by operators.
enum class ClanRolePermission {
    KICK_MEMBER,
    SEND_INVITE,
    ACCEPT_JOIN_REQUEST,
    CLAIM_CLAN_INVENTORY_ITEM,
    PUT_TO_CLAN_INVENTORY,
    CHANGE_ROLE,
    OPEN_RAID,
    JOIN_TOURNAMENT,
    CHANGE_META_DATA,
    DISBAND_CLAN,
    UPDATE_STATISTICS,
    ADD_TASKS_POINTS,
};

/// Whether a task pays as it completes, or once the whole set is complete.
enum class TaskRewardBehavior { FOR_EACH_TASK, WHEN_COMPLETE_ALL };

/// Which optional parts of a `ClanEntity` a read loads.
struct QuobClanConstraints {
    bool LoadAvatar = false;
    bool LoadLevel = false;
    bool LoadStatistics = false;
    bool LoadClanData = false;
    bool LoadMembersCount = false;
    bool LoadVisibility = false;
    bool LoadDescription = false;
    RECORD(QuobClanConstraints, LoadAvatar, LoadLevel, LoadStatistics, LoadClanData, LoadMembersCount, LoadVisibility,
           LoadDescription);

    /// Members count, visibility and avatar.
    static QuobClanConstraints Default() {
        return {.LoadAvatar = true, .LoadMembersCount = true, .LoadVisibility = true};
    }
    static QuobClanConstraints Full() { return {true, true, true, true, true, true, true}; }
};

struct ClanRoleInfo {
    std::string RoleID;
    std::string DisplayName;
    std::optional<std::vector<ClanRolePermission>> RolePermissions;  ///< None means none.
    RECORD(ClanRoleInfo, RoleID, DisplayName, RolePermissions);
};

/// Everything about one clan.
struct ClanFullInfo {
    std::string ClanID;
    std::string ClanGroupID;  ///< The group that holds the clan: its id again.
    std::string DisplayName;
    std::string Description;
    int MembersCount = 0;
    vq::LevelInfo LevelInfo;
    ClanAvatarInfo AvatarInfo;
    ClanVisibility Visibility{};
    std::vector<ClanRoleInfo> RolesList;  ///< In rank order, the highest first.
    TextMap<std::string> CustomData;
    RECORD(ClanFullInfo, ClanID, ClanGroupID, DisplayName, Description, MembersCount, LevelInfo, AvatarInfo, Visibility,
           RolesList, CustomData);
};

/// An invitation that a player holds.
struct ClanInvitationInfo {
    std::string ClanID;
    Date Expires;
    vq::ClanEntity ClanEntity;
    RECORD(ClanInvitationInfo, ClanID, Expires, ClanEntity);
};

/// A join request that a clan holds.
struct ClanRequestInfo {
    std::string ProfileID;
    Date Expires;
    vq::ProfileEntity ProfileEntity;
    RECORD(ClanRequestInfo, ProfileID, Expires, ProfileEntity);
};

struct ClanMember {
    std::string ProfileID;
    std::string RoleID;
    std::string RoleName;  ///< The role's display name.
    vq::ProfileEntity ProfileEntity;
    RECORD(ClanMember, ProfileID, RoleID, RoleName, ProfileEntity);
};

/// The clans' level table as the server keeps it. The clan's experience is its statistic "ClanExp".
struct ClanLevelTable : LevelTable {
    ClanEventContainer RegistrationEvents;        ///< Run for each new clan.
    vq::RewardDelivery RewardDelivery;            ///< How each member gets a level's reward.
    std::vector<ClanEventContainer> LevelEvents;  ///< Row for row beside `Table`.
    RECORD(ClanLevelTable, RegistrationEvents, RewardDelivery, LevelEvents);

    void AddLevelDetail(LevelDetail level);
    /// Removes the row and, where there is one, its events. Does nothing for an index outside the table.
    void RemoveLevelDetailAt(int index);
};

/// The clans' rules, kept in the title data under "QuobClanData" and read by the server alone.
struct ClanMetaData {
    static constexpr int MaxClanMemberCount = 100;
    static constexpr int DefaultClanMemberCount = 20;
    static constexpr std::string_view AdminRoleID = "admins";
    static constexpr std::string_view MemberRoleID = "members";
    static constexpr std::string_view DefaultAdminDisplayName = "Owner";
    static constexpr std::string_view DefaultMemberDisplayName = "Member";
    /// {0} is the player, {1} the new role.
    static constexpr std::string_view JoinMessageTemplate = "Player {0} has joined the clan";
    static constexpr std::string_view LeftMessageTemplate = "Player {0} has left the clan";
    static constexpr std::string_view RoleMessageTemplate = "The player role of {0} has been changed to {1}";

    int ClanMemberCount = 0;  ///< 0 or less for the default.
    bool SendJoinMessage = false;
    bool SendLeaveMessage = false;
    bool SendChangeRoleMessage = false;
    bool DisplayNameProfanityCheck = false;
    std::optional<ClanLevelTable> LevelTable;
    std::optional<std::vector<ClanRoleInfo>> RoleList;  ///< In rank order, the highest first.
    RECORD(ClanMetaData, ClanMemberCount, SendJoinMessage, SendLeaveMessage, SendChangeRoleMessage,
           DisplayNameProfanityCheck, LevelTable, RoleList);

    /// The default for 0 or less, and no more than the most.
    int GetClanMemberCount() const;
    ClanLevelTable& GetLevelTable();
    /// Takes on the default list when there is no role.
    std::vector<ClanRoleInfo>& GetRoleList();
    static std::vector<ClanRoleInfo> GetDefaultRoleList();
    std::vector<ClanRoleInfo> GetCustomRoleList();
    /// Just below the admin role.
    void AddNewRole(const std::string& roleID);
    /// Not a default role.
    void RemoveRole(const std::string& roleID);
    static bool IsDefaultRole(std::string_view roleID) { return roleID == AdminRoleID || roleID == MemberRoleID; }
    static bool IsAdminRole(std::string_view roleID) { return roleID == AdminRoleID; }
    /// Neither moves a role to the first or the last place.
    void MoveRoleUp(const std::string& roleID);
    void MoveRoleDown(const std::string& roleID);
    /// The admin role holds every permission.
    bool HasPermissionForAction(std::string_view roleID, ClanRolePermission permission) const;
    void AddPermissionForAction(std::string_view roleID, ClanRolePermission permission);
    void RemovePermissionForAction(std::string_view roleID, ClanRolePermission permission);

private:
    ClanRoleInfo* FindRole(std::string_view roleID);
};

/// A task that a clan's members advance together.
struct QuobClanTask : QuobTask {
    int Weight = 1;                 ///< Its chance in the draw, against the pool's sum.
    RewardObject ProfileReward;     ///< What each member who added to it gets.
    ClanEventContainer ClanEvents;  ///< Run for the clan when it completes.
    RECORD(QuobClanTask, Weight, ProfileReward, ClanEvents);

    /// A tiered task's are its current tier's.
    ClanEventContainer GetClanEvents() const;
    /// What a contributor is owed: `ProfileReward`, or the reached tiers' `AdditionalReward`s not yet paid.
    std::optional<RewardObject> GetNotRewardedObjectForProfile() const;
};

/// The clans' tasks, under "QuobClanTask".
struct ClanTaskData : QuobTasksData<QuobClanTask> {
    static constexpr std::string_view ClanTasksTitlePrefix = "CTP_";
    static constexpr std::string_view ClanTasksTablePrefix = "CTP";

    int DailyTasksCount = 0;  ///< How many a clan holds at a time.
    DatePeriod UpdatePeriod = DatePeriod::Day;
    TaskRewardBehavior RewardBehavior{};
    std::vector<QuobClanTask> Tasks;
    RECORD(ClanTaskData, DailyTasksCount, UpdatePeriod, RewardBehavior, Tasks);

    std::vector<QuobClanTask>& GetTasks() { return Tasks; }
    void Add(QuobClanTask task) { Tasks.push_back(std::move(task)); }
    void Remove(std::string_view id) {
        std::erase_if(Tasks, [&](const QuobClanTask& task) { return task.ID == id; });
    }
    std::vector<QuobClanTask>& NewInstance() { return Tasks = {}; }
};

/// The server-owned data key that holds a profile's clan.
inline constexpr std::string_view ClanIDDataKey = "QuobClanID";
/// The clan's statistic that holds its experience.
inline constexpr std::string_view ClanExperienceStatistic = "ClanExp";

struct FunctionCreateClanRequest : FunctionBaseRequest {
    std::string EntityID;  ///< Not read.
    std::string DisplayName;
    std::string Description;
    ClanVisibility Visibility{};
    TextMap<std::string> CustomData;
    ClanAvatarInfo AvatarInfo;
    RECORD(FunctionCreateClanRequest, EntityID, DisplayName, Description, Visibility, CustomData, AvatarInfo);

    bool IsValid() const { return !DisplayName.empty() && !ProfileID.empty() && !EntityID.empty(); }
};

struct GetClanEntityRequest : FunctionBaseRequest {
    std::string ClanID;
    QuobClanConstraints Constraints;
    RECORD(GetClanEntityRequest, ClanID, Constraints);
};

struct FunctionGetInvationsRequest : FunctionBaseRequest {
    QuobClanConstraints Constraints;
    RECORD(FunctionGetInvationsRequest, Constraints);
};

struct FunctionClanRequest : FunctionBaseRequest {
    std::string ClanID;
    RECORD(FunctionClanRequest, ClanID);
};

struct FunctionGetClanProfilesRequest : FunctionBaseRequest {
    std::string ClanID;
    QuobProfileConstraints Constraints;
    RECORD(FunctionGetClanProfilesRequest, ClanID, Constraints);
};

/// To accept or to decline a join request.
struct FunctionAcceptJoinRequest : FunctionBaseRequest {
    std::string ProfileIDToJoin;
    std::string ClanID;
    RECORD(FunctionAcceptJoinRequest, ProfileIDToJoin, ClanID);
};

/// Each update reads only its own field.
struct FunctionUpdateClanMetaDataRequest : FunctionBaseRequest {
    std::string ClanID;
    std::string DisplayName;
    std::string Description;
    ClanVisibility Visibility{};
    ClanAvatarInfo AvatarInfo;
    RECORD(FunctionUpdateClanMetaDataRequest, ClanID, DisplayName, Description, Visibility, AvatarInfo);
};

struct FunctionUpdateCustomDataRequest : FunctionBaseRequest {
    std::string ClanID;
    TextMap<std::string> UpdateRequest;
    RECORD(FunctionUpdateCustomDataRequest, ClanID, UpdateRequest);
};

struct FunctionKickClanMemberRequest : FunctionBaseRequest {
    std::string ProfileIDToKick;
    std::string ClanID;
    RECORD(FunctionKickClanMemberRequest, ProfileIDToKick, ClanID);
};

struct FunctionChangeRoleRequest : FunctionBaseRequest {
    std::string ClanID;
    std::string ProfileIDToChange;
    std::string NewRoleID;
    RECORD(FunctionChangeRoleRequest, ClanID, ProfileIDToChange, NewRoleID);
};

struct FunctionAddClanExpRequest : FunctionBaseRequest {
    std::string ClanID;
    int ExpToAdd = 0;
    RECORD(FunctionAddClanExpRequest, ClanID, ExpToAdd);
};

struct GrantItemsToClanRequest : FunctionBaseRequest {
    std::string ClanID;
    std::vector<std::string> ItemsIDs;
    bool ContainPack = false;
    RECORD(GrantItemsToClanRequest, ClanID, ItemsIDs, ContainPack);
};

struct FunctionChangeClanCurrencyRequest : FunctionBaseRequest {
    std::string ClanID;
    std::string Code;
    int Amount = 0;
    RECORD(FunctionChangeClanCurrencyRequest, ClanID, Code, Amount);
};

/// The ticket says who moves the item: the game sends no login of its own.
struct FunctionClanTransferItemRequest : FunctionBaseRequest {
    std::string ClanID;
    std::string ItemInstanceID;
    std::string ProfileAuthContext;  ///< Not read, kept or logged.
    RECORD(FunctionClanTransferItemRequest, ClanID, ItemInstanceID, ProfileAuthContext);
};

struct FunctionClanTasksRequest : FunctionBaseRequest {
    std::string ClanID;
    std::string TaskID;
    std::string TasksPoolID;
    RECORD(FunctionClanTasksRequest, ClanID, TaskID, TasksPoolID);
};

struct FunctionModifyClanTasksPointsRequest : FunctionBaseRequest {
    std::string ClanID;
    std::string TasksPoolID;
    std::string TaskID;
    int Points = 0;
    ModifyMethod Method{};
    RECORD(FunctionModifyClanTasksPointsRequest, ClanID, TasksPoolID, TaskID, Points, Method);
};

struct FunctionCreateClanResult {
    std::string ClanID;
    std::string GroupID;
    vq::ClanEntity ClanEntity;
    RECORD(FunctionCreateClanResult, ClanID, GroupID, ClanEntity);
};

struct FunctionGetClanEntityResult {
    vq::ClanEntity ClanEntity;
    RECORD(FunctionGetClanEntityResult, ClanEntity);
};

struct FunctionGetClanFullInfoResult {
    ClanFullInfo Info;
    RECORD(FunctionGetClanFullInfoResult, Info);
};

struct FunctionInviteToClanResult {
    std::string ProfileID;  ///< The invited player.
    std::string RoleId;     ///< What they join as.
    Date Expires;
    RECORD(FunctionInviteToClanResult, ProfileID, RoleId, Expires);
};

struct FunctionGetInvationsResult {
    std::vector<ClanInvitationInfo> Invitations;
    RECORD(FunctionGetInvationsResult, Invitations);
};

struct FunctionAcceptInvationResult {
    std::string ClanID;
    vq::ClanEntity ClanEntity;
    RECORD(FunctionAcceptInvationResult, ClanID, ClanEntity);
};

struct FunctionGetJoinRequestListResult {
    std::vector<ClanRequestInfo> RequestList;
    RECORD(FunctionGetJoinRequestListResult, RequestList);
};

struct FunctionAcceptJoinRequestResult {
    vq::ProfileEntity ProfileEntity;
    RECORD(FunctionAcceptJoinRequestResult, ProfileEntity);
};

struct FunctionCustomDataResult {
    std::string ClanID;
    TextMap<std::string> CustomData;
    RECORD(FunctionCustomDataResult, ClanID, CustomData);
};

/// The misspelling is the wire's.
struct FunctionGetClanBadgeResult {
    int InvationsCount = 0;  ///< Live invitations that the player holds.
    int RequestsCount = 0;   ///< Live join requests waiting in the player's clan.
    RECORD(FunctionGetClanBadgeResult, InvationsCount, RequestsCount);
};

struct FunctionGetClanMembersResult {
    std::string ClanID;
    std::vector<ClanRoleInfo> AvailableRoles;
    std::vector<ClanMember> Members;  ///< By rank, then by when they joined.
    RECORD(FunctionGetClanMembersResult, ClanID, AvailableRoles, Members);
};

struct FunctionChangeClanRoleResult {
    std::string ProfileID;
    ClanRoleInfo NewRole;
    RECORD(FunctionChangeClanRoleResult, ProfileID, NewRole);
};

struct FunctionClanTransferItemResult {
    std::string ProfileID;
    std::string ClanID;
    std::string ItemInstanceID;
    std::string TransferID;  ///< New for each move.
    RECORD(FunctionClanTransferItemResult, ProfileID, ClanID, ItemInstanceID, TransferID);
};

struct FunctionClanTasksResult {
    std::vector<QuobClanTask> Tasks;
    std::optional<Date> NextResetDate;  ///< When the period ends and a new set is drawn.
    RECORD(FunctionClanTasksResult, Tasks, NextResetDate);
};

}  // namespace vq

namespace vq::ServerFunctions {

inline constexpr ServerCall<FunctionCreateClanRequest, FunctionCreateClanResult> CreateClanMethod{"CreateClan"};
inline constexpr ServerCall<FunctionIDRequest, FunctionGetClanEntityResult> FindClanMethod{"FindClan"};
inline constexpr ServerCall<GetClanEntityRequest, FunctionGetClanEntityResult> GetClanEntityMethod{"GetClanEntity"};
inline constexpr ServerCall<GetClanEntityRequest, FunctionGetClanEntityResult> GetClanOfProfileMethod{
    "GetClanOfProfile"};
inline constexpr ServerCall<FunctionIDRequest, FunctionInviteToClanResult> InviteToClanMethod{"InviteToClan"};
inline constexpr ServerCall<FunctionGetInvationsRequest, FunctionGetInvationsResult> GetProfileInvationsMethod{
    "GetProfileInvations"};
inline constexpr ServerCall<FunctionClanRequest, FunctionAcceptInvationResult> AcceptClanInvationMethod{
    "AcceptClanInvation"};
inline constexpr ServerCall<FunctionClanRequest, FunctionEmptyResult> DeclineClanInvationMethod{"DeclineClanInvation"};
inline constexpr ServerCall<FunctionClanRequest, FunctionAcceptInvationResult> JoinToClanMethod{"JoinToClan"};
inline constexpr ServerCall<FunctionClanRequest, FunctionEmptyResult> SendClanJoinRequestMethod{"SendClanJoinRequest"};
inline constexpr ServerCall<FunctionAcceptJoinRequest, FunctionAcceptJoinRequestResult> AcceptClanJoinRequestMethod{
    "AcceptClanJoinRequest"};
inline constexpr ServerCall<FunctionAcceptJoinRequest, FunctionEmptyResult> DeclineClanJoinRequestMethod{
    "DeclineClanJoinRequest"};
inline constexpr ServerCall<FunctionGetClanProfilesRequest, FunctionGetJoinRequestListResult>
    GetClanJoinRequestListMethod{"GetClanJoinRequestList"};
inline constexpr ServerCall<FunctionClanRequest, FunctionEmptyResult> LeaveClanMethod{"LeaveClan"};
inline constexpr ServerCall<FunctionClanRequest, FunctionGetClanFullInfoResult> GetClanFullInformationMethod{
    "GetClanFullInformation"};
inline constexpr ServerCall<FunctionUpdateClanMetaDataRequest, FunctionEmptyResult> UpdateClanDisplayNameMethod{
    "UpdateClanDisplayName"};
inline constexpr ServerCall<FunctionUpdateClanMetaDataRequest, FunctionEmptyResult> UpdateClanDescriptionMethod{
    "UpdateClanDescription"};
inline constexpr ServerCall<FunctionUpdateClanMetaDataRequest, FunctionEmptyResult> UpdateClanVisibilityMethod{
    "UpdateClanVisibility"};
inline constexpr ServerCall<FunctionUpdateClanMetaDataRequest, FunctionEmptyResult> UpdateClanAvatarMethod{
    "UpdateClanAvatar"};
inline constexpr ServerCall<FunctionUpdateCustomDataRequest, FunctionEmptyResult> UpdateClanCustomDataMethod{
    "UpdateClanCustomData"};
inline constexpr ServerCall<FunctionClanRequest, FunctionCustomDataResult> GetClanCustomDataMethod{"GetClanCustomData"};
inline constexpr ServerCall<FunctionBaseRequest, FunctionGetClanBadgeResult> GetClanBadgeMethod{"GetClanBadge"};
inline constexpr ServerCall<FunctionGetClanProfilesRequest, FunctionGetClanMembersResult> GetClanMembersMethod{
    "GetClanMembers"};
inline constexpr ServerCall<FunctionKickClanMemberRequest, FunctionEmptyResult> KickClanMemberMethod{"KickClanMember"};
inline constexpr ServerCall<FunctionChangeRoleRequest, FunctionChangeClanRoleResult> ChangeClanMemberRoleMethod{
    "ChangeClanMemberRole"};
inline constexpr ServerCall<FunctionClanRequest, FunctionEmptyResult> DisbandClanMethod{"DisbandClan"};
inline constexpr ServerCall<FunctionIDRequest, FunctionGetInventoryResult> GetClanInventoryMethod{"GetClanInventory"};
inline constexpr ServerCall<GrantItemsToClanRequest, FunctionGrantItemsResult> GrantItemsToClanMethod{
    "GrantItemsToClan"};
inline constexpr ServerCall<FunctionIDRequest, FunctionCurrenciesResult> GetClanCurrencyMethod{
    "GetClanVirtualCurrency"};
inline constexpr ServerCall<FunctionChangeClanCurrencyRequest, FunctionChangeCurrencyResult> AddClanCurrencyMethod{
    "AddClanVirtualCurrency"};
inline constexpr ServerCall<FunctionChangeClanCurrencyRequest, FunctionChangeCurrencyResult> SubtractClanCurrencyMethod{
    "SubtractClanVirtualCurrency"};
inline constexpr ServerCall<FunctionClanTransferItemRequest, FunctionClanTransferItemResult>
    TransferItemFromProfileToClanMethod{"TransferItemFromProfileToClan"};
inline constexpr ServerCall<FunctionClanTransferItemRequest, FunctionClanTransferItemResult>
    TransferItemFromClanToProfileMethod{"TransferItemFromClanToProfile"};
inline constexpr ServerCall<FunctionAddClanExpRequest, FunctionAddExpirienceResult> AddExperienceToClanMethod{
    "AddExperienceToClan"};
inline constexpr ServerCall<FunctionClanRequest, LevelInfo> GetClanExperienceMethod{"GetClanExperience"};
inline constexpr ServerCall<FunctionClanTasksRequest, FunctionClanTasksResult> GetTasksForClanMethod{"GetTasksForClan"};
inline constexpr ServerCall<FunctionModifyClanTasksPointsRequest, FunctionModifyTaskResult<QuobClanTask>>
    AddClanTaskPointsMethod{"AddClanTaskPoints"};
inline constexpr ServerCall<FunctionClanTasksRequest, FunctionClanTasksResult> ResetClanTasksMethod{"ResetClanTasks"};

}  // namespace vq::ServerFunctions
