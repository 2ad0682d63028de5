#pragma once

#include "base/event.h"
#include "game/backend/core/quob_module.h"
#include "game/community/profile_tasks/quob_profile_tasks_module.h"
#include "protocol/community/battle_pass.h"

namespace vq {

struct QuobBattlePassProfileStateRequest {
    std::string SpecificID;  ///< The pass to read; empty for every pass.
};

struct QuobGetPlayerBattlePassStatesResult : QuobBaseResult {
    std::vector<BattlePassUserInfo> States;
};

struct QuobGetBattlePassFullInformationResult : QuobBaseResult {
    std::optional<BattlePassUserInfo> ProfileState;
    std::optional<BattlePassInstance> Instance;

    /// Each level of the tree for the player; empty without the pass or the player's state.
    std::vector<BattlePassLevelInfo> GetLevelTreeDetailList() const;
    /// The levels with a bank reward; empty without the pass or the player's state.
    std::vector<BattlePassBankLevel> GetBankLevelTree() const;
};

struct QuobAddExpirienceToInstanceResult : QuobBaseResult {
    int NewExp = 0;
    std::string BattlePassID;
};

struct QuobAddExpirienceToAllInstancesResult : QuobBaseResult {
    OrderedMap<std::string, int> NewExpTable;
};

struct QuobGrantAwardToPlayerResult : QuobBaseResult {
    std::string BattlePassID;
    GrantRewardResult RecivedReward;
    bool IsPremium = false;
};

struct QuobResetBattlePassStateResult : QuobBaseResult {
    std::string BattlePassID;
};

struct QuobGrantTicketResult : QuobBaseResult {
    std::string BattlePassID;
    std::string BattlePassInstanceID;
    std::string TicketID;
    std::string TicketCatalogID;
    BattlePassTicket Ticket;
};

struct QuobPurchaseTicketResult : QuobGrantTicketResult {
    std::string PriceCode;
    int PriceValue = 0;
};

/// The player's battle passes. It keeps nothing: every rule is the server's, and the windows read the passes afresh.
class QuobBattlePassModule : public QuobModule {
public:
    Event<const GrantRewardResult&> OnRewardRecived;
    Event<const std::string&, int> OnExpirienceAdded;  ///< The pass and its new experience.
    Event<const BattlePassTicket&> OnTicketPurchased;

    void GetBattlePassStates(Done<QuobGetPlayerBattlePassStatesResult> done = {});
    void GetBattlePassState(std::string battlePassID, Done<QuobGetPlayerBattlePassStatesResult> done = {});
    void GetBattlePassFullInformation(std::string battlePassID, Done<QuobGetBattlePassFullInformationResult> done = {});
    void AddExpirienceToInstance(std::string battlePassID, int exp, Done<QuobAddExpirienceToInstanceResult> done = {});
    void AddExpirienceToAllActiveInstances(int exp, Done<QuobAddExpirienceToAllInstancesResult> done = {});
    void GrantAwardToProfile(std::string battlePassID, int level, bool isPremium,
                             Done<QuobGrantAwardToPlayerResult> done = {});
    void ResetBattlePassStateForProfile(std::string battlePassID, Done<QuobResetBattlePassStateResult> done = {});
    void GrantTicket(std::string battlePassID, std::string ticketID, Done<QuobGrantTicketResult> done = {});
    /// At the pass's own price: the catalogue's sale gives the ticket, and the step after it reports what it gave. The
    /// paid currency is refetched as soon as the sale is made, whatever that step answers.
    void PurchaseTicket(std::string battlePassID, std::string ticketID, Done<QuobPurchaseTicketResult> done = {});
    void AddBattlePassTaskPoints(std::string battlePassID, std::string taskID, int points,
                                 Done<QuobModifyProfileTaskPointsResult> done = {});
    void GetBattlePassTasksForProfile(std::string battlePassID, Done<QuobGetTasksForProfileResult> done = {});
    void PickupBattlePassTaskReward(std::string battlePassID, std::string taskID,
                                    Done<QuobModifyProfileTaskPointsResult> done = {});

private:
    void GetProfileStatesFromRequest(QuobBattlePassProfileStateRequest request,
                                     Done<QuobGetPlayerBattlePassStatesResult> done);
};

using IBattlePass = QuobBattlePassModule;

}  // namespace vq
