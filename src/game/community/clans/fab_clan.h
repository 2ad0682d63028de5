/*
 * Turns each clan operation into a server function call: a method packs its arguments into the
 * request body and hands it to `Execute` with the function's name and the caller's reply. The
 * class adds no state of its own and checks no argument, so ids, amounts and flags go out as
 * given. Nearly all bodies are filled by position, and many neighbouring fields are strings, so a
 * swapped pair can compile and still send the wrong id. The reply's type fixes what kind of result
 * the caller receives.
 */
#pragma once

#include "game/backend/core/fab_executer.h"
#include "protocol/community/clans.h"

namespace vq {

/// The clans' calls, a line each. The body's `ProfileID` is the player's, or the one asked about.
class FabClan : public FabExecuter {
public:
    using ID = const std::string&;

    void CreateClan(const FunctionCreateClanRequest& request, Reply<FunctionCreateClanResult> reply) {
        Execute(ServerFunctions::CreateClanMethod, request, reply);
    }
    // Names the one field it sets, so the profile part of the body keeps its default: the clan is
    // asked about without saying who asks.
    void GetClanFullInfo(ID clan, Reply<FunctionGetClanFullInfoResult> reply) {
        Execute(ServerFunctions::GetClanFullInformationMethod, FunctionClanRequest{.ClanID = clan}, reply);
    }
    // The inner braces fill the leading part of the body, which holds the profile id; the clan
    // follows. The other bodies that start with `{profile}` work the same way.
    void DisbandClan(ID profile, ID clan, Reply<FunctionEmptyResult> reply) {
        Execute(ServerFunctions::DisbandClanMethod, FunctionClanRequest{{profile}, clan}, reply);
    }
    void AcceptInvite(ID profile, ID clan, Reply<FunctionAcceptInvationResult> reply) {
        Execute(ServerFunctions::AcceptClanInvationMethod, FunctionClanRequest{{profile}, clan}, reply);
    }
    void DeclineInvite(ID profile, ID clan, Reply<FunctionEmptyResult> reply) {
        Execute(ServerFunctions::DeclineClanInvationMethod, FunctionClanRequest{{profile}, clan}, reply);
    }
    // Replies with the same type as `AcceptInvite`, so the module can read the clan entity from
    // either answer in the same way.
    void JoinToClan(ID profile, ID clan, Reply<FunctionAcceptInvationResult> reply) {
        Execute(ServerFunctions::JoinToClanMethod, FunctionClanRequest{{profile}, clan}, reply);
    }
    // The empty braces leave the profile part at its default, while the constraints travel with
    // the clan id.
    void GetClanMembers(ID clan, const QuobProfileConstraints& constraints, Reply<FunctionGetClanMembersResult> reply) {
        Execute(ServerFunctions::GetClanMembersMethod, FunctionGetClanProfilesRequest{{}, clan, constraints}, reply);
    }
    // The searched name travels in the general id field of `FunctionIDRequest`; no clan id is
    // involved.
    void SearchClan(ID name, Reply<FunctionGetClanEntityResult> reply) {
        Execute(ServerFunctions::FindClanMethod, FunctionIDRequest{{}, name}, reply);
    }
    void GetClanEntity(ID clan, const QuobClanConstraints& constraints, Reply<FunctionGetClanEntityResult> reply) {
        Execute(ServerFunctions::GetClanEntityMethod, GetClanEntityRequest{{}, clan, constraints}, reply);
    }
    // Shares its body type with `GetClanEntity` but fills the other half: here the profile is set
    // and the clan left empty, there the clan is set and the profile left empty.
    void GetClanOfProfile(ID profile, const QuobClanConstraints& constraints,
                          Reply<FunctionGetClanEntityResult> reply) {
        Execute(ServerFunctions::GetClanOfProfileMethod, GetClanEntityRequest{{profile}, {}, constraints}, reply);
    }
    // Sends the inviting player and the invited one, but no clan id.
    void InviteToClan(ID profile, ID invited, Reply<FunctionInviteToClanResult> reply) {
        Execute(ServerFunctions::InviteToClanMethod, FunctionIDRequest{{profile}, invited}, reply);
    }
    void GetProfileInvations(ID profile, const QuobClanConstraints& constraints,
                             Reply<FunctionGetInvationsResult> reply) {
        Execute(ServerFunctions::GetProfileInvationsMethod, FunctionGetInvationsRequest{{profile}, constraints}, reply);
    }
    void SendJoinRequest(ID profile, ID clan, Reply<FunctionEmptyResult> reply) {
        Execute(ServerFunctions::SendClanJoinRequestMethod, FunctionClanRequest{{profile}, clan}, reply);
    }
    void GetJoinRequestList(ID clan, const QuobProfileConstraints& constraints,
                            Reply<FunctionGetJoinRequestListResult> reply) {
        Execute(ServerFunctions::GetClanJoinRequestListMethod, FunctionGetClanProfilesRequest{{}, clan, constraints},
                reply);
    }
    void AcceptJoinRequest(ID profile, ID joiner, ID clan, Reply<FunctionAcceptJoinRequestResult> reply) {
        Execute(ServerFunctions::AcceptClanJoinRequestMethod, FunctionAcceptJoinRequest{{profile}, joiner, clan},
                reply);
    }
    // The body is the same as for accepting, in the order player, joiner, clan; only the server
    // function tells the two apart.
    void DeclineJoinRequest(ID profile, ID joiner, ID clan, Reply<FunctionEmptyResult> reply) {
        Execute(ServerFunctions::DeclineClanJoinRequestMethod, FunctionAcceptJoinRequest{{profile}, joiner, clan},
                reply);
    }
    void LeaveClan(ID profile, ID clan, Reply<FunctionEmptyResult> reply) {
        Execute(ServerFunctions::LeaveClanMethod, FunctionClanRequest{{profile}, clan}, reply);
    }
    // The four metadata updates share one body, whose fields after the clan are name, description,
    // visibility and avatar. Each method fills only its own, and empty braces hold the places
    // before it. A field added in the middle of that body would shift these positions.
    void UpdateDisplayName(ID profile, ID clan, ID name, Reply<FunctionEmptyResult> reply) {
        Execute(ServerFunctions::UpdateClanDisplayNameMethod, FunctionUpdateClanMetaDataRequest{{profile}, clan, name},
                reply);
    }
    void UpdateDescription(ID profile, ID clan, ID description, Reply<FunctionEmptyResult> reply) {
        Execute(ServerFunctions::UpdateClanDescriptionMethod,
                FunctionUpdateClanMetaDataRequest{{profile}, clan, {}, description}, reply);
    }
    void UpdateVisibility(ID profile, ID clan, ClanVisibility visibility, Reply<FunctionEmptyResult> reply) {
        Execute(ServerFunctions::UpdateClanVisibilityMethod,
                FunctionUpdateClanMetaDataRequest{{profile}, clan, {}, {}, visibility}, reply);
    }
    // Avatar is the fourth metadata field, so three empty braces stand for name, description and
    // visibility.
    void UpdateAvatar(ID profile, ID clan, const ClanAvatarInfo& avatar, Reply<FunctionEmptyResult> reply) {
        Execute(ServerFunctions::UpdateClanAvatarMethod,
                FunctionUpdateClanMetaDataRequest{{profile}, clan, {}, {}, {}, avatar}, reply);
    }
    void UpdateCustomData(ID profile, ID clan, const TextMap<std::string>& data, Reply<FunctionEmptyResult> reply) {
        Execute(ServerFunctions::UpdateClanCustomDataMethod, FunctionUpdateCustomDataRequest{{profile}, clan, data},
                reply);
    }
    void GetCustomData(ID profile, ID clan, Reply<FunctionCustomDataResult> reply) {
        Execute(ServerFunctions::GetClanCustomDataMethod, FunctionClanRequest{{profile}, clan}, reply);
    }
    // The profile id is the whole body here, so it needs no inner braces.
    void GetBadge(ID profile, Reply<FunctionGetClanBadgeResult> reply) {
        Execute(ServerFunctions::GetClanBadgeMethod, FunctionBaseRequest{profile}, reply);
    }
    void KickMember(ID profile, ID kicked, ID clan, Reply<FunctionEmptyResult> reply) {
        Execute(ServerFunctions::KickClanMemberMethod, FunctionKickClanMemberRequest{{profile}, kicked, clan}, reply);
    }
    // The body wants the clan before the member, while the parameters come as member, clan, role.
    // All are strings, so the compiler would not notice if this order were lost.
    void ChangeMemberRole(ID profile, ID member, ID clan, ID role, Reply<FunctionChangeClanRoleResult> reply) {
        Execute(ServerFunctions::ChangeClanMemberRoleMethod, FunctionChangeRoleRequest{{profile}, clan, member, role},
                reply);
    }
    void AddExpirience(ID profile, ID clan, int amount, Reply<FunctionAddExpirienceResult> reply) {
        Execute(ServerFunctions::AddExperienceToClanMethod, FunctionAddClanExpRequest{{profile}, clan, amount}, reply);
    }
    // The answer is read straight as a `LevelInfo`, without a result type wrapped around it.
    void GetLevelInfo(ID profile, ID clan, Reply<LevelInfo> reply) {
        Execute(ServerFunctions::GetClanExperienceMethod, FunctionClanRequest{{profile}, clan}, reply);
    }
    // The clan travels in the general id field of `FunctionIDRequest`, as it does in
    // `GetCurrency`, and not in a `FunctionClanRequest`.
    void GetInventory(ID profile, ID clan, Reply<FunctionGetInventoryResult> reply) {
        Execute(ServerFunctions::GetClanInventoryMethod, FunctionIDRequest{{profile}, clan}, reply);
    }
    // `containPack` is for the caller to work out; the list is not looked into here.
    void GrantItems(ID profile, ID clan, const std::vector<std::string>& items, bool containPack,
                    Reply<FunctionGrantItemsResult> reply) {
        Execute(ServerFunctions::GrantItemsToClanMethod, GrantItemsToClanRequest{{profile}, clan, items, containPack},
                reply);
    }
    void GetCurrency(ID profile, ID clan, Reply<FunctionCurrenciesResult> reply) {
        Execute(ServerFunctions::GetClanCurrencyMethod, FunctionIDRequest{{profile}, clan}, reply);
    }
    void AddCurrency(ID profile, ID clan, ID code, int amount, Reply<FunctionChangeCurrencyResult> reply) {
        Execute(ServerFunctions::AddClanCurrencyMethod,
                FunctionChangeClanCurrencyRequest{{profile}, clan, code, amount}, reply);
    }
    // The body matches that of `AddCurrency`, and the amount is not negated: the direction lies in
    // the server function alone.
    void SubtractCurrency(ID profile, ID clan, ID code, int amount, Reply<FunctionChangeCurrencyResult> reply) {
        Execute(ServerFunctions::SubtractClanCurrencyMethod,
                FunctionChangeClanCurrencyRequest{{profile}, clan, code, amount}, reply);
    }
    /// The ticket says who moves it, so no login travels in the body.
    void TransferItemFromProfileToClan(ID profile, ID clan, ID instance, Reply<FunctionClanTransferItemResult> reply) {
        Execute(ServerFunctions::TransferItemFromProfileToClanMethod,
                FunctionClanTransferItemRequest{{profile}, clan, instance}, reply);
    }
    // Takes the same three ids in the same order as the transfer the other way; only the server
    // function sets the direction.
    void TransferItemFromClanToProfile(ID profile, ID clan, ID instance, Reply<FunctionClanTransferItemResult> reply) {
        Execute(ServerFunctions::TransferItemFromClanToProfileMethod,
                FunctionClanTransferItemRequest{{profile}, clan, instance}, reply);
    }
    void GetTasksForClan(ID profile, ID clan, Reply<FunctionClanTasksResult> reply) {
        Execute(ServerFunctions::GetTasksForClanMethod, FunctionClanTasksRequest{{profile}, clan}, reply);
    }
    // The empty braces between clan and task skip a field of the body that this call leaves at its
    // default. `method` travels along to say how the points are applied.
    void ModifyTasksPoint(ID profile, ID clan, ID task, int points, ModifyMethod method,
                          Reply<FunctionModifyTaskResult<QuobClanTask>> reply) {
        Execute(ServerFunctions::AddClanTaskPointsMethod,
                FunctionModifyClanTasksPointsRequest{{profile}, clan, {}, task, points, method}, reply);
    }
    // Request and reply types match those of `GetTasksForClan`, so the caller can handle the tasks
    // after a reset just like a first load.
    void ResetTasksForClan(ID profile, ID clan, Reply<FunctionClanTasksResult> reply) {
        Execute(ServerFunctions::ResetClanTasksMethod, FunctionClanTasksRequest{{profile}, clan}, reply);
    }
};
using IFabClan = FabClan;

}  // namespace vq
