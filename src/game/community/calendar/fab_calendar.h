/*
 * Turns each calendar operation into one Execute call with a method, a request and the caller's
 * reply. It adds no state of its own and passes answers on unjudged. The server functions share
 * the request that Request builds, while the sale names only the catalogue, the item and the
 * price. Buying therefore takes several calls, which the calendar module puts in order.
 */
#pragma once

#include "game/backend/core/date_utils.h"
#include "game/backend/core/fab_executer.h"
#include "protocol/community/calendar.h"
#include "protocol/constants.h"
#include "protocol/economy/purchase.h"

namespace vq {

class FabCalendar : public FabExecuter {
public:
    void GetAllAvailableCalendars(std::string profileID, Reply<FunctionAllCalendarsResult> reply) {
        Execute(ServerFunctions::GetAllCalendarsMethod, Request(profileID, {}), reply);
    }
    void GetCalendarByID(std::string profileID, std::string calendarID, Reply<CalendarInstance> reply) {
        Execute(ServerFunctions::GetCalendarMethod, Request(profileID, calendarID), reply);
    }
    // `index` is the day's Position, counted from zero: the slot titled "Day 3" sends 2.
    void PickupReward(std::string profileID, std::string calendarID, int index,
                      Reply<FunctionPickupCalendarRewardResult> reply) {
        Execute(ServerFunctions::PickupCalendarRewardMethod,
                FunctionCalendarRewardRequest{Request(profileID, calendarID), index}, reply);
    }
    void ResetCalendar(std::string profileID, std::string calendarID, Reply<CalendarInstance> reply) {
        Execute(ServerFunctions::ResetCalendarMethod, Request(profileID, calendarID), reply);
    }
    void GetCalendarBadge(std::string profileID, Reply<FunctionBadgeResult> reply) {
        Execute(ServerFunctions::GetCalendarBadgeMethod, Request(profileID, {}), reply);
    }
    void GrantCalendar(std::string profileID, std::string calendarID, Reply<CalendarInstance> reply) {
        Execute(ServerFunctions::GrantCalendarMethod, Request(profileID, calendarID), reply);
    }
    // The answer's Price supplies the currency and amount that PurchaseCalendar needs, so this
    // call comes first.
    void PrePurchaseValidation(std::string profileID, std::string calendarID,
                               Reply<FunctionCalendarPurchaseValidationResult> reply) {
        Execute(ServerFunctions::PreCalendarPurchaseProccessMethod, Request(profileID, calendarID), reply);
    }
    /// The catalogue's sale, whose item is the calendar.
    void PurchaseCalendar(std::string calendarID, std::string currencyCode, int amount,
                          Reply<PurchaseItemResult> reply) {
        Execute(ServiceCalls::PurchaseItem,
                PurchaseItemRequest{std::string(CatalogKeys::Calendars), calendarID, currencyCode, amount}, reply);
    }

private:
    // The zone offset is asked for at each call rather than kept, and goes with every server
    // function here.
    static FunctionCalendarRequest Request(std::string profileID, std::string calendarID) {
        return {{std::move(profileID)}, std::move(calendarID), DateUtils::GetZoneOffset()};
    }
};

using IFabCalendar = FabCalendar;

}  // namespace vq
