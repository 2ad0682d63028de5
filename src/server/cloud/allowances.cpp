/*
 * Counts what a player has used of one thing within a period of the player's own calendar. The
 * constructor loads the stored count, or begins a new period in memory when the old one is over,
 * and `Use` is what stores it. The counts are read once, so an `Allowance` must not outlive its
 * call's transaction.
 */
#include "server/cloud/allowances.h"

#include "server/cloud/features.h"

namespace vq::server {
namespace {

using namespace std::chrono;

constexpr Duration kFarthestZone = hours(14);
// All time ends at an ordinary date, so comparing with `ends_` needs no special case.
constexpr Date kNever = sys_days(year(2200) / January / 1);

// Gives the midnight at which the next period begins, on the same calendar as `within`. For a
// week, Wednesday the 15th goes back 2 days to Monday and on 7 to Monday the 20th.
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

}  // namespace

Duration ZoneOffset(const Call& call) {
    return Duration(call.db.One<int>("SELECT ahead FROM time_zones WHERE profile = ?", call.profile).value_or(0));
}

void NoteZoneOffset(Call& call, int offset) {
    const Duration ahead = std::clamp(Duration(offset), -kFarthestZone, kFarthestZone);
    // An operator's zone must not replace that of the player acted for. An unchanged zone returns
    // before `RequireWriter`, which lets a read stay on its reader.
    if (call.profile != call.caller || ahead == ZoneOffset(call)) return;
    call.RequireWriter();
    call.db.Execute("REPLACE INTO time_zones VALUES (?, ?)", call.profile, ahead.count());
}

Allowance::Allowance(Call& call, std::string kind, std::string key, DatePeriod period, int limit)
    : call_(call), kind_(std::move(kind)), key_(std::move(key)), limit_(limit) {
    const auto stored = call.db.One<int, Date, Date>(
        "SELECT used, ends, local_end FROM allowances WHERE profile = ? AND kind = ? AND key = ?", call.profile, kind_,
        key_);
    if (stored) std::tie(used_, ends_, localEnd_) = *stored;
    // Without a stored row `ends_` is still the epoch, so a first use begins a period too.
    if (call.now < ends_) return;

    // Each period is a later page of the calendar than the last. Otherwise a player who always claimed to be a moment
    // before midnight would get a new day with every use.
    const Duration ahead = ZoneOffset(call);
    used_ = 0;
    // Say a day ended at local midnight of the 7th in zone +14, which is 10:00 UTC on the 6th. If
    // the player now claims -10, the local clock reads only the 6th, but the later `localEnd_`
    // wins and the new day runs until the 8th.
    localEnd_ = EndOfPeriod(period, std::max(call.now + ahead, localEnd_));
    ends_ = localEnd_ - ahead;
}

void Allowance::Use(int count) {
    VQ_ASSERT(Allows(count) && "the caller checks what is allowed");
    used_ += count;
    // A new period is first stored here. Until then, each `Allowance` works out its end afresh
    // from the clock and the zone.
    call_.db.Execute("REPLACE INTO allowances VALUES (?, ?, ?, ?, ?, ?)", call_.profile, kind_, key_, used_, ends_,
                     localEnd_);
}

void Allowance::Revoke() {
    used_ = 0;
    // The row takes its `local_end` along, so the next `Allowance` for this key starts from the
    // present clock alone.
    call_.db.Execute("DELETE FROM allowances WHERE profile = ? AND kind = ? AND key = ?", call_.profile, kind_, key_);
}

void AddAllowances(Features& features) {
    // Named for the store's purchase limits, which were its first use: stored databases know it by that name.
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
        ) WITHOUT ROWID)",
                                         R"(
        CREATE TABLE allowances (
            profile TEXT NOT NULL REFERENCES profiles ON DELETE CASCADE,
            kind TEXT NOT NULL,
            key TEXT NOT NULL,
            used INTEGER NOT NULL,
            ends INTEGER NOT NULL,
            local_end INTEGER NOT NULL,
            PRIMARY KEY (profile, kind, key)
        ) WITHOUT ROWID;
        INSERT INTO allowances SELECT profile, 'store/' || store, item, bought, ends, local_end FROM purchase_limits;
        DROP TABLE purchase_limits)"});
}

}  // namespace vq::server
