/*
 * Turns each of the battle pass's operations into one server call. A method packs its arguments
 * into a request, picks the call's name and hands both to Execute together with the reply, which
 * takes the typed answer. The requests come from three private builders that add the zone offset,
 * so callers pass only IDs and amounts; the catalogue purchase alone goes without them. The class
 * has no fields of its own, so keeping the steps of a ticket purchase in order is up to the
 * caller.
 */
#pragma once

#include "game/backend/core/date_utils.h"
#include "game/backend/core/fab_executer.h"
#include "protocol/community/battle_pass.h"
#include "protocol/constants.h"
#include "protocol/economy/purchase.h"

namespace vq {

/// The battle pass's calls to the server.
class FabBattlePass : public FabExecuter {
public:
    void GetProfileBattlePassStates(std::string profileID, std::string battlePassID,
                                    Reply<FunctionBattlePassStatesResult> reply) {
        // An empty battlePassID names no single pass; the module sends it that way to ask for the
        // states of all of them.
        Execute(ServerFunctions::GetProfileBattlePassStatesMethod, Request(profileID, battlePassID), reply);
    }
    void GetBattlePassFullInformation(std::string profileID, std::string battlePassID,
                                      Reply<FunctionBattlePassFullInfoResult> reply) {
        Execute(ServerFunctions::GetBattlePassFullInformationMethod, Request(profileID, battlePassID), reply);
    }
    void AddExpirienceToInstance(std::string profileID, int exp, std::string battlePassID,
                                 Reply<FunctionAddPassAddExpResult> reply) {
        // Here exp stands before battlePassID, unlike in the module's method of the same name. The
        // module leaves battlePassID empty when the experience is meant for all active passes.
        Execute(ServerFunctions::AddBattlePassExpirienceMethod,
                FunctionAddPassExpRequest{Request(profileID, battlePassID), exp}, reply);
    }
    void GetRewardFromInstance(std::string profileID, std::string battlePassID, int level, bool isPremium,
                               Reply<FunctionBattlePassGrantRewardResult> reply) {
        // isPremium picks which of the level's two rewards is asked for, so each of them takes a
        // call of its own.
        Execute(ServerFunctions::GetRewardFromBattlePassInstanceMethod,
                FunctionGetPassRewardRequest{Request(profileID, battlePassID), level, isPremium}, reply);
    }
    void GetPremiumAccess(std::string profileID, std::string battlePassID, Reply<FunctionEmptyResult> reply) {
        Execute(ServerFunctions::GrantPremiumAccessToBattlePassMethod, Request(profileID, battlePassID), reply);
    }
    void ResetInstanceForProfile(std::string profileID, std::string battlePassID, Reply<FunctionEmptyResult> reply) {
        Execute(ServerFunctions::ResetPlayerStateForBattlePassMethod, Request(profileID, battlePassID), reply);
    }
    void PrePurchaseValidation(std::string profileID, std::string battlePassID, std::string ticketID,
                               Reply<BattlePassInstance> reply) {
        // The first step of a purchase: the answer is the pass, from which the caller reads the
        // ticket's price for the sale below.
        Execute(ServerFunctions::PreTicketPurchaseProccessMethod, Ticket(profileID, battlePassID, ticketID), reply);
    }
    void PostPurchaseValidation(std::string profileID, std::string battlePassID, std::string ticketID,
                                Reply<FunctionPostPurchaseTicketResult> reply) {
        // The last step, sent once the catalogue sale has been answered.
        Execute(ServerFunctions::PostTicketPurchaseProccessMethod, Ticket(profileID, battlePassID, ticketID), reply);
    }
    /// The catalogue's sale, whose item is `BattlePassTicket::GetCatalogID`.
    void PurchaseTicket(std::string ticketCatalogID, std::string currencyCode, int currencyValue,
                        Reply<PurchaseItemResult> reply) {
        // This request carries neither profile nor pass, only the catalogue, the item and the
        // price, which the module takes from the pass that the first step returned.
        Execute(ServiceCalls::PurchaseItem,
                PurchaseItemRequest{std::string(CatalogKeys::BattlePass), ticketCatalogID, currencyCode, currencyValue},
                reply);
    }
    void GrantTicket(std::string profileID, std::string battlePassID, std::string ticketID,
                     Reply<FunctionGrantTicketResult> reply) {
        Execute(ServerFunctions::GrantTicketMethod, Ticket(profileID, battlePassID, ticketID), reply);
    }
    void GetBattlePassTasks(std::string profileID, std::string battlePassID, Reply<FunctionProfileTasksResult> reply) {
        // The task ID is left empty because the answer is the whole list and not one task.
        Execute(ServerFunctions::GetBattlePassTasksMethod, Tasks(profileID, battlePassID, {}), reply);
    }
    void AddBattlePassTaskPoints(std::string profileID, std::string battlePassID, std::string taskID, int points,
                                 Reply<FunctionModifyTaskResult<QuobProfileTask>> reply) {
        Execute(ServerFunctions::AddBattlePassTaskPointsMethod,
                FunctionBattlePassAddTaskPointsRequest{Tasks(profileID, battlePassID, taskID), points}, reply);
    }
    void PickupBattlePassTaskReward(std::string profileID, std::string battlePassID, std::string taskID,
                                    Reply<FunctionModifyTaskResult<QuobProfileTask>> reply) {
        Execute(ServerFunctions::PickupBattlePassTaskRewardMethod, Tasks(profileID, battlePassID, taskID), reply);
    }

private:
    static FunctionBattlePassRequest Request(std::string profileID, std::string battlePassID) {
        // The inner braces fill the profile part that the request starts with. The zone offset is
        // read anew for each request, so a change of zone reaches the next call.
        return {{std::move(profileID)}, std::move(battlePassID), DateUtils::GetZoneOffset()};
    }
    static FunctionTicketRequest Ticket(std::string profileID, std::string battlePassID, std::string ticketID) {
        return {{std::move(profileID)}, std::move(battlePassID), std::move(ticketID), DateUtils::GetZoneOffset()};
    }
    static FunctionBattlePassTasksRequest Tasks(std::string profileID, std::string battlePassID, std::string taskID) {
        return {{std::move(profileID)}, std::move(battlePassID), std::move(taskID), DateUtils::GetZoneOffset()};
    }
};

using IFabBattlePass = FabBattlePass;

}  // namespace vq
