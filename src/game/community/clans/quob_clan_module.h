/*
 * Declares the records in which clan answers arrive and the module that hands them out. Requests
 * return void, so an outcome reaches the caller only through the Done callback it passed. The
 * result records add their payload to QuobBaseResult; a caller looks at the success state there
 * first, because after a failure the payload may hold nothing but defaults. Three private fields
 * describe the player's own clan and back the Current accessors. Some requests name a clan by id,
 * while others, such as LeaveClan, leave the caller no way to name one.
 */
#pragma once

#include "game/accounts/profile/profile_models.h"
#include "game/backend/core/quob_module.h"
#include "game/economy/currency/quob_currency_module.h"
#include "game/economy/inventory/inventory_results.h"
#include "game/economy/items/item_results.h"
#include "protocol/community/clans.h"

namespace vq {

class FabClan;
class QuobProfileModule;

struct QuobCreateClanRequest {
    std::string DisplayName;
    std::string Description;
    // The braces value-initialise the field, so a request that never sets the visibility still
    // carries a defined value.
    ClanVisibility Visibility{};
    TextMap<std::string> CustomData;
    ClanAvatarInfo AvatarInfo;
};

struct QuobCreateClanResult : QuobBaseResult {
    std::string ClanID;
    std::string GroupID;
    // The vq:: prefix is needed because the member bears its type's name; without it ClanEntity
    // would change meaning inside the struct, which compilers may reject.
    vq::ClanEntity ClanEntity;
};
struct QuobGetClanEntityResult : QuobBaseResult {
    vq::ClanEntity ClanEntity;
};
struct QuobGetClanFullInfoResult : QuobBaseResult {
    ClanFullInfo Info;
};
struct QuobInviteToClanResult : QuobBaseResult {
    std::string ProfileID;
    std::string RoleId;
    Date Expires;
};
struct QuobGetProfileInvationsResult : QuobBaseResult {
    std::vector<ClanInvitationInfo> Invites;
};
struct QuobDeclineInviteResult : QuobBaseResult {
    std::string ClanID;
};
// Shared by AcceptInvite and JoinToClan, and by the events OnJoinClan and OnProfileAcceptInvation,
// so a field added here reaches the listeners of both.
struct QuobJoinToClanResult : QuobBaseResult {
    std::string ClanID;
    vq::ClanEntity ClanEntity;
};
struct QuobGetClanJoinRequestListResult : QuobBaseResult {
    std::vector<ClanRequestInfo> RequestList;
};
/// Without a profile after a decline.
struct QuobAcceptDeclineClanRequestResult : QuobBaseResult {
    // Test it before reading: accepting and declining share this record, so success alone does not
    // mean that a profile is present.
    std::optional<vq::ProfileEntity> ProfileEntity;
};
struct QuobGetClanCustomDataResult : QuobBaseResult {
    std::string ClanID;
    TextMap<std::string> CustomData;
};
// Roles and members come in one answer, so a member list can offer role choices without a second
// request.
struct QuobGetClanMembersResult : QuobBaseResult {
    std::string ClanID;
    std::vector<ClanRoleInfo> AvailableRoles;
    std::vector<ClanMember> Members;
};
/// The misspelling is the wire's.
struct QuobGetClanBadgeResult : QuobBaseResult {
    // Both counts start at zero, so a result that was never filled reads as nothing pending.
    int InvationsCount = 0;
    int RequestsCount = 0;
};
struct QuobChangeRoleResult : QuobBaseResult {
    std::string ProfileID;
    ClanRoleInfo NewRole;
};
// Serves transfers in both directions and does not record which one took place; the caller has to
// know which method it called.
struct QuobClanTransferItemResult : QuobBaseResult {
    std::string ProfileID;
    std::string ClanID;
    std::string ItemInstanceID;
    std::string TransferID;
};
struct QuobGetTasksForClanResult : QuobBaseResult {
    std::vector<QuobClanTask> Tasks;
    std::optional<Date> ResetDate;  ///< When the set is drawn anew.
};
// The flags and the reward are separate fields: test ReceivedReward itself instead of inferring it
// from CompleteTask or CompleteTier.
struct QuobModifyClanTaskPointsResult : QuobBaseResult {
    QuobClanTask Task;
    bool CompleteTask = false;
    bool CompleteTier = false;
    std::optional<GrantRewardResult> ReceivedReward;  ///< The player's share, when this change paid one.
};

/// The player's clan: the one entry to clans. It caches the membership, raises the events of the changes made through
/// it, and forwards every request to the server, which holds every rule. Being kicked, or having one's role changed by
/// another, shows at the next login.
class QuobClanModule : public QuobModule {
public:
    Event<const QuobCreateClanResult&> OnCreateClan;
    Event<const QuobJoinToClanResult&> OnJoinClan;
    // This event and OnDisbandClan carry no arguments, so a listener cannot learn from them which
    // clan is gone.
    Event<> OnLeaveClan;
    Event<> OnDisbandClan;
    Event<const QuobAcceptDeclineClanRequestResult&> OnProfileAccepted;
    Event<const QuobAcceptDeclineClanRequestResult&> OnProfileDeclined;
    Event<const QuobDeclineInviteResult&> OnDeclineInvation;
    Event<const QuobJoinToClanResult&> OnProfileAcceptInvation;

    // Returns a reference into the module, as the two accessors below do, so what it shows changes
    // with the membership. Copy the value to compare before and after.
    const std::string& CurrentClanID() const { return clanID_; }
    const std::string& CurrentRoleID() const { return roleID_; }
    const std::optional<ClanEntity>& CurrentClanEntity() const { return clanEntity_; }
    // Judged by the clan id alone: a leftover role or entity does not count, so whatever ends a
    // membership must empty the id.
    bool ExistInClan() const { return !clanID_.empty(); }

    /// The only writer of the membership above. Every login calls it.
    void ParseClanInfo(std::string clanID, std::string roleID, std::optional<ClanEntity> clanEntity);

    void CreateClan(const QuobCreateClanRequest& request, Done<QuobCreateClanResult> done);
    // The result holds a single entity, not a list, so a search can give its caller one clan at
    // most.
    void SearchClanByName(const std::string& clanName, Done<QuobGetClanEntityResult> done);
    void GetClanEntity(const std::string& clanID, const QuobClanConstraints& constraints,
                       Done<QuobGetClanEntityResult> done);
    void GetClanOfProfile(const std::string& profileID, const QuobClanConstraints& constraints,
                          Done<QuobGetClanEntityResult> done);
    void GetClanFullInformation(const std::string& clanID, Done<QuobGetClanFullInfoResult> done);
    // Unlike JoinToClan, this answers with the bare base result: a success brings no clan entity
    // and so no membership to cache.
    void SendJoinRequest(const std::string& clanID, Done<QuobBaseResult> done);
    void LeaveClan(Done<QuobBaseResult> done);
    void DisbandClan(Done<QuobBaseResult> done);
    void InviteToClan(const std::string& profileIDToInvite, Done<QuobInviteToClanResult> done);
    // The constraints follow what is listed: invitations describe clans and take
    // QuobClanConstraints, while GetClanJoinRequestsList describes players and takes
    // QuobProfileConstraints.
    void GetProfileInvitations(const QuobClanConstraints& constraints, Done<QuobGetProfileInvationsResult> done);
    void DeclineInvite(const std::string& clanID, Done<QuobDeclineInviteResult> done);
    void AcceptInvite(const std::string& clanID, Done<QuobJoinToClanResult> done);
    void JoinToClan(const std::string& clanID, Done<QuobJoinToClanResult> done);
    void UpdateClanDescription(const std::string& description, Done<QuobBaseResult> done);
    void UpdateClanAvatar(const ClanAvatarInfo& avatarInfo, Done<QuobBaseResult> done);
    void UpdateClanVisibility(ClanVisibility visibility, Done<QuobBaseResult> done);
    void UpdateClanDisplayName(const std::string& displayName, Done<QuobBaseResult> done);
    // Takes the clan's id explicitly, unlike the four updates above it, so the caller must supply
    // it even for the player's own clan.
    void UpdateClanCustomData(const std::string& clanID, const TextMap<std::string>& updateRequest,
                              Done<QuobBaseResult> done);
    void GetClanCustomData(const std::string& clanID, Done<QuobGetClanCustomDataResult> done);
    void GetClanJoinRequestsList(const QuobProfileConstraints& constraints,
                                 Done<QuobGetClanJoinRequestListResult> done);
    void AcceptProfileJoinRequest(const std::string& profileIDToAccept, Done<QuobAcceptDeclineClanRequestResult> done);
    void DeclineProfileJoinRequest(const std::string& profileIDToDecline,
                                   Done<QuobAcceptDeclineClanRequestResult> done);
    void GetClanMemberships(const std::string& clanID, const QuobProfileConstraints& constraints,
                            Done<QuobGetClanMembersResult> done);
    void GetClanBadge(Done<QuobGetClanBadgeResult> done);
    void KickClanMember(const std::string& profileIDToKick, Done<QuobBaseResult> done);
    void ChangeMemberRole(const std::string& memberProfileID, const std::string& newRoleID,
                          Done<QuobChangeRoleResult> done);

    // Experience ("Expirience" is the title's spelling).
    void AddExpirienceToClan(const std::string& clanID, int expToAdd, Done<QuobLevelDataResult> done);
    // Answers with the same record as AddExpirienceToClan, so one handler can draw the level after
    // either call.
    void GetClanLevelDetail(const std::string& clanID, Done<QuobLevelDataResult> done);

    // What the clan owns. None of these tells the player's own inventory or balances: read them again.
    void GetClanInventory(const std::string& clanID, Done<QuobGetInventoryResult> done);
    void GrantItemToClan(const std::string& clanID, const std::string& itemID, Done<QuobGrantItemsResult> done);
    void GrantItemsToClan(const std::string& clanID, const std::vector<std::string>& itemsID,
                          Done<QuobGrantItemsResult> done);
    void GetClanCurrencies(const std::string& clanID, Done<QuobGetCurrenciesResult> done);
    // Adding and subtracting have identical signatures, and clanID and code are both strings; a
    // swapped method or argument still compiles.
    void AddCurrencyToClan(const std::string& clanID, const std::string& code, int amount,
                           Done<QuobUpdateCurrencyResult> done);
    void SubtractCurrencyFromClan(const std::string& clanID, const std::string& code, int amount,
                                  Done<QuobUpdateCurrencyResult> done);
    // Expects the id of one owned instance, whereas GrantItemToClan takes an item id. Both are
    // strings, so the compiler does not catch a mix-up.
    void TransferItemFromProfileToClan(const std::string& itemInstanceID, Done<QuobClanTransferItemResult> done);
    void TransferItemFromClanToProfile(const std::string& itemInstanceID, Done<QuobClanTransferItemResult> done);

    // The clan's tasks.
    void GetTasksForClan(Done<QuobGetTasksForClanResult> done);
    void AddTaskPoint(const std::string& taskID, Done<QuobModifyClanTaskPointsResult> done);
    void AddTaskPoints(const std::string& taskID, int points, Done<QuobModifyClanTaskPointsResult> done);
    // Answers with the same record as GetTasksForClan, so a screen can redraw from this answer
    // instead of asking again.
    void ResetTasksForClan(Done<QuobGetTasksForClanResult> done);

private:
    void Init() override;
    /// The profile module keeps its own copy; both are written together.
    void Remember(const std::string& clanID, std::string_view roleID, const std::optional<ClanEntity>& entity);
    const std::string& PlayerClan() const;
    // The list form fits both public grants, since a single item id can be passed as a list of
    // one.
    void Grant(const std::string& clanID, const std::vector<std::string>& itemsID, Done<QuobGrantItemsResult> done);

    // Both pointers are null until they are set, so no request may run before that. They are raw
    // pointers, and this class declares no destructor that would free them.
    FabClan* fab_ = nullptr;
    QuobProfileModule* profile_ = nullptr;
    // These three fields describe one membership and must change together, or the accessors would
    // mix the id of one clan with the role or entity of another.
    std::string clanID_;
    std::string roleID_;
    std::optional<ClanEntity> clanEntity_;
};
using IClan = QuobClanModule;

}  // namespace vq
