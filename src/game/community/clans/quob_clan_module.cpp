/*
 * Carries out the clan operations for the signed-in player and keeps the player's membership up to
 * date. A method adds the player's id, and often the player's clan, to its arguments, sends them
 * through `FabClan`, and passes `Answer` the caller's `done` with a function that copies the
 * answer into the result. Creating, joining, leaving and disbanding also go through `Remember`,
 * which writes the membership both to the profile module and here. That happens before the
 * matching event is raised, so listeners find the new state in place. `Init` must come first,
 * since the other methods use its two pointers unchecked.
 */
#include "game/community/clans/quob_clan_module.h"

#include "game/accounts/profile/quob_profile_module.h"
#include "game/accounts/profile/signed_in.h"
#include "game/community/clans/fab_clan.h"
#include "game/economy/items/catalog_utils.h"
#include "game/economy/items/quob_items_module.h"

namespace vq {
namespace {

// Shared by the three lookups that end in a clan entity: by name, by clan id and by profile. The
// body is not needed afterwards, so its contents are moved out.
const auto kTakeEntity = [](FunctionGetClanEntityResult& body, QuobGetClanEntityResult& result) {
    result.ClanEntity = std::move(body.ClanEntity);
};
// Serves both the loading and the resetting of tasks, whose answers have the same shape.
const auto kTakeTasks = [](FunctionClanTasksResult& body, QuobGetTasksForClanResult& result) {
    result.Tasks = std::move(body.Tasks);
    result.ResetDate = body.NextResetDate;
};
const auto kTakeLevel = [](FunctionAddExpirienceResult& body, QuobLevelDataResult& result) {
    // The answer itself is taken as the level info, and it is copied before the reward is moved
    // out of it below.
    result.LevelInfo = body;
    result.IsNewLevel = body.NewLevelReached;
    result.NewLevelReward = std::move(body.NewLevelReward);
};
const auto kTakeCurrency = [](FunctionChangeCurrencyResult& body, QuobUpdateCurrencyResult& result) {
    // The result contains the answer's type as its base, so one assignment through the cast fills
    // all of those fields. A field added to the answer comes along without a change here.
    static_cast<FunctionChangeCurrencyResult&>(result) = std::move(body);
};
const auto kTakeTransfer = [](FunctionClanTransferItemResult& body, QuobClanTransferItemResult& result) {
    result.ProfileID = body.ProfileID;
    result.ClanID = body.ClanID;
    result.ItemInstanceID = body.ItemInstanceID;
    result.TransferID = body.TransferID;
};
// For calls whose answer carries no data: the caller learns only how the call ended.
const auto kNothing = [](FunctionEmptyResult&, QuobBaseResult&) {};

}  // namespace

// Neither pointer is owned. Both modules are looked up once and have to stay alive as long as this
// one makes calls.
void QuobClanModule::Init() {
    fab_ = &FabExecuter::Get<FabClan>();
    profile_ = &QuobModule::Get<QuobProfileModule>();
}

// Sets only this module's own copy. Use `Remember` where the membership itself changes, or the
// profile module would keep the old clan.
void QuobClanModule::ParseClanInfo(std::string clanID, std::string roleID, std::optional<ClanEntity> clanEntity) {
    clanID_ = std::move(clanID);
    roleID_ = std::move(roleID);
    clanEntity_ = std::move(clanEntity);
}

// Keeps the two copies of the membership in step; the role is held only on this side. Empty ids
// and no entity mean that the player has no clan, which is how leaving and disbanding clear it.
void QuobClanModule::Remember(const std::string& clanID, std::string_view roleID,
                              const std::optional<ClanEntity>& entity) {
    profile_->ParseClanInfo(clanID, entity);
    ParseClanInfo(clanID, std::string(roleID), entity);
}

// Reads the profile module's copy, not `clanID_`. The reference shows whatever is stored there at
// the time, so it is empty after the player has left a clan.
const std::string& QuobClanModule::PlayerClan() const {
    return profile_->ClanID();
}

void QuobClanModule::CreateClan(const QuobCreateClanRequest& request, Done<QuobCreateClanResult> done) {
    // Filled by position: the player's profile id, the player's entity id, then name, description,
    // visibility, custom data and avatar.
    const FunctionCreateClanRequest body{{SignedInID()},      profile_->EntityID(), request.DisplayName,
                                         request.Description, request.Visibility,   request.CustomData,
                                         request.AvatarInfo};
    const auto take = [this](FunctionCreateClanResult& answer, QuobCreateClanResult& result) {
        result.ClanID = answer.ClanID;
        result.GroupID = answer.GroupID;
        result.ClanEntity = answer.ClanEntity;
        // The answer is not asked for a role: whoever creates a clan is recorded as its admin.
        // Since this runs in `take`, the membership is stored before the caller or any listener
        // hears of the new clan.
        Remember(result.ClanID, ClanMetaData::AdminRoleID, result.ClanEntity);
    };
    // Here alone the caller hears before the event.
    fab_->CreateClan(body,
                     Answer(done, take, [this](const QuobCreateClanResult& result) { OnCreateClan.Raise(result); }));
}

void QuobClanModule::SearchClanByName(const std::string& clanName, Done<QuobGetClanEntityResult> done) {
    fab_->SearchClan(clanName, Answer(done, kTakeEntity));
}

void QuobClanModule::GetClanEntity(const std::string& clanID, const QuobClanConstraints& constraints,
                                   Done<QuobGetClanEntityResult> done) {
    fab_->GetClanEntity(clanID, constraints, Answer(done, kTakeEntity));
}

// Looks up the clan of the given profile, which need not be the signed-in player.
void QuobClanModule::GetClanOfProfile(const std::string& profileID, const QuobClanConstraints& constraints,
                                      Done<QuobGetClanEntityResult> done) {
    fab_->GetClanOfProfile(profileID, constraints, Answer(done, kTakeEntity));
}

void QuobClanModule::GetClanFullInformation(const std::string& clanID, Done<QuobGetClanFullInfoResult> done) {
    const auto take = [](FunctionGetClanFullInfoResult& body, QuobGetClanFullInfoResult& result) {
        result.Info = std::move(body.Info);
    };
    fab_->GetClanFullInfo(clanID, Answer(done, take));
}

// Asking to join does not change the stored membership, so there is no `Remember` here.
void QuobClanModule::SendJoinRequest(const std::string& clanID, Done<QuobBaseResult> done) {
    fab_->SendJoinRequest(SignedInID(), clanID, Answer(done, kNothing));
}

void QuobClanModule::LeaveClan(Done<QuobBaseResult> done) {
    const auto take = [this](FunctionEmptyResult&, QuobBaseResult&) {
        // Clears the membership before the event, so a listener that asks for the player's clan
        // finds none. The clan's id has already been passed on with the request by then.
        Remember({}, {}, std::nullopt);
        OnLeaveClan.Raise();
    };
    fab_->LeaveClan(SignedInID(), PlayerClan(), Answer(done, take));
}

void QuobClanModule::DisbandClan(Done<QuobBaseResult> done) {
    const auto take = [this](FunctionEmptyResult&, QuobBaseResult&) {
        Remember({}, {}, std::nullopt);
        // Disbanding counts as leaving too: `OnLeaveClan` goes first, then `OnDisbandClan`. Code
        // that only cares about the player being without a clan can listen to the first, while a
        // listener to both is called twice.
        OnLeaveClan.Raise();
        OnDisbandClan.Raise();
    };
    fab_->DisbandClan(SignedInID(), PlayerClan(), Answer(done, take));
}

// The request names only the two players; the role and the expiry of the invitation come back in
// the answer.
void QuobClanModule::InviteToClan(const std::string& profileIDToInvite, Done<QuobInviteToClanResult> done) {
    const auto take = [](FunctionInviteToClanResult& body, QuobInviteToClanResult& result) {
        result.ProfileID = body.ProfileID;
        result.RoleId = body.RoleId;
        result.Expires = body.Expires;
    };
    fab_->InviteToClan(SignedInID(), profileIDToInvite, Answer(done, take));
}

void QuobClanModule::GetProfileInvitations(const QuobClanConstraints& constraints,
                                           Done<QuobGetProfileInvationsResult> done) {
    const auto take = [](FunctionGetInvationsResult& body, QuobGetProfileInvationsResult& result) {
        result.Invites = std::move(body.Invitations);
    };
    fab_->GetProfileInvations(SignedInID(), constraints, Answer(done, take));
}

void QuobClanModule::DeclineInvite(const std::string& clanID, Done<QuobDeclineInviteResult> done) {
    // The id is captured by value because the answer comes later, when the caller's string may be
    // gone. The answer is empty, so this copy is the only source for `result.ClanID`.
    const auto take = [this, clanID](FunctionEmptyResult&, QuobDeclineInviteResult& result) {
        result.ClanID = clanID;
        OnDeclineInvation.Raise(result);
    };
    fab_->DeclineInvite(SignedInID(), clanID, Answer(done, take));
}

void QuobClanModule::AcceptInvite(const std::string& clanID, Done<QuobJoinToClanResult> done) {
    const auto take = [this, clanID](FunctionAcceptInvationResult& body, QuobJoinToClanResult& result) {
        result.ClanID = clanID;
        result.ClanEntity = std::move(body.ClanEntity);
        // The stored role is the plain member role, not one read from the answer. The entity has
        // just been moved into `result`, so it must be taken from there and no longer from `body`.
        Remember(clanID, ClanMetaData::MemberRoleID, result.ClanEntity);
        // Accepting an invitation raises two events, first the one for the invitation and then the
        // general one for joining.
        OnProfileAcceptInvation.Raise(result);
        OnJoinClan.Raise(result);
    };
    fab_->AcceptInvite(SignedInID(), clanID, Answer(done, take));
}

// Stores the membership just as `AcceptInvite` does, but raises only `OnJoinClan`, since no
// invitation was involved.
void QuobClanModule::JoinToClan(const std::string& clanID, Done<QuobJoinToClanResult> done) {
    const auto take = [this, clanID](FunctionAcceptInvationResult& body, QuobJoinToClanResult& result) {
        result.ClanID = clanID;
        result.ClanEntity = std::move(body.ClanEntity);
        Remember(clanID, ClanMetaData::MemberRoleID, result.ClanEntity);
        OnJoinClan.Raise(result);
    };
    fab_->JoinToClan(SignedInID(), clanID, Answer(done, take));
}

// This and the next three updates act on the player's own clan, so they take no clan id. The
// answer brings back no new value; a caller that shows the text keeps what it sent.
void QuobClanModule::UpdateClanDescription(const std::string& description, Done<QuobBaseResult> done) {
    fab_->UpdateDescription(SignedInID(), PlayerClan(), description, Answer(done, kNothing));
}

void QuobClanModule::UpdateClanAvatar(const ClanAvatarInfo& avatarInfo, Done<QuobBaseResult> done) {
    fab_->UpdateAvatar(SignedInID(), PlayerClan(), avatarInfo, Answer(done, kNothing));
}

void QuobClanModule::UpdateClanVisibility(ClanVisibility visibility, Done<QuobBaseResult> done) {
    fab_->UpdateVisibility(SignedInID(), PlayerClan(), visibility, Answer(done, kNothing));
}

void QuobClanModule::UpdateClanDisplayName(const std::string& displayName, Done<QuobBaseResult> done) {
    fab_->UpdateDisplayName(SignedInID(), PlayerClan(), displayName, Answer(done, kNothing));
}

// Unlike the four updates above, this one works on the clan it is given.
void QuobClanModule::UpdateClanCustomData(const std::string& clanID, const TextMap<std::string>& updateRequest,
                                          Done<QuobBaseResult> done) {
    fab_->UpdateCustomData(SignedInID(), clanID, updateRequest, Answer(done, kNothing));
}

void QuobClanModule::GetClanCustomData(const std::string& clanID, Done<QuobGetClanCustomDataResult> done) {
    // Captures the id by value, because `result.ClanID` is filled from it once the answer has
    // come.
    const auto take = [clanID](FunctionCustomDataResult& body, QuobGetClanCustomDataResult& result) {
        result.ClanID = clanID;
        result.CustomData = std::move(body.CustomData);
    };
    fab_->GetCustomData(SignedInID(), clanID, Answer(done, take));
}

// Lists the requests to the player's own clan; the constraints go to the server unchanged.
void QuobClanModule::GetClanJoinRequestsList(const QuobProfileConstraints& constraints,
                                             Done<QuobGetClanJoinRequestListResult> done) {
    const auto take = [](FunctionGetJoinRequestListResult& body, QuobGetClanJoinRequestListResult& result) {
        result.RequestList = std::move(body.RequestList);
    };
    fab_->GetJoinRequestList(PlayerClan(), constraints, Answer(done, take));
}

void QuobClanModule::AcceptProfileJoinRequest(const std::string& profileIDToAccept,
                                              Done<QuobAcceptDeclineClanRequestResult> done) {
    const auto take = [this](FunctionAcceptJoinRequestResult& body, QuobAcceptDeclineClanRequestResult& result) {
        result.ProfileEntity = std::move(body.ProfileEntity);
        // Raised inside `take`, after the profile has been put into the result, so listeners can
        // read who was accepted, and they hear before the caller does.
        OnProfileAccepted.Raise(result);
    };
    fab_->AcceptJoinRequest(SignedInID(), profileIDToAccept, PlayerClan(), Answer(done, take));
}

void QuobClanModule::DeclineProfileJoinRequest(const std::string& profileIDToDecline,
                                               Done<QuobAcceptDeclineClanRequestResult> done) {
    const auto take = [this](FunctionEmptyResult&, QuobAcceptDeclineClanRequestResult& result) {
        OnProfileDeclined.Raise(result);
    };
    fab_->DeclineJoinRequest(SignedInID(), profileIDToDecline, PlayerClan(), Answer(done, take));
}

// The clan's available roles come with the members, so a screen can offer a choice of roles
// without a second call.
void QuobClanModule::GetClanMemberships(const std::string& clanID, const QuobProfileConstraints& constraints,
                                        Done<QuobGetClanMembersResult> done) {
    const auto take = [](FunctionGetClanMembersResult& body, QuobGetClanMembersResult& result) {
        result.ClanID = std::move(body.ClanID);
        result.AvailableRoles = std::move(body.AvailableRoles);
        result.Members = std::move(body.Members);
    };
    fab_->GetClanMembers(clanID, constraints, Answer(done, take));
}

// Needs only the player's id: the answer holds two counts, one of invitations and one of requests.
void QuobClanModule::GetClanBadge(Done<QuobGetClanBadgeResult> done) {
    const auto take = [](FunctionGetClanBadgeResult& body, QuobGetClanBadgeResult& result) {
        result.InvationsCount = body.InvationsCount;
        result.RequestsCount = body.RequestsCount;
    };
    fab_->GetBadge(SignedInID(), Answer(done, take));
}

// Changes the clan of another player, so the stored membership stays as it is and no event is
// raised.
void QuobClanModule::KickClanMember(const std::string& profileIDToKick, Done<QuobBaseResult> done) {
    fab_->KickMember(SignedInID(), profileIDToKick, PlayerClan(), Answer(done, kNothing));
}

void QuobClanModule::ChangeMemberRole(const std::string& memberProfileID, const std::string& newRoleID,
                                      Done<QuobChangeRoleResult> done) {
    const auto take = [](FunctionChangeClanRoleResult& body, QuobChangeRoleResult& result) {
        result.ProfileID = std::move(body.ProfileID);
        result.NewRole = std::move(body.NewRole);
    };
    // `FabClan` takes the member, then the clan, then the new role. All are strings, so a swap
    // here would go unnoticed by the compiler.
    fab_->ChangeMemberRole(SignedInID(), memberProfileID, PlayerClan(), newRoleID, Answer(done, take));
}

// Besides the level info, the result tells whether a new level was reached and what reward came
// with it.
void QuobClanModule::AddExpirienceToClan(const std::string& clanID, int expToAdd, Done<QuobLevelDataResult> done) {
    fab_->AddExpirience(SignedInID(), clanID, expToAdd, Answer(done, kTakeLevel));
}

// The answer is the level info and nothing more, so `IsNewLevel` and `NewLevelReward` are not
// filled in by this call.
void QuobClanModule::GetClanLevelDetail(const std::string& clanID, Done<QuobLevelDataResult> done) {
    const auto take = [](LevelInfo& body, QuobLevelDataResult& result) { result.LevelInfo = std::move(body); };
    fab_->GetLevelInfo(SignedInID(), clanID, Answer(done, take));
}

void QuobClanModule::GetClanInventory(const std::string& clanID, Done<QuobGetInventoryResult> done) {
    const auto take = [clanID](FunctionGetInventoryResult& body, QuobGetInventoryResult& result) {
        result.TargetID = clanID;
        // The server's instances are converted to the game's own item type, so callers do not
        // handle the raw form.
        result.QuobInstances = CatalogUtils::ToQuobInventoryItems(body.Instances);
    };
    fab_->GetInventory(SignedInID(), clanID, Answer(done, take));
}

// Both public grants end here. The items module is asked once whether the ids come from a pack,
// and that single flag covers the whole list.
void QuobClanModule::Grant(const std::string& clanID, const std::vector<std::string>& itemsID,
                           Done<QuobGrantItemsResult> done) {
    const bool containPack = QuobModule::Get<QuobItemsModule>().IsItemsFromPack(itemsID);
    const auto take = [](FunctionGrantItemsResult& body, QuobGrantItemsResult& result) {
        result.TargetID = SignedInID();
        result.GrantedInstances = CatalogUtils::ToQuobInventoryItems(body.GrantedInstances);
        result.GrantedCurrencies = std::move(body.GrantedCurrencies);
    };
    fab_->GrantItems(SignedInID(), clanID, itemsID, containPack, Answer(done, take));
}

void QuobClanModule::GrantItemToClan(const std::string& clanID, const std::string& itemID,
                                     Done<QuobGrantItemsResult> done) {
    // Wraps the one id in a list, so a single item takes the same path as many. `done` is moved
    // along because it is not used again here.
    Grant(clanID, {itemID}, std::move(done));
}

void QuobClanModule::GrantItemsToClan(const std::string& clanID, const std::vector<std::string>& itemsID,
                                      Done<QuobGrantItemsResult> done) {
    Grant(clanID, itemsID, std::move(done));
}

// Fetches the clan's currencies together; picking one by its code is left to the caller, as the
// currency panel of the clan window does.
void QuobClanModule::GetClanCurrencies(const std::string& clanID, Done<QuobGetCurrenciesResult> done) {
    const auto take = [clanID](FunctionCurrenciesResult& body, QuobGetCurrenciesResult& result) {
        result.TargetID = clanID;
        result.Currencies = std::move(body.Currencies);
    };
    fab_->GetCurrency(SignedInID(), clanID, Answer(done, take));
}

void QuobClanModule::AddCurrencyToClan(const std::string& clanID, const std::string& code, int amount,
                                       Done<QuobUpdateCurrencyResult> done) {
    fab_->AddCurrency(SignedInID(), clanID, code, amount, Answer(done, kTakeCurrency));
}

// The amount is what to take away and is passed on unchanged: subtracting 50 sends 50, not -50, to
// a server function of its own.
void QuobClanModule::SubtractCurrencyFromClan(const std::string& clanID, const std::string& code, int amount,
                                              Done<QuobUpdateCurrencyResult> done) {
    fab_->SubtractCurrency(SignedInID(), clanID, code, amount, Answer(done, kTakeCurrency));
}

void QuobClanModule::TransferItemFromProfileToClan(const std::string& itemInstanceID,
                                                   Done<QuobClanTransferItemResult> done) {
    // The item instance goes to the player's own clan; the result gives back both ids, the
    // instance and an id for the transfer.
    fab_->TransferItemFromProfileToClan(SignedInID(), PlayerClan(), itemInstanceID, Answer(done, kTakeTransfer));
}

void QuobClanModule::TransferItemFromClanToProfile(const std::string& itemInstanceID,
                                                   Done<QuobClanTransferItemResult> done) {
    // The same arguments as above for the opposite direction, with the player as the receiver.
    fab_->TransferItemFromClanToProfile(SignedInID(), PlayerClan(), itemInstanceID, Answer(done, kTakeTransfer));
}

void QuobClanModule::GetTasksForClan(Done<QuobGetTasksForClanResult> done) {
    fab_->GetTasksForClan(SignedInID(), PlayerClan(), Answer(done, kTakeTasks));
}

// Adds exactly 1 point by way of `AddTaskPoints`, so the answer is read in one place.
void QuobClanModule::AddTaskPoint(const std::string& taskID, Done<QuobModifyClanTaskPointsResult> done) {
    AddTaskPoints(taskID, 1, std::move(done));
}

void QuobClanModule::AddTaskPoints(const std::string& taskID, int points, Done<QuobModifyClanTaskPointsResult> done) {
    const auto take = [](FunctionModifyTaskResult<QuobClanTask>& body, QuobModifyClanTaskPointsResult& result) {
        result.Task = std::move(body.Task);
        result.CompleteTask = body.CompleteTask;
        result.CompleteTier = body.CompleteTier;
        result.ReceivedReward = std::move(body.RewardResult);
    };
    // `ADD` makes `points` an increase and not a new total: for a task at 4, a call with 3 asks
    // for 3 more. The server's answer brings the changed task, whether the task or a tier was
    // completed, and the reward.
    fab_->ModifyTasksPoint(SignedInID(), PlayerClan(), taskID, points, ModifyMethod::ADD, Answer(done, take));
}

// The answer brings the tasks and the next reset date, so the caller can redraw from it without
// calling `GetTasksForClan` again.
void QuobClanModule::ResetTasksForClan(Done<QuobGetTasksForClanResult> done) {
    fab_->ResetTasksForClan(SignedInID(), PlayerClan(), Answer(done, kTakeTasks));
}

}  // namespace vq
