/*
 * Counts purchases of limited store items in periods that end at midnight on the player's own
 * calendar. Building a `PurchaseLimit` reads the stored row and, when its period is over, works
 * out the next one in memory; `CountPurchase` is what stores it. The noted zone offset matters at
 * that moment alone, so a later change of zone leaves a running period as it is.
 */
#include "server/cloud/economy/purchase_limits.h"

namespace vq::server {
namespace {

using namespace std::chrono;

constexpr Duration kFarthestZone = hours(14);
constexpr Date kNever = sys_days(year(2200) / January / 1);

// Gives the first midnight past the period, which already belongs to the next one. For Sunday the
// 14th, `weekday(today) - Monday` is 6 days, so the week ends on Monday the 15th. A month is added
// to the 1st, since 31 January plus a month is no date.
Date EndOfPeriod(DatePeriod period, Date within) {
    const sys_days today = floor<days>(within);
    const year_month_day date(today);
    switch (period) {
        case DatePeriod::Day: return today + days(1);
        case DatePeriod::Week: return today - (weekday(today) - Monday) + days(7);
        case DatePeriod::Month: return sys_days(date.year() / date.month() / 1 + months(1));
        case DatePeriod::Year: return sys_days((date.year() + years(1)) / January / 1);
        default: return kNever;
    }
}

Duration ZoneOffset(Call& call) {
    return Duration(call.db.One<int>("SELECT ahead FROM time_zones WHERE profile = ?", call.profile).value_or(0));
}

}  // namespace

// A call made for someone else's profile leaves its offset alone, and an unchanged offset causes
// no write.
void NoteZoneOffset(Call& call, int offset) {
    const Duration ahead = std::clamp(Duration(offset), -kFarthestZone, kFarthestZone);
    if (call.profile == call.caller && ahead != ZoneOffset(call))
        call.db.Execute("REPLACE INTO time_zones VALUES (?, ?)", call.profile, ahead.count());
}

PurchaseLimit::PurchaseLimit(Call& call, std::string_view storeID, const ShelfItem& item)
    : call_(call), storeID_(storeID), item_(item) {
    const auto stored = call.db.One<int, Date, Date>(
        "SELECT bought, ends, local_end FROM purchase_limits WHERE profile = ? AND store = ? AND item = ?",
        call.profile, storeID, item.ItemID);
    if (stored) std::tie(bought_, ends_, localEnd_) = *stored;
    if (call.now < ends_) return;

    // Each period is a later page of the calendar than the last. Otherwise a player who always claimed to be a moment
    // before midnight would get a new day with every purchase.
    const Duration ahead = ZoneOffset(call);
    bought_ = 0;
    // Say a daily period ended at midnight into the 6th at UTC+2, so at 22:00 UTC on the 5th. At
    // UTC-3 the player's clock then reads 19:00 on the 5th; the old end counts instead, and the
    // new period lasts until midnight into the 7th, 03:00 UTC.
    localEnd_ = EndOfPeriod(item.QuanityLimitPeriod, std::max(call.now + ahead, localEnd_));
    ends_ = localEnd_ - ahead;
}

StoreLimitationInfo PurchaseLimit::Info() const {
    // Nothing is left, rather than less than nothing, when the title's limit is now below the
    // count.
    return {item_.QuanityLimitPeriod, item_.QuantityLimit, std::max(item_.QuantityLimit - bought_, 0), ends_};
}

void PurchaseLimit::RequireLeft() const {
    if (bought_ >= item_.QuantityLimit) Refuse(ErrorCode::STORE_ITEM_NOT_AVAILABLE, "You have bought all of those");
}

void PurchaseLimit::CountPurchase() {
    RequireLeft();
    call_.db.Execute("REPLACE INTO purchase_limits VALUES (?, ?, ?, ?, ?, ?)", call_.profile, storeID_, item_.ItemID,
                     ++bought_, ends_, localEnd_);
}

void PurchaseLimit::Revoke() {
    call_.db.Execute("DELETE FROM purchase_limits WHERE profile = ? AND store = ? AND item = ?", call_.profile,
                     storeID_, item_.ItemID);
}

void AddPurchaseLimits(Features& features) {
    features.Migrate("purchase_limits", {R"(
        CREATE TABLE time_zones (
            profile TEXT PRIMARY KEY REFERENCES profiles ON DELETE CASCADE,
            ahead INTEGER NOT NULL
        ) WITHOUT ROWID;
        CREATE TABLE purchase_limits (
            profile TEXT NOT NULL REFERENCES profiles ON DELETE CASCADE,
            store TEXT NOT NULL,
            item TEXT NOT NULL,
            bought INTEGER NOT NULL,
            ends INTEGER NOT NULL,
            local_end INTEGER NOT NULL,
            PRIMARY KEY (profile, store, item)
        ) WITHOUT ROWID)"});
}

}  // namespace vq::server
