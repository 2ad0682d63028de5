/*
 * Answers the game's battle pass requests by calling the gateway and turning each reply into a
 * result. Most methods have the same shape: a `take` function copies the body into the result,
 * Answer joins it to `done`, and the gateway sends the call for the signed-in player. Calls that
 * hand out rewards or raise events remember that player's ID as they start, and do so only if the
 * same player is still signed in when the reply comes. The lobby's frames listen to those events
 * to load again.
 */
#include "game/community/battle_pass/quob_battle_pass_module.h"

#include "game/accounts/profile/signed_in.h"
#include "game/community/battle_pass/fab_battle_pass.h"
#include "game/economy/currency/quob_currency_module.h"
#include "game/economy/inventory/granted_reward.h"

namespace vq {

std::vector<BattlePassLevelInfo> QuobGetBattlePassFullInformationResult::GetLevelTreeDetailList() const {
    std::vector<BattlePassLevelInfo> levels;
    // Without a level tree or the player's state there is nothing to build levels from, so the
    // list is empty.
    if (!Instance || !Instance->LevelTree || !ProfileState) return levels;
    std::vector<BattlePassLevel> tree = Instance->GetLevelTree();
    // All levels share one copy of the pass and one of the state, which stay alive as long as any
    // level holds them.
    const auto instance = std::make_shared<const BattlePassInstance>(*Instance);
    const auto state = std::make_shared<const BattlePassUserInfo>(*ProfileState);
    // Three levels give a maxIndex of 2 and indexes 0 to 2; an empty tree gives -1, and the loop
    // never runs.
    const int maxIndex = static_cast<int>(tree.size()) - 1;
    levels.reserve(tree.size());
    for (int index = 0; index <= maxIndex; ++index)
        levels.emplace_back(instance, state, std::move(tree[index]), index, maxIndex);
    return levels;
}

std::vector<BattlePassBankLevel> QuobGetBattlePassFullInformationResult::GetBankLevelTree() const {
    if (!Instance || !ProfileState) return {};
    return Instance->GetBankLevels(ProfileState->PlayerLevel, ProfileState->BankAccess);
}

namespace {

FabBattlePass& Gateway() {
    return FabExecuter::Get<FabBattlePass>();
}

void TakeReward(const std::optional<GrantRewardResult>& reward, const std::function<void()>& between = {}) {
    // Without a reward nothing happens and `between` is not called either, so a caller may read
    // the reward inside it without a check.
    if (reward) TakeGrantedReward(*reward, between);
}

QuobModifyProfileTaskPointsResult& Fill(QuobModifyProfileTaskPointsResult& result,
                                        FunctionModifyTaskResult<QuobProfileTask>& body, bool withCompletion) {
    result.Task = std::move(body.Task);
    // Only the points call reports completion; for a pickup both flags are forced to false,
    // whatever the body says.
    result.CompleteTask = withCompletion && body.CompleteTask;
    result.CompleteTier = withCompletion && body.CompleteTier;
    // The reward is copied and not moved, because the callers still hand out body.RewardResult
    // after this.
    result.ReceivedReward = body.RewardResult;
    return result;
}

}  // namespace

void QuobBattlePassModule::GetProfileStatesFromRequest(QuobBattlePassProfileStateRequest request,
                                                       Done<QuobGetPlayerBattlePassStatesResult> done) {
    const auto take = [](FunctionBattlePassStatesResult& body, auto& result) {
        result.States = std::move(body.ProfileStates);
    };
    Gateway().GetProfileBattlePassStates(SignedInID(), request.SpecificID, Answer(done, take));
}

void QuobBattlePassModule::GetBattlePassStates(Done<QuobGetPlayerBattlePassStatesResult> done) {
    // The blank request names no pass, so the states of all of them are asked for.
    GetProfileStatesFromRequest({}, std::move(done));
}

void QuobBattlePassModule::GetBattlePassState(std::string battlePassID,
                                              Done<QuobGetPlayerBattlePassStatesResult> done) {
    GetProfileStatesFromRequest({std::move(battlePassID)}, std::move(done));
}

void QuobBattlePassModule::GetBattlePassFullInformation(std::string battlePassID,
                                                        Done<QuobGetBattlePassFullInformationResult> done) {
    const auto take = [](FunctionBattlePassFullInfoResult& body, auto& result) {
        result.ProfileState = std::move(body.ProfileState);
        result.Instance = std::move(body.Instance);
    };
    Gateway().GetBattlePassFullInformation(SignedInID(), battlePassID, Answer(done, take));
}

void QuobBattlePassModule::AddExpirienceToInstance(std::string battlePassID, int exp,
                                                   Done<QuobAddExpirienceToInstanceResult> done) {
    const auto take = [this, player = SignedInID()](FunctionAddPassAddExpResult& body, auto& result) {
        // An empty table leaves the result's ID and experience unset and raises nothing. Otherwise
        // the first entry is the answer, as the call was for one pass.
        if (body.ExpTable.empty()) return;
        const auto& [id, value] = *body.ExpTable.begin();
        result.BattlePassID = id;
        result.NewExp = value;
        if (IsSignedIn(player)) OnExpirienceAdded.Raise(id, value);
    };
    Gateway().AddExpirienceToInstance(SignedInID(), exp, battlePassID, Answer(done, take));
}

void QuobBattlePassModule::AddExpirienceToAllActiveInstances(int exp,
                                                             Done<QuobAddExpirienceToAllInstancesResult> done) {
    const auto take = [this, player = SignedInID()](FunctionAddPassAddExpResult& body, auto& result) {
        // The events come first, because the line after the loop moves the table away.
        if (IsSignedIn(player))
            for (const auto& [id, value] : body.ExpTable) OnExpirienceAdded.Raise(id, value);
        result.NewExpTable = std::move(body.ExpTable);
    };
    Gateway().AddExpirienceToInstance(SignedInID(), exp, {}, Answer(done, take));
}

void QuobBattlePassModule::GrantAwardToProfile(std::string battlePassID, int level, bool isPremium,
                                               Done<QuobGrantAwardToPlayerResult> done) {
    const auto take = [this, player = SignedInID()](FunctionBattlePassGrantRewardResult& body, auto& result) {
        result.BattlePassID = body.InstanceID;
        result.IsPremium = body.IsPremium;
        if (body.RewardResult) result.RecivedReward = *body.RewardResult;
        if (!IsSignedIn(player)) return;
        // OnRewardRecived is raised as part of handing out the reward, so a reply without one
        // raises nothing.
        TakeReward(body.RewardResult, [&] { OnRewardRecived.Raise(*body.RewardResult); });
    };
    Gateway().GetRewardFromInstance(SignedInID(), battlePassID, level, isPremium, Answer(done, take));
}

void QuobBattlePassModule::ResetBattlePassStateForProfile(std::string battlePassID,
                                                          Done<QuobResetBattlePassStateResult> done) {
    // The reply's body is not used, so the ID comes from the call's own argument, captured by copy
    // because the reply may come after this method has returned.
    const auto take = [battlePassID](FunctionEmptyResult&, auto& result) { result.BattlePassID = battlePassID; };
    Gateway().ResetInstanceForProfile(SignedInID(), battlePassID, Answer(done, take));
}

void QuobBattlePassModule::GrantTicket(std::string battlePassID, std::string ticketID,
                                       Done<QuobGrantTicketResult> done) {
    const auto take = [this, player = SignedInID()](FunctionGrantTicketResult& body, auto& result) {
        result.BattlePassID = body.BattlePassID;
        result.BattlePassInstanceID = body.BattlePassInstanceID;
        result.TicketID = body.TicketID;
        result.TicketCatalogID = body.TicketCatalogID;
        result.Ticket = body.Ticket;
        if (IsSignedIn(player)) OnTicketPurchased.Raise(result.Ticket);
    };
    Gateway().GrantTicket(SignedInID(), battlePassID, ticketID, Answer(done, take));
}

void QuobBattlePassModule::PurchaseTicket(std::string battlePassID, std::string ticketID,
                                          Done<QuobPurchaseTicketResult> done) {
    const std::string player = SignedInID();
    // The purchase is a chain of three calls: a validation that brings the pass, the catalogue
    // sale, and a closing validation. Each is started from the reply to the one before, so the
    // lambdas capture copies of the IDs and of `done`, which must outlast this method.
    const auto priced = [=, this](BattlePassInstance& pass) {
        const BattlePassTicket* found = pass.FindPaidTicket(ticketID);
        // An unknown ticket and one without a valid price end alike, before the sale is sent.
        if (!found || !found->Price.IsValid()) {
            done(Failed<QuobPurchaseTicketResult>(
                {ServiceCode::InvalidParams, ErrorCode::TICKET_NOT_FOUND, "That ticket is not for sale"}));
            return;
        }
        // `found` points into the pass from this reply, so the ticket and its price are copied for
        // the later steps, which may run after that pass is gone.
        const BattlePassTicket ticket = *found;
        const QuobPrice price = ticket.Price;
        const auto bought = [=, this](PurchaseItemResult&) {
            if (!IsSignedIn(player)) return;
            // The coins are gone, and the ticket given, whatever the step below comes to.
            Get<QuobCurrencyModule>().ChangeRequest(price.CurrencyID);
            // This reply supplies only the IDs; the ticket, its catalogue ID and the price are
            // those kept from the first step.
            const auto take = [=, this](FunctionPostPurchaseTicketResult& body, QuobPurchaseTicketResult& result) {
                result.BattlePassID = body.BattlePassID;
                result.BattlePassInstanceID = body.BattlePassInstanceID;
                result.TicketID = body.TicketID;
                result.Ticket = ticket;
                result.TicketCatalogID = ticket.GetCatalogID();
                result.PriceCode = price.CurrencyID;
                result.PriceValue = price.CurrencyValue;
                if (IsSignedIn(player)) OnTicketPurchased.Raise(ticket);
            };
            // The first and last steps name the same player, the one who began the purchase,
            // because the ID is not asked for again.
            Gateway().PostPurchaseValidation(player, battlePassID, ticketID, Answer(done, take));
        };
        Gateway().PurchaseTicket(ticket.GetCatalogID(), price.CurrencyID, price.CurrencyValue, Then(done, bought));
    };
    Gateway().PrePurchaseValidation(player, battlePassID, ticketID, Then(done, priced));
}

void QuobBattlePassModule::AddBattlePassTaskPoints(std::string battlePassID, std::string taskID, int points,
                                                   Done<QuobModifyProfileTaskPointsResult> done) {
    const auto take = [player = SignedInID()](FunctionModifyTaskResult<QuobProfileTask>& body, auto& result) {
        Fill(result, body, true);
        if (IsSignedIn(player)) TakeReward(body.RewardResult);
    };
    Gateway().AddBattlePassTaskPoints(SignedInID(), battlePassID, taskID, points, Answer(done, take));
}

void QuobBattlePassModule::GetBattlePassTasksForProfile(std::string battlePassID,
                                                        Done<QuobGetTasksForProfileResult> done) {
    const auto take = [](FunctionProfileTasksResult& body, auto& result) {
        result.Tasks = std::move(body.Tasks);
        result.ResetDate = body.NextResetDate;
    };
    Gateway().GetBattlePassTasks(SignedInID(), battlePassID, Answer(done, take));
}

void QuobBattlePassModule::PickupBattlePassTaskReward(std::string battlePassID, std::string taskID,
                                                      Done<QuobModifyProfileTaskPointsResult> done) {
    const auto take = [player = SignedInID()](FunctionModifyTaskResult<QuobProfileTask>& body, auto& result) {
        Fill(result, body, false);
        // Both task calls hand out their reward without passing a `between`, so they do not raise
        // OnRewardRecived here as a level's reward does.
        if (IsSignedIn(player)) TakeReward(body.RewardResult);
    };
    Gateway().PickupBattlePassTaskReward(SignedInID(), battlePassID, taskID, Answer(done, take));
}

}  // namespace vq
