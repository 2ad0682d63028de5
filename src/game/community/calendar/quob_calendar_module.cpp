/*
 * Runs the calendar operations for the signed-in player: each sends that player's ID through
 * FabCalendar and copies the answer into the caller's result. Operations that change a calendar
 * also raise an event, which the badge uses to count again. They note the player's ID when the
 * request starts and compare it when the answer arrives, so an answer that outlives its session
 * raises no event and pays nothing into another account's balances.
 */
#include "game/community/calendar/quob_calendar_module.h"

#include "game/accounts/profile/signed_in.h"
#include "game/community/calendar/fab_calendar.h"
#include "game/economy/currency/quob_currency_module.h"
#include "game/economy/inventory/granted_reward.h"

namespace vq {

void QuobCalendarModule::GetAllAvailableCalendars(Done<QuobGetAllCalendarsResult> done) {
    const auto take = [](FunctionAllCalendarsResult& body, auto& result) {
        result.Instances = std::move(body.Instances);
    };
    FabExecuter::Get<FabCalendar>().GetAllAvailableCalendars(SignedInID(), Answer(done, take));
}

void QuobCalendarModule::GetCalendarByID(std::string calendarID, Done<QuobGetCalendarResult> done) {
    const auto take = [](CalendarInstance& body, auto& result) { result.Calendar = std::move(body); };
    FabExecuter::Get<FabCalendar>().GetCalendarByID(SignedInID(), calendarID, Answer(done, take));
}

void QuobCalendarModule::PickupReward(std::string calendarID, int positionIndex, Done<QuobPickupCalendarReward> done) {
    const auto take = [player = SignedInID()](FunctionPickupCalendarRewardResult& body, auto& result) {
        result.UpdatedPosition = body.UpdatedPosition;
        result.RewardResult = body.RewardResult;
        // An answer that names no reward paid changes neither the balances nor the inventory here.
        if (IsSignedIn(player) && body.RewardResult.OriginReward) TakeGrantedReward(body.RewardResult);
    };
    // Raised once take has filled the result and applied the reward, so listeners do not run ahead
    // of it. The event goes out even when the answer names no reward paid.
    const auto after = [this, player = SignedInID()](const QuobPickupCalendarReward& result) {
        if (IsSignedIn(player)) OnRewardCollected.Raise(result.RewardResult);
    };
    FabExecuter::Get<FabCalendar>().PickupReward(SignedInID(), calendarID, positionIndex, Answer(done, take, after));
}

void QuobCalendarModule::ResetCalendar(std::string calendarID, Done<QuobResetCalendarResult> done) {
    const auto take = [this, player = SignedInID()](CalendarInstance& body, auto& result) {
        result.NewCalendar = body;
        if (IsSignedIn(player)) OnCalendarReseted.Raise(result.NewCalendar);
    };
    FabExecuter::Get<FabCalendar>().ResetCalendar(SignedInID(), calendarID, Answer(done, take));
}

void QuobCalendarModule::GetCalendarBadge(Done<QuobBadgeResult> done) {
    const auto take = [](auto& body, auto& result) { result.Count = body.Count; };
    FabExecuter::Get<FabCalendar>().GetCalendarBadge(SignedInID(), Answer(done, take));
}

void QuobCalendarModule::GrantCalendar(std::string calendarID, Done<QuobGrantCalendarResult> done) {
    const auto take = [this, player = SignedInID()](CalendarInstance& body, auto& result) {
        result.NewCalendar = body;
        if (IsSignedIn(player)) OnCalendarGranted.Raise(result.NewCalendar);
    };
    FabExecuter::Get<FabCalendar>().GrantCalendar(SignedInID(), calendarID, Answer(done, take));
}

void QuobCalendarModule::PurchaseCalendar(std::string calendarID, Done<QuobPurchaseCalendarResult> done) {
    const std::string player = SignedInID();
    // Three calls in a chain: validation gives the price, the sale charges it, and a read fetches
    // the bought calendar. The steps run after this function has returned, so they capture by
    // copy; references to its locals would dangle.
    const auto priced = [=, this](FunctionCalendarPurchaseValidationResult& validation) {
        // The server's price is used for both the sale and the report: a validation answering 50
        // sells at 50 and gives PriceValue 50.
        const QuobPrice price = validation.Price;
        const auto bought = [=, this](PurchaseItemResult&) {
            if (!IsSignedIn(player)) return;
            // The coins are gone whatever the read below comes to.
            Get<QuobCurrencyModule>().ChangeRequest(price.CurrencyID);
            const auto take = [=, this](CalendarInstance& calendar, QuobPurchaseCalendarResult& result) {
                result.PurchasedInstance = calendar;
                result.PriceCode = price.CurrencyID;
                result.PriceValue = price.CurrencyValue;
                // Raised from the read and not from the sale, because the sale's answer is not a
                // calendar and listeners expect one.
                if (IsSignedIn(player)) OnCalendarPurchased.Raise(result.PurchasedInstance);
            };
            // Reads with the buyer's ID noted at the start, not with whoever is signed in by now.
            FabExecuter::Get<FabCalendar>().GetCalendarByID(player, calendarID, Answer(done, take));
        };
        FabExecuter::Get<FabCalendar>().PurchaseCalendar(calendarID, price.CurrencyID, price.CurrencyValue,
                                                         Then(done, bought));
    };
    FabExecuter::Get<FabCalendar>().PrePurchaseValidation(player, calendarID, Then(done, priced));
}

}  // namespace vq
