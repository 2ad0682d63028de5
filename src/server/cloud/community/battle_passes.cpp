/*
 * Works out which run of a battle pass is current, keeps one stored state per player and pass, and
 * answers the calls that show it, add experience, hand out rewards, apply tickets and serve tasks.
 * Runs are computed from a schedule and the call's time, so no job ends them: the player's next
 * call that reaches See notices that the stored state belongs to another run, settles it and
 * begins a new one. Handlers that change the state alter the copy that See returned and write it
 * back whole with Store. AddBattlePasses checks the title's data before providing it, and the
 * arithmetic here relies on those checks, such as a step and a duration above 0.
 */
#include <cmath>
#include <set>

#include "protocol/community/battle_pass.h"
#include "protocol/community/events.h"
#include "server/cloud/allowances.h"
#include "server/cloud/community/event_actions.h"
#include "server/cloud/community/notifications.h"
#include "server/cloud/community/profile_tasks.h"
#include "server/cloud/economy/purchase.h"
#include "server/cloud/economy/rewards.h"
#include "server/cloud/economy/wallet.h"
#include "server/cloud/feature.h"

namespace vq::server {
namespace {

using namespace std::chrono;

// Bounds the zone that a request names on both sides, so that it can shift the player's midnight
// by 14 hours at most.
constexpr Duration kMostZoneOffset = hours(14);

/// One run of a pass: runs follow each other, each `DurationInHours` long, from the pass's origin.
struct Run {
    // Made of the pass's id, the origin in seconds and the run's number, as in "p.1000.2". A
    // stored state belongs to the current run exactly when the two ids are equal.
    std::string instance;
    Date start;
    // Exclusive: at this very instant the next run is the current one.
    Date ends;
};

/// Where the runs of a pass start from, and whether they go on: the title's, unless an event has started or stopped
/// the pass since.
struct Schedule {
    bool running = false;
    Date origin;
};

// A row written by an event replaces both the title's IsActive and its StartDate, so a pass that
// an event stopped stays stopped, whatever the title says, until an event starts it again.
Schedule ScheduleOf(const Call& call, const BattlePassInstance& pass) {
    const auto row =
        call.db.One<bool, Date>("SELECT running, origin FROM battle_pass_schedules WHERE pass = ?", pass.ID);
    if (row) return {std::get<0>(*row), std::get<1>(*row)};
    // Without a start date the pass does not run, so the default date put in its place is not used
    // as an origin.
    return {pass.IsActive && pass.StartDate, pass.StartDate.value_or(Date{})};
}

// With an origin of 1 January 00:00 and a duration of 168 hours, a call on 16 January at 12:00
// comes 372 hours later: 372 / 168 gives run 2, which lasts from 15 to 22 January. Nothing is read
// but the schedule, so two calls at the same time agree on the run.
std::optional<Run> CurrentRun(const Call& call, const BattlePassInstance& pass) {
    const Schedule schedule = ScheduleOf(call, pass);
    if (!schedule.running || call.now < schedule.origin) return std::nullopt;
    const Duration length = hours(pass.DurationInHours);
    // Dividing two durations gives a whole number and drops the rest. The check above keeps the
    // difference from being negative, so dropping the rest means rounding down, and Check has made
    // sure that the length is not 0.
    const int64_t count = (call.now - schedule.origin) / length;
    const Date start = schedule.origin + count * length;
    // The origin is part of the id because a restarted pass counts from 0 again; without it, run 0
    // after a restart would pass for run 0 before it, and old states would carry over.
    const int64_t origin = duration_cast<seconds>(schedule.origin.time_since_epoch()).count();
    return Run{fmt::format("{}.{}.{}", pass.ID, origin, count), start, start + length};
}

/// The pass as a player sees it: its current run, if it has one.
BattlePassInstance Shown(const BattlePassInstance& pass, const std::optional<Run>& run) {
    BattlePassInstance shown = pass;
    shown.IsActive = run.has_value();
    shown.InstanceID = run ? run->instance : "";
    shown.StartDate = run ? std::optional(run->start) : std::nullopt;
    shown.EndDate = run ? std::optional(run->ends) : std::nullopt;
    shown.GetFreeTicket();
    return shown;
}

// Gives a reference into the title's data rather than a copy, which is why Seen can hold on to the
// pass for the rest of the call.
const BattlePassInstance& RequirePass(const Call& call, std::string_view id) {
    const BattlePassInstance* pass = call.Get<BattlePassData>().Find(id);
    if (!pass) Refuse(ErrorCode::BATTLE_PASS_NOT_FOUND, "There is no such battle pass");
    return *pass;
}

// The number counts Duration's own ticks, not hours. A value out of range is pulled to the nearest
// bound rather than refused.
Duration ZoneOf(int timeZone) {
    return std::clamp<Duration>(Duration(timeZone), -kMostZoneOffset, kMostZoneOffset);
}

/// The player's midnight that began their day.
Date MidnightBefore(Date now, int timeZone) {
    // The time is moved into the player's zone, cut to the day, and moved back. At 23:30 UTC, a
    // player 2 hours ahead has 01:30 on the next day, so their day began at 22:00 UTC.
    const Duration ahead = ZoneOf(timeZone);
    return Date(floor<days>(now + ahead)) - ahead;
}

/// The player's state in one pass, as stored: one run's, or, once settled, none.
struct Stored {
    // False when the player has no row for the pass; the other fields then hold their defaults.
    bool exists = false;
    bool settled = false;  ///< The run that it belongs to has ended and its rewards have gone out.
    BattlePassUserData state;
    std::vector<std::string> sold;  ///< Tickets that sales applied in the run, the last at the end.
    Date ends;                      ///< Of the run, as it was when the state began.
};

// A missing row is no error: it gives a Stored whose `exists` is false, from which See begins the
// first state.
Stored Load(const Call& call, std::string_view pass) {
    const auto row = call.db.One<bool, BattlePassUserData, std::vector<std::string>, Date>(
        "SELECT settled, state, sold, ends FROM battle_pass_states WHERE profile = ? AND pass = ?", call.profile, pass);
    if (!row) return {};
    const auto& [settled, state, sold, ends] = *row;
    return {true, settled, state, sold, ends};
}

// Replaces the whole row, whose key is the profile and the pass. A player therefore has one row
// per pass, and storing a new run's state wipes out the old one's, so the old run must be settled
// first. The pass's id is taken from the state itself, which must have it set by then.
void Store(Call& call, const Stored& stored) {
    call.RequireWriter();
    call.db.Execute("REPLACE INTO battle_pass_states VALUES (?, ?, ?, ?, ?, ?)", call.profile,
                    stored.state.BattlePassID, stored.settled, stored.state, stored.sold, stored.ends);
}

/// What the player holds: the free ticket's access, the held tickets', and what consumables and grants gave.
BattlePassInstanceAccess AccessOf(const BattlePassInstance& pass, const BattlePassUserData& state) {
    // Stands in for a free ticket that the title leaves out: a multiplier of 1 and nothing else
    // set.
    static const BattlePassTicket kNoTicket{{.ExpMultiply = 1}};
    static const std::vector<BattlePassTicket> kNoTickets;
    // Copies the access part of the state, which holds what GrantPremium and consumable tickets
    // switched on. The stored state itself stays as it was.
    BattlePassInstanceAccess access = state;
    const BattlePassTicket& free = pass.FreeTicket ? *pass.FreeTicket : kNoTicket;
    access.Grant(free);
    // A multiplier of 0 or less counts as 1, so a ticket that leaves the field unset does not wipe
    // out the experience gained.
    const auto factor = [](float multiply) { return multiply > 0 ? multiply : 1.0f; };
    float product = factor(free.ExpMultiply);
    // Held tickets multiply together, unless one overrides. A free ticket of 1 with held tickets
    // of 2 and 1.5 gives 3; if the last one overrides, the result is 1.5. Among several that
    // override, the one listed last in the pass wins, not the one bought last.
    std::optional<float> overridden;
    // Goes through the pass's tickets and not the player's list, so a held id that the pass does
    // not list gives no access.
    for (const BattlePassTicket& ticket : pass.PaidTickets ? *pass.PaidTickets : kNoTickets) {
        if (std::ranges::find(state.PurchasedTickets, ticket.GetCatalogID()) == state.PurchasedTickets.end()) continue;
        access.Grant(ticket);
        product *= factor(ticket.ExpMultiply);
        if (ticket.OverrideExpMultiply) overridden = factor(ticket.ExpMultiply);
    }
    // Set after the grants, so that it replaces whatever multiplier the state or Grant left there.
    access.ExpMultiply = overridden.value_or(product);
    return access;
}

BattlePassUserInfo InfoOf(const Call& call, const BattlePassInstance& pass, const std::optional<Run>& run,
                          const BattlePassUserData& state) {
    BattlePassUserInfo info;
    // Assigns just the access part of the info; the fields that belong to the info itself are
    // filled in below.
    static_cast<BattlePassInstanceAccess&>(info) = AccessOf(pass, state);
    info.ProfileID = call.profile;
    info.BattlePassID = pass.ID;
    info.InstanceID = run ? run->instance : "";
    info.BattlePassName = pass.DisplayName;
    info.IsActive = run.has_value();
    info.ExpStep = pass.ExpStep;
    info.PlayerExp = state.CurrentExp;
    // Levels count from 0, so the last index is one less than their number, and is kept from
    // falling below 0.
    const int lastIndex = std::max(pass.GetMaxLevelCount() - 1, 0);
    // With an ExpStep of 100 and 5 levels, 250 points give level 2 with 50 points into it. At 620
    // points the division gives 6, the level stays at 4, and the 220 points beyond its start are
    // shown as 100, a full level.
    info.PlayerLevel = std::min(state.CurrentExp / pass.ExpStep, lastIndex);
    info.ExpOfCurrentLevel = std::min(state.CurrentExp - info.PlayerLevel * pass.ExpStep, pass.ExpStep);
    info.CollectedSimpleReward = state.CollectedSimpleReward;
    info.CollectedPremiumReward = state.CollectedPremiumReward;
    info.PurchasedTickets = state.PurchasedTickets;
    info.EndDate = run ? std::optional(run->ends) : std::nullopt;
    info.LimitStartDate = state.LimitStartDate;
    info.CustomDataClassName = pass.CustomDataClassName;
    info.CustomRawData = pass.CustomRawData;
    return info;
}

constexpr BattlePassRewardType kKinds[] = {BattlePassRewardType::DEFAULT, BattlePassRewardType::PREMIUM};

// A missing reward and an empty one count alike: neither adds to the badge, and GetReward refuses
// both as not found.
bool HasReward(const BattlePassLevelInfo& level, BattlePassRewardType kind) {
    const std::optional<RewardObject>& reward = level.GetReward(kind);
    return reward && !reward->IsEmpty();
}

/// Level `index` of the tree, extra levels included when they are enabled; null past its end.
const BattlePassLevel* LevelAt(const BattlePassInstance& pass, int index) {
    // GetReward passes the request's index straight in, so negative and too large ones must come
    // out as null. std::cmp_greater_equal compares the signed index with the unsigned size without
    // converting its sign.
    const auto within = [&](const std::optional<std::vector<BattlePassLevel>>& levels) -> const BattlePassLevel* {
        if (!levels || index < 0 || std::cmp_greater_equal(index, levels->size())) return nullptr;
        return &(*levels)[index];
    };
    if (const BattlePassLevel* level = within(pass.LevelTree)) return level;
    if (!pass.ExtraLevelsEnabled) return nullptr;
    // Extra levels are numbered on from the main tree: with 10 main levels, index 12 is number 2
    // of the extra ones.
    index -= pass.LevelTree ? static_cast<int>(pass.LevelTree->size()) : 0;
    return within(pass.ExtraLevelTree);
}

/// The title's pass, which lives as long as the service, as the levels' rules read it.
std::shared_ptr<const BattlePassInstance> Borrowed(const BattlePassInstance& pass) {
    // The aliasing constructor, given an empty owner, makes a pointer that is not null but owns
    // nothing, so dropping it deletes nothing. That holds only while the pass outlives the levels
    // that keep the pointer.
    return {std::shared_ptr<const void>(), &pass};
}

/// Each level of the tree for the player, as the game's slots see it.
std::vector<BattlePassLevelInfo> LevelsOf(const BattlePassInstance& pass, const BattlePassUserInfo& info) {
    // A copy, from which the loop below can move the levels out without touching the title's data.
    std::vector<BattlePassLevel> tree = pass.GetLevelTree();
    const auto instance = Borrowed(pass);
    // One copy of the info, shared by all the levels. It is a snapshot: later changes to `info` do
    // not show in them.
    const auto state = std::make_shared<const BattlePassUserInfo>(info);
    std::vector<BattlePassLevelInfo> levels;
    // An empty tree gives -1, and the loop does not run.
    const int last = static_cast<int>(tree.size()) - 1;
    for (int index = 0; index <= last; ++index)
        levels.emplace_back(instance, state, std::move(tree[index]), index, last);
    return levels;
}

/// The rewards that could be collected at `now`.
RewardObject Collectable(const BattlePassInstance& pass, const BattlePassUserInfo& info, Date now, int* count) {
    // Adds up both kinds of reward over all levels. The caller chooses `now`, because Settle has
    // to ask about a moment that has passed.
    RewardObject sum;
    for (const BattlePassLevelInfo& level : LevelsOf(pass, info))
        for (const BattlePassRewardType kind : kKinds)
            if (HasReward(level, kind) && level.IsRewardAvailableToCollect(kind, now)) {
                sum = sum.MergeReward(level.GetReward(kind));
                // Counts on from the caller's value, one for each reward rather than each level,
                // so a level with both kinds open adds 2.
                if (count) ++*count;
            }
    return sum;
}

/// Hands out, once, what a player is owed for a run that has ended: the bank rewards of the levels they reached, and
/// with `AutomaticRewardOnEnd` what they had left to collect.
void Settle(Call& call, const BattlePassInstance& pass, Stored& stored) {
    // Asked for before anything is delivered, so that no reward goes out from a call that cannot
    // also store that it did.
    call.RequireWriter();
    BattlePassUserData& state = stored.state;
    // A run that an event stopped ended earlier than planned.
    const Run ended{state.InstanceID, {}, std::min(stored.ends, call.now)};
    // Takes the ended run as its run, so that the info still counts as active and carries the
    // run's end date. The start in `ended` may stay empty because InfoOf does not read it.
    const BattlePassUserInfo info = InfoOf(call, pass, ended, state);
    // Both the pass and the player's own access must open the bank. The rewards of the levels
    // reached are merged first, so that the player gets one delivery and not one per level.
    if (pass.BankEnabled && info.BankAccess) {
        RewardObject bank;
        for (const BattlePassBankLevel& level : pass.GetBankLevels(info.PlayerLevel, true))
            if (level.Reached) bank = bank.MergeReward(level.Reward);
        if (!bank.IsEmpty()) Deliver(call, call.profile, pass.BankRewardDelivery, bank);
    }
    // Judged by the same rules as the badge, so premium rewards and extra levels that the player
    // has no access to are left out here too.
    if (pass.AutomaticRewardOnEnd) {
        // At the last moment of the run, so that the daily limit holds back what it held back then.
        const RewardObject left = Collectable(pass, info, ended.ends - milliseconds(1), nullptr);
        if (!left.IsEmpty()) Deliver(call, call.profile, pass.AutomaticRewardDelivery, left);
    }
    // While the pass has no new run, this flag alone keeps See from paying the same run again.
    // Once there is one, See replaces the row.
    stored.settled = true;
    Store(call, stored);
}

/// The player's state in the pass's current run, settling the one before if it has ended. A run's state begins at the
/// player's first call in it, which also starts the daily limit at the midnight of their zone.
struct Seen {
    // Refers to the title's data, while `stored` is the caller's own copy: changes to it are lost
    // unless they are given to Store.
    const BattlePassInstance& pass;
    std::optional<Run> run;
    Stored stored;

    // The namespace must be named, since inside the struct the plain name finds this member and
    // not the function.
    BattlePassInstance Shown() const { return server::Shown(pass, run); }
};

// A stored id of "p.1000.2" when "p.1000.3" is current means that run 2 is over: it is settled,
// then its row is replaced by an empty state for run 3. A player who stayed away for several runs
// has just the one stored run settled, as the runs between have no state.
Seen See(Call& call, const BattlePassInstance& pass, int timeZone) {
    Seen seen{pass, CurrentRun(call, pass), Load(call, pass.ID)};
    Stored& stored = seen.stored;
    const std::string current = seen.run ? seen.run->instance : "";
    // Comes before the two steps below, since both overwrite the state that Settle has to read. It
    // also applies when the pass has stopped and there is no current run at all.
    if (stored.exists && !stored.settled && stored.state.InstanceID != current) Settle(call, pass, stored);
    if (seen.run && (!stored.exists || stored.state.InstanceID != current)) {
        // The planned end is kept with the state because Settle runs when CurrentRun no longer
        // tells about this run.
        stored = {true, false, BattlePassUserData{}, {}, seen.run->ends};
        stored.state.BattlePassID = pass.ID;
        stored.state.InstanceID = current;
        // Fixed for the whole run: a request that names another zone later does not move the day
        // on which the limit began.
        stored.state.LimitStartDate = MidnightBefore(call.now, timeZone);
        Store(call, stored);
    }
    // Between runs the player sees an empty state. It is not stored, so the row keeps the settled
    // run as it was.
    if (!seen.run) stored.state = {.BattlePassID = pass.ID};
    return seen;
}

// Adds the badge to the plain info. The count is written into the same object that Collectable
// reads, which works because LevelsOf copies the info before the counting starts.
BattlePassUserInfo InfoOf(const Call& call, const Seen& seen) {
    BattlePassUserInfo info = InfoOf(call, seen.pass, seen.run, seen.stored.state);
    Collectable(seen.pass, info, call.now, &info.RewardBadgeCount);
    return info;
}

// For calls that make sense only during a run. See comes first, so an ended run is settled on the
// way even though the call is then refused.
Seen SeeRunning(Call& call, const BattlePassInstance& pass, int timeZone) {
    Seen seen = See(call, pass, timeZone);
    if (!seen.run) Refuse(ErrorCode::BATTLE_PASS_NOT_ACTIVE, "That battle pass is not running now");
    return seen;
}

// An unnamed pass means all of them, including those that are not running, which come back as
// inactive with an empty state.
FunctionBattlePassStatesResult GetStates(Call& call, const FunctionBattlePassRequest& request) {
    FunctionBattlePassStatesResult result;
    if (!request.BattlePassID.empty()) {
        result.ProfileStates.push_back(
            InfoOf(call, See(call, RequirePass(call, request.BattlePassID), request.TimeZone)));
        return result;
    }
    for (const BattlePassInstance& pass : call.Get<BattlePassData>().Instances)
        result.ProfileStates.push_back(InfoOf(call, See(call, pass, request.TimeZone)));
    return result;
}

FunctionBattlePassFullInfoResult GetFullInformation(Call& call, const FunctionBattlePassRequest& request) {
    const Seen seen = See(call, RequirePass(call, request.BattlePassID), request.TimeZone);
    return {InfoOf(call, seen), seen.Shown()};
}

// Adds in double, so that a large gain cannot overflow an int, and cuts the sum to the pass's most
// before turning it back. With 950 points, 100 more and a most of 1000, the result is 1000. A
// negative gain counts as 0.
int WithExperience(const BattlePassInstance& pass, int exp, double more) {
    const double sum = std::min<double>(exp + std::max(more, 0.0), pass.GetMaxExpValue());
    return static_cast<int>(sum);
}

// Returns the new total, not the gain.
int AddTo(Call& call, const BattlePassInstance& pass, int timeZone, int expToAdd) {
    Seen seen = SeeRunning(call, pass, timeZone);
    BattlePassUserData& state = seen.stored.state;
    const float multiply = AccessOf(pass, state).ExpMultiply;
    // Rounded once, after both multipliers: 15 points at a pass multiplier of 1.5 and a ticket
    // multiplier of 1 give 22.5, which becomes 23.
    const double gained = std::round(double(expToAdd) * pass.GainExpMultiplier * multiply);
    state.CurrentExp = WithExperience(pass, state.CurrentExp, gained);
    Store(call, seen.stored);
    return state.CurrentExp;
}

FunctionAddPassAddExpResult AddExperience(Call& call, const FunctionAddPassExpRequest& request) {
    if (request.ExpToAdd <= 0)
        Refuse(ServiceCode::InvalidParams, ErrorCode::INVALID_INPUT, "The experience to add must be more than 0");
    FunctionAddPassAddExpResult result;
    if (!request.BattlePassID.empty()) {
        const BattlePassInstance& pass = RequirePass(call, request.BattlePassID);
        result.ExpTable[pass.ID] = AddTo(call, pass, request.TimeZone, request.ExpToAdd);
        return result;
    }
    // Passes that are not running are skipped here, because AddTo would refuse the whole call for
    // the first of them.
    for (const BattlePassInstance& pass : call.Get<BattlePassData>().Instances)
        if (CurrentRun(call, pass)) result.ExpTable[pass.ID] = AddTo(call, pass, request.TimeZone, request.ExpToAdd);
    return result;
}

// Checks from the general to the particular, so that the refusal names the first thing in the way:
// no such reward, collected already, not reached, no premium access, extra levels locked, or a
// later day. Nothing is changed until all of them have passed.
FunctionBattlePassGrantRewardResult GetReward(Call& call, const FunctionGetPassRewardRequest& request) {
    const BattlePassInstance& pass = RequirePass(call, request.BattlePassID);
    Seen seen = SeeRunning(call, pass, request.TimeZone);
    const auto kind = request.IsPremium ? BattlePassRewardType::PREMIUM : BattlePassRewardType::DEFAULT;
    const BattlePassLevel* detail = LevelAt(pass, request.LevelIndex);
    if (!detail) Refuse(ErrorCode::REWARD_NOT_FOUND, "That level has no such reward");
    // The plain info is enough here; the badge count would mean building all the levels for
    // nothing.
    const auto info = std::make_shared<const BattlePassUserInfo>(InfoOf(call, pass, seen.run, seen.stored.state));
    const BattlePassLevelInfo level(Borrowed(pass), info, *detail, request.LevelIndex, pass.GetMaxLevelCount() - 1);
    if (!HasReward(level, kind)) Refuse(ErrorCode::REWARD_NOT_FOUND, "That level has no such reward");
    if (level.IsRewardCollected(kind)) Refuse(ErrorCode::ALREADY_REWARDED, "That reward is collected already");
    if (level.LevelIndex > level.ProfilePassLevel)
        Refuse(ErrorCode::REWARD_NOT_AVAILAVLE, "That level is not reached yet");
    if (kind == BattlePassRewardType::PREMIUM && !level.PremiumAccess)
        Refuse(ErrorCode::REWARD_NOT_AVAILAVLE, "Premium rewards need a premium ticket");
    if (level.IsExtraLevelLocked()) Refuse(ErrorCode::REWARD_NOT_AVAILAVLE, "Extra levels need their ticket");
    if (level.IsRewardLockedByTimer(call.now))
        Refuse(ErrorCode::REWARD_NOT_AVAILAVLE, "That level's rewards open on a later day");

    BattlePassUserData& state = seen.stored.state;
    (request.IsPremium ? state.CollectedPremiumReward : state.CollectedSimpleReward).push_back(request.LevelIndex);
    // Stored before the reward is granted. Storing afterwards would write this copy over any
    // change that the grant made to the same row.
    Store(call, seen.stored);
    const RewardObject& reward = *level.GetReward(kind);
    GrantRewardResult granted = GrantReward(call, call.profile, reward);
    // Keeps the reward as the title defines it beside what the grant gave.
    granted.OriginReward = reward;
    return {pass.ID, std::move(granted), request.IsPremium};
}

// Looks among the paid tickets alone. The free ticket belongs to everybody and can be neither sold
// nor granted.
const BattlePassTicket& RequireTicket(const BattlePassInstance& pass, std::string_view id) {
    const BattlePassTicket* ticket = pass.FindPaidTicket(id);
    if (!ticket) Refuse(ErrorCode::TICKET_NOT_FOUND, "That pass has no such ticket for sale");
    return *ticket;
}

/// Gives the player the ticket in the current run: held, unless it is consumable, whose flags stay with the player
/// instead; and the levels that it skips.
FunctionGrantTicketResult Apply(Call& call, const BattlePassInstance& pass, int timeZone, std::string_view ticketID,
                                bool sold) {
    const BattlePassTicket& ticket = RequireTicket(pass, ticketID);
    Seen seen = SeeRunning(call, pass, timeZone);
    BattlePassUserData& state = seen.stored.state;
    // A consumable is not added to the held tickets, so it can be applied again in the same run,
    // while any other ticket is refused the second time.
    const bool consumable = ticket.PurchaseType == QuobPurchaseType::CONSUMABLE;
    if (consumable) {
        state.Grant(ticket);
    } else {
        if (std::ranges::find(state.PurchasedTickets, ticket.GetCatalogID()) != state.PurchasedTickets.end())
            Refuse(ErrorCode::ALREADY_PURCHASED, "You hold that ticket already");
        state.AddPurchasedTicket(ticket.GetCatalogID());
    }
    // Skipping adds whole steps and keeps the progress within the level: with an ExpStep of 100,
    // skipping 3 levels takes 250 points to 550. The pass's most still applies, and the ticket's
    // and the pass's multipliers do not.
    if (ticket.SkipLevel)
        state.CurrentExp = WithExperience(pass, state.CurrentExp, double(ticket.SkipLevelCount) * pass.ExpStep);
    if (sold) {
        // Taken out first, so that an id is listed once and moves to the end: selling "a" again
        // turns a, b into b, a. Granted tickets are not listed, so PostPurchase does not confirm
        // them.
        std::erase(seen.stored.sold, ticket.ID);
        seen.stored.sold.push_back(ticket.ID);
    }
    Store(call, seen.stored);
    return {pass.ID, seen.run->instance, ticket.ID, ticket.GetCatalogID(), ticket};
}

/// The pass whose ticket the catalogue item "quobbp.<pass>.<ticket>" names, and the ticket's id.
std::pair<const BattlePassInstance*, std::string> ForSale(const Call& call, std::string_view item) {
    for (const BattlePassInstance& pass : call.Get<BattlePassData>().Instances) {
        // The dot at the end keeps pass "a" from matching the tickets of pass "ab".
        const std::string prefix = fmt::format("{}{}.", BattlePassTicket::CatalogPrefix, pass.ID);
        if (item.starts_with(prefix)) {
            const std::string ticket(item.substr(prefix.size()));
            // A prefix that fits is not enough when ids contain dots: in "a.b.t" after the
            // catalogue's prefix, pass "a" would need a ticket "b.t". If it has none, the search
            // goes on and finds ticket "t" of pass "a.b".
            if (pass.FindPaidTicket(ticket)) return {&pass, ticket};
        }
    }
    Refuse(ServiceCode::ItemNotFound, ErrorCode::TICKET_NOT_FOUND, "No battle pass sells that ticket");
}

/// The catalogue's sale: at the server's own price, in one step with giving the ticket.
PurchaseItemResult Sell(Call& call, const PurchaseItemRequest& request) {
    const auto [pass, ticketID] = ForSale(call, request.ItemId);
    const BattlePassTicket& ticket = RequireTicket(*pass, ticketID);
    // All that could refuse the sale is looked at before the payment. CurrentRun and Load are used
    // here instead of See, so that a refused sale neither settles a run nor begins one.
    const std::optional<Run> run = CurrentRun(call, *pass);
    if (!run)
        Refuse(ServiceCode::ItemNotFound, ErrorCode::BATTLE_PASS_NOT_ACTIVE, "That battle pass is not running now");
    const Stored stored = Load(call, pass->ID);
    const auto& held = stored.state.PurchasedTickets;
    // Tickets held in an earlier run do not stand in the way, even while that run's row is still
    // stored.
    if (stored.exists && stored.state.InstanceID == run->instance &&
        std::ranges::find(held, ticket.GetCatalogID()) != held.end())
        Refuse(ServiceCode::AlreadyOwned, ErrorCode::ALREADY_PURCHASED, "You hold that ticket already");
    Amounts price;
    // Check refuses prices of 0 or less, so the conversion to unsigned keeps the value.
    price[ticket.Price.CurrencyID] = static_cast<uint32_t>(ticket.Price.CurrencyValue);
    PayAgreedPrice(call, request, price);
    // The zone comes from ZoneOffset, as a count of ticks that ZoneOf turns back into a duration.
    // It matters if this sale is the player's first call in the run.
    Apply(call, *pass, static_cast<int>(ZoneOffset(call).count()), ticketID, true);
    return {};
}

// Asks whether the pass is running and shows it with the run's dates. The ticket and the price are
// looked at in Sell.
BattlePassInstance PrePurchase(Call& call, const FunctionTicketRequest& request) {
    return SeeRunning(call, RequirePass(call, request.BattlePassID), request.TimeZone).Shown();
}

// Gives nothing: the ticket was applied by Sell, and this confirms it from the run's list of
// sales. A sale from an earlier run is not found, because a new run's state begins with an empty
// list.
FunctionPostPurchaseTicketResult PostPurchase(Call& call, const FunctionTicketRequest& request) {
    const BattlePassInstance& pass = RequirePass(call, request.BattlePassID);
    const BattlePassTicket& ticket = RequireTicket(pass, request.TicketID);
    const Seen seen = SeeRunning(call, pass, request.TimeZone);
    if (std::ranges::find(seen.stored.sold, ticket.ID) == seen.stored.sold.end())
        Refuse(ErrorCode::TICKET_NOT_FOUND, "No sale of that ticket went through in this run");
    return {pass.ID, seen.run->instance, ticket.ID, ticket.GetCatalogID(), ticket};
}

FunctionGrantTicketResult GrantTicket(Call& call, const FunctionTicketRequest& request) {
    return Apply(call, RequirePass(call, request.BattlePassID), request.TimeZone, request.TicketID, false);
}

FunctionEmptyResult GrantPremium(Call& call, const FunctionBattlePassRequest& request) {
    Seen seen = SeeRunning(call, RequirePass(call, request.BattlePassID), request.TimeZone);
    // Set in the state itself and not through a ticket, so it lasts as long as the run's state and
    // is gone in the next run.
    seen.stored.state.PremiumAccess = true;
    Store(call, seen.stored);
    return {};
}

/// Makes the run's rewards collectable again.
FunctionEmptyResult Reset(Call& call, const FunctionBattlePassRequest& request) {
    Seen seen = SeeRunning(call, RequirePass(call, request.BattlePassID), request.TimeZone);
    // Experience, tickets, access and the start of the daily limit all stay, so levels already
    // reached can be collected again at once.
    seen.stored.state.CollectedSimpleReward.clear();
    seen.stored.state.CollectedPremiumReward.clear();
    Store(call, seen.stored);
    return {};
}

/// The pass's tasks for the player in this run, drawn from its pool.
struct PassTasks {
    const ProfilePeriodTasksData& pool;
    std::string holder;
    HeldPoolTasks held;
};

PassTasks TasksOf(Call& call, std::string_view passID, int timeZone) {
    const BattlePassInstance& pass = RequirePass(call, passID);
    const Seen seen = SeeRunning(call, pass, timeZone);
    // The title must switch tasks on for the pass, and the player must have the access, from a
    // ticket or from their state.
    if (!pass.TasksEnabled || !AccessOf(pass, seen.stored.state).TasksAccess)
        Refuse(ErrorCode::TASKS_NOT_AVAILABLE, "Tasks is not enabled for you");
    const ProfilePeriodTasksData& pool = RequireTasksPool(call, pass.TasksPoolID);
    // Holds the run's id, as in "battle_pass/p.1000.2/q" for pool "q", so tasks held in one run
    // are not found under the next run's holder.
    std::string holder = fmt::format("battle_pass/{}/{}", seen.run->instance, pass.TasksPoolID);
    HeldPoolTasks held = HoldPoolTasks(call, holder, pass.TasksPoolID, pool);
    return {pool, std::move(holder), std::move(held)};
}

// The reference points into `tasks`, which must outlive it.
QuobProfileTask& RequireHeld(PassTasks& tasks, std::string_view id) {
    const auto found = std::ranges::find(tasks.held.tasks, id, &QuobTask::ID);
    if (found == tasks.held.tasks.end()) Refuse(ErrorCode::TASK_ID_NOT_FOUND, "You hold no such task");
    return *found;
}

/// The held task with the state that `result` gives it.
FunctionModifyTaskResult<QuobProfileTask> AsProfileTask(const QuobProfileTask& task,
                                                        FunctionModifyTaskResult<QuobTask> result) {
    // Starts from the held task to keep the fields that a plain task lacks, then replaces just the
    // plain part with the changed one.
    QuobProfileTask profileTask = task;
    static_cast<QuobTask&>(profileTask) = std::move(result.Task);
    return {std::move(profileTask), result.CompleteTask, result.CompleteTier, std::move(result.RewardResult)};
}

FunctionProfileTasksResult GetTasks(Call& call, const FunctionBattlePassTasksRequest& request) {
    PassTasks tasks = TasksOf(call, request.BattlePassID, request.TimeZone);
    return {std::move(tasks.held.tasks), tasks.held.ends};
}

FunctionModifyTaskResult<QuobProfileTask> AddTaskPoints(Call& call,
                                                        const FunctionBattlePassAddTaskPointsRequest& request) {
    PassTasks tasks = TasksOf(call, request.BattlePassID, request.TimeZone);
    QuobProfileTask& task = RequireHeld(tasks, request.TaskID);
    // A copy of the plain part. The held task stays untouched, so that AsProfileTask can still
    // take the other fields from it.
    QuobTask changed = task;
    return AsProfileTask(task, ModifyPoints(call, tasks.held.rules, changed, request.Points, ModifyMethod::ADD));
}

FunctionModifyTaskResult<QuobProfileTask> PickupTaskReward(Call& call, const FunctionBattlePassTasksRequest& request) {
    PassTasks tasks = TasksOf(call, request.BattlePassID, request.TimeZone);
    QuobProfileTask& task = RequireHeld(tasks, request.TaskID);
    QuobTask changed = task;
    GrantRewardResult paid = PickupReward(call, tasks.held.rules, changed);
    // The two flags are CompleteTask and CompleteTier, which a pickup does not report.
    return AsProfileTask(task, {std::move(changed), false, false, std::move(paid)});
}

// Takes the present as the new origin. Starting a pass that runs already therefore cuts its run
// short and begins run 0 of a new origin, and players' old states are settled at their next call.
// After a stop the origin is stored but not used.
void SetSchedule(Call& call, std::string_view passID, bool running) {
    call.RequireWriter();
    call.db.Execute("REPLACE INTO battle_pass_schedules VALUES (?, ?, ?)", passID, running, call.now);
}

void StartByAction(Call& call, const TaskEvent& action) {
    SetSchedule(call, RequirePass(call, action.GetContent<TaskStartBattlePassEvent>().BattlePassID).ID, true);
}

void StopByAction(Call& call, const TaskEvent& action) {
    SetSchedule(call, RequirePass(call, action.GetContent<TaskStopBattlePassEvent>().BattlePassID).ID, false);
}

/// Both kinds name the pass alike.
void CheckAction(const Features& features, const TaskEvent& action, std::string_view where) {
    const std::string id = action.GetContent<TaskStartBattlePassEvent>().BattlePassID;
    if (!features.Get<BattlePassData>().Find(id))
        throw InputError("{}: {} names the battle pass '{}', which the title lacks", where, NameOf(action.EventType),
                         id);
}

// Takes the data as changeable because it also fills in the tickets' pass ids, which makes it a
// needed step and not just a test.
void Check(const Features& features, BattlePassData& data) {
    std::set<std::string> ids;
    // The task pools must have been provided before the battle passes are added.
    const auto& pools = features.Get<TextMap<ProfilePeriodTasksData>>();
    for (BattlePassInstance& pass : data.Instances) {
        const std::string where = fmt::format("battle pass '{}'", pass.ID);
        if (pass.ID.empty() || !ids.insert(pass.ID).second)
            throw InputError("the title's battle passes need an id each");
        // InfoOf divides by this step, and CurrentRun by the duration below, so a 0 in either must
        // stop here.
        if (pass.ExpStep <= 0) throw InputError("the title's {} needs an ExpStep of 1 or more", where);
        if (pass.DurationInHours <= 0) throw InputError("the title's {} needs a DurationInHours of 1 or more", where);
        if (pass.IsActive && !pass.StartDate) throw InputError("the title's {} runs, but has no StartDate", where);
        if (pass.AvailableRewardsPerDay < 0) throw InputError("the title's {} opens fewer than 0 levels a day", where);
        if (pass.GetMaxLevelCount() == 0) throw InputError("the title's {} has no levels", where);
        if (pass.TasksEnabled && !pools.Find(pass.TasksPoolID))
            throw InputError("the title's {} draws its tasks from the unknown pool '{}'", where, pass.TasksPoolID);
        for (const BattlePassLevel& level : pass.GetLevelTree())
            for (const auto* reward : {&level.DefaultReward, &level.PremiumReward, &level.BankReward})
                if (*reward) CheckReward(features, **reward, where);
        // Tickets take the id of the pass that lists them, whatever the title's data has in that
        // field.
        pass.GetFreeTicket().BattlePassID = pass.ID;
        // Begins with the free ticket's id, so that a paid ticket cannot use it either.
        std::set<std::string> tickets{std::string(BattlePassInstance::FreeTicketID)};
        for (BattlePassTicket& ticket : pass.GetPaidTickets()) {
            const std::string which = fmt::format("ticket '{}' of the {}", ticket.ID, where);
            if (ticket.ID.empty() || !tickets.insert(ticket.ID).second)
                throw InputError("the title's {} needs an id of its own", which);
            ticket.BattlePassID = pass.ID;
            if (ticket.Price.CurrencyValue <= 0) throw InputError("the title's {} is sold for nothing", which);
            CheckCurrencies(features, {{ticket.Price.CurrencyID, uint32_t(ticket.Price.CurrencyValue)}}, which);
        }
    }
}

}  // namespace

void AddBattlePasses(Features& features) {
    // Checked while it is still a local copy, and moved into the features afterwards, so handlers
    // see the data with the ids filled in.
    BattlePassData data = features.Document<BattlePassData>(TitleKeys::BattlePass);
    Check(features, data);
    features.Provide(std::move(data));
    // The columns stand in the order in which Store and SetSchedule list their values, since both
    // insert without naming them. States go with their profile when it is deleted; schedules
    // belong to the whole title and have no profile.
    features.Migrate("battle_passes", {R"(
        CREATE TABLE battle_pass_states (
            profile TEXT NOT NULL REFERENCES profiles ON DELETE CASCADE,
            pass TEXT NOT NULL,
            settled INTEGER NOT NULL,
            state TEXT NOT NULL,
            sold TEXT NOT NULL,
            ends INTEGER NOT NULL,
            PRIMARY KEY (profile, pass)
        ) WITHOUT ROWID;
        CREATE TABLE battle_pass_schedules (
            pass TEXT PRIMARY KEY,
            running INTEGER NOT NULL,
            origin INTEGER NOT NULL
        ) WITHOUT ROWID)"});
    AddSeller(features, CatalogKeys::BattlePass, Sell);
    AddTaskAction(features, TaskEventType::START_BATTLE_PASS, {StartByAction, CheckAction});
    AddTaskAction(features, TaskEventType::STOP_BATTLE_PASS, {StopByAction, CheckAction});

    using namespace ServerFunctions;
    // These calls mostly read, yet See may have to settle a run or begin a state during any of
    // them, so they must also be able to run as writers.
    features.ReadUnlessWriting(GetProfileBattlePassStatesMethod, Right::Owner, GetStates);
    features.ReadUnlessWriting(GetBattlePassFullInformationMethod, Right::Owner, GetFullInformation);
    features.ReadUnlessWriting(PreTicketPurchaseProccessMethod, Right::Owner, PrePurchase);
    features.ReadUnlessWriting(PostTicketPurchaseProccessMethod, Right::Owner, PostPurchase);
    features.ReadUnlessWriting(GetBattlePassTasksMethod, Right::Owner, GetTasks);
    // Calls that give something out or change progress need the operator's right; owning the
    // profile is not what they ask for.
    features.Write(AddBattlePassExpirienceMethod, Right::Operator, AddExperience);
    features.Write(GetRewardFromBattlePassInstanceMethod, Right::Operator, GetReward);
    features.Write(AddBattlePassTaskPointsMethod, Right::Operator, AddTaskPoints);
    features.Write(PickupBattlePassTaskRewardMethod, Right::Operator, PickupTaskReward);
    features.Write(GrantTicketMethod, Right::Operator, GrantTicket);
    features.Write(GrantPremiumAccessToBattlePassMethod, Right::Operator, GrantPremium);
    features.Write(ResetPlayerStateForBattlePassMethod, Right::Operator, Reset);
}

}  // namespace vq::server
