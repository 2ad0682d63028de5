// A clan's shared tasks: a few drawn by weight for each period, which its members advance together, and which pay
// each member who added to them once.

#include "server/cloud/community/clans.h"
#include "server/cloud/community/notifications.h"
#include "server/cloud/community/task_engine.h"
#include "server/cloud/economy/rewards.h"
#include "server/cloud/feature.h"

namespace vq::server {
namespace {

using namespace std::chrono;

// Gives each clan a set of tasks per period, counts the points its members add and pays those who
// took part. The set is not stored: Drawn works it out again on each request from the clan's id,
// the period's start and the title's task list, so editing that list can change a running period's
// tasks. AddPoints is the main path: it stores progress and contributor, then runs the clan's
// actions for what was completed, then pays. Four tables carry the state: progress and
// contributors, which Reset clears, and payments and deeds, which it leaves so that nothing is
// given twice in a period.
constexpr std::string_view kTasksKey = "QuobClanTask";

/// A period of the clan tasks, from UTC boundaries.
struct Period {
    Date start;
    std::optional<Date> end;  ///< None for one that never ends.
};

// The start is the first moment of the period and the end is the first moment of the next one. The
// start also serves as key and seed, so each instant within a period must yield the same one.
Period PeriodOf(DatePeriod period, Date now) {
    const sys_days today = floor<days>(now);
    const year_month_day date(today);
    switch (period) {
        case DatePeriod::Day: return {today, today + days(1)};
        case DatePeriod::Week: {
            // The weekday difference runs from 0 to 6, wrapping around the week: a Wednesday goes
            // back 2 days, a Sunday 6.
            const sys_days monday = today - (weekday(today) - Monday);
            return {monday, monday + days(7)};
        }
        case DatePeriod::Month: {
            const year_month_day first = date.year() / date.month() / 1;
            // Adding a month to a year-month-day carries into the next year, so December ends on 1
            // January.
            return {sys_days(first), sys_days(first + months(1))};
        }
        case DatePeriod::Year:
            return {sys_days(date.year() / January / 1), sys_days((date.year() + years(1)) / January / 1)};
        // Any other period starts at the epoch, so its key is the same at all times and its
        // progress is never outdated.
        default: return {Date(), std::nullopt};
    }
}

const ClanTaskData& Data(const Call& call) {
    return call.Get<ClanTaskData>();
}

/// The same numbers for the same clan and period, so that a read can draw without writing what it drew.
struct Draws {
    uint64_t state;

    // Mixes the text "clan:start" into the state byte by byte. The text's form and the constants
    // decide each clan's tasks, so changing either would swap the tasks of periods already
    // running.
    explicit Draws(std::string_view clanID, Date start) : state(1469598103934665603ull) {
        for (const char c : fmt::format("{}:{}", clanID, start.time_since_epoch().count())) {
            // The cast keeps bytes above 127 from being sign-extended, which would make the draw
            // depend on whether the platform's char is signed.
            state ^= static_cast<unsigned char>(c);
            state *= 1099511628211ull;
        }
    }
    /// In [0, 1).
    double Next() {
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        // The shift leaves 53 bits, as many as a double holds exactly. The largest result is 1 -
        // 2^-53, so 1 itself cannot come out.
        return double((z ^ (z >> 31)) >> 11) / double(1ull << 53);
    }
};

// Draws without putting back: each pick leaves the list and the weights are totalled anew. With
// weights 1 and 3, a draw of 0.2 aims at 0.8, falls below 0 after the first weight and takes the
// first task; a draw of 0.5 aims at 2, has 1 left after the first and takes the second. If there
// are fewer tasks than the count, all are taken.
std::vector<QuobClanTask> Drawn(std::string_view clanID, const Period& period, const ClanTaskData& data) {
    std::vector<const QuobClanTask*> left;
    for (const QuobClanTask& task : data.Tasks) left.push_back(&task);
    Draws draws(clanID, period.start);
    std::vector<QuobClanTask> drawn;
    while (!left.empty() && std::cmp_less(drawn.size(), data.DailyTasksCount)) {
        int64_t total = 0;
        // Negative weights count as 0. Such tasks are picked only when no positive weight is left,
        // and then in the document's order.
        for (const QuobClanTask* task : left) total += std::max(task->Weight, 0);
        size_t at = 0;
        if (total > 0) {
            double aim = draws.Next() * double(total);
            while (at + 1 < left.size() && (aim -= std::max(left[at]->Weight, 0)) >= 0) ++at;
        }
        // A copy, because Show later writes one clan's state into the task and the title's data is
        // shared by all clans.
        drawn.push_back(*left[at]);
        left.erase(left.begin() + static_cast<ptrdiff_t>(at));
    }
    return drawn;
}

// A later period has a larger key, which lets AddPoints find outdated rows with `period < ?`.
int64_t PeriodKey(const Period& period) {
    return period.start.time_since_epoch().count();
}

/// What the clan's tasks have done: once in each period, whatever resets follow.
TaskLedger DeedsOf(std::string_view clanID, const Period& period) {
    return {std::string(clanID), std::string(kTasksKey), period.end};
}

TaskProgress Load(Call& call, std::string_view clanID, const Period& period, std::string_view task) {
    const auto row = call.db.One<int, int, bool>(
        "SELECT step, tier, complete FROM clan_task_progress WHERE clan = ? AND period = ? AND task = ?", clanID,
        PeriodKey(period), task);
    // No row means that nobody has added points yet, so the task stands at its default progress.
    if (!row) return {};
    return {std::get<0>(*row), std::get<1>(*row), std::get<2>(*row)};
}

std::vector<int> PaidTiers(Call& call, const Period& period, std::string_view task) {
    return call.db.All<int>(
        "SELECT tier FROM clan_task_paid WHERE profile = ? AND period = ? AND task = ? ORDER BY tier", call.profile,
        PeriodKey(period), task);
}

/// The task with the clan's progress and what the caller has been paid.
void Show(Call& call, std::string_view clanID, const Period& period, QuobClanTask& task) {
    const TaskProgress progress = Load(call, clanID, period, task.ID);
    std::vector<int> paid = PaidTiers(call, period, task.ID);
    // Payments for tiers and for the whole task share one column, with kWholeTask marking the
    // latter. It is taken out of the list so that only tier indexes are shown as granted.
    bool rewarded = std::ranges::find(paid, kWholeTask) != paid.end();
    std::erase(paid, kWholeTask);
    if (task.Type == TaskType::TIERED) {
        rewarded = true;
        // For a tiered task, Rewarded means that each tier reached so far has been paid to the
        // caller: with two reached and one paid it is false.
        for (int tier = 0; tier < TiersReached(task, progress); ++tier)
            if (std::ranges::find(paid, task.TierList[tier].Index) == paid.end()) rewarded = false;
    }
    ShowProgress(task, progress, {.Rewarded = rewarded, .GrantedRewards = std::move(paid)});
}

struct Held {
    Period period;
    std::vector<QuobClanTask> tasks;
};

/// The period's tasks, with their states unless `bare`.
Held HeldTasks(Call& call, std::string_view clanID, bool bare = false) {
    const ClanTaskData& data = Data(call);
    Held held{PeriodOf(data.UpdatePeriod, call.now)};
    held.tasks = Drawn(clanID, held.period, data);
    // AddPoints asks for the bare tasks because it loads the progress it needs itself, and shows
    // the one task once its changes are stored.
    if (!bare)
        for (QuobClanTask& task : held.tasks) Show(call, clanID, held.period, task);
    return held;
}

FunctionClanTasksResult Answer(Held held) {
    return {std::move(held.tasks), held.period.end};
}

/// What the contributor is owed for the task as it stands, marked as paid.
RewardObject Owed(Call& call, const Period& period, const QuobClanTask& task, const TaskProgress& progress,
                  const std::string& profile) {
    // Inserting is the claim: it succeeds once per player, period, task and tier. A claim uses up
    // the payment, so it may be made only when the reward is then handed over.
    const auto claim = [&](int tier) {
        return call.db.Execute("INSERT OR IGNORE INTO clan_task_paid VALUES (?, ?, ?, ?)", profile, PeriodKey(period),
                               task.ID, tier) > 0;
    };
    // Completion is tested before the claim. The other way round, an unfinished task would be
    // marked as paid and never pay out.
    if (task.Type != TaskType::TIERED)
        return progress.complete && claim(kWholeTask) ? task.ProfileReward : RewardObject{};
    return MergeReachedTiers(task, progress, [&](const TaskTier& tier) -> std::optional<RewardObject> {
        if (!claim(tier.Index)) return std::nullopt;
        return tier.AdditionalReward;
    });
}

/// Pays every member who added to the task this period what they are owed: the caller at once, the others as the
/// title delivers. Returns the caller's share.
std::optional<GrantRewardResult> Pay(Call& call, const std::string& clanID, const Period& period,
                                     const QuobClanTask& task) {
    // Progress is read from the database, so AddPoints must have stored it before calling this.
    const TaskProgress progress = Load(call, clanID, period, task.ID);
    std::optional<GrantRewardResult> mine;
    // The join leaves out contributors who have since left the clan. The rest are paid in the
    // order in which they first added points.
    for (const std::string& profile : call.db.All<std::string>(
             "SELECT c.profile FROM clan_task_contributors AS c JOIN clan_members AS m ON m.profile = c.profile AND "
             "m.clan = c.clan WHERE c.clan = ? AND c.period = ? AND c.task = ? ORDER BY c.rowid",
             clanID, PeriodKey(period), task.ID)) {
        // Owed marks the payment as made, so its result must be delivered and not just looked at.
        const RewardObject owed = Owed(call, period, task, progress, profile);
        if (owed.IsEmpty()) continue;
        if (profile == call.profile) {
            mine = GrantReward(call, profile, owed);
        } else {
            Deliver(call, profile, Data(call).RewardDelivery, owed);
        }
    }
    return mine;
}

// Also refuses a task that the title has but this clan did not draw for the period. The reference
// points into `held`, which must outlive it.
QuobClanTask& RequireHeld(Held& held, std::string_view id) {
    const auto found = std::ranges::find(held.tasks, id, &QuobTask::ID);
    if (found == held.tasks.end()) Refuse(ErrorCode::TASK_ID_NOT_FOUND, "The clan holds no such task");
    return *found;
}

// Any clan's tasks can be asked for, without being a member; the paid marks are the caller's own.
FunctionClanTasksResult GetTasks(Call& call, const FunctionClanTasksRequest& request) {
    Clans::RequireClan(call, request.ClanID);
    return Answer(HeldTasks(call, request.ClanID));
}

FunctionModifyTaskResult<QuobClanTask> AddPoints(Call& call, const FunctionModifyClanTasksPointsRequest& request) {
    Clans::RequireRight(call, request.ClanID, ClanRolePermission::ADD_TASKS_POINTS);
    if (request.Method != ModifyMethod::ADD || request.Points < 1)
        Refuse(ServiceCode::InvalidParams, ErrorCode::INVALID_INPUT, "Points are added, 1 or more at a time");
    Held held = HeldTasks(call, request.ClanID, true);
    QuobClanTask& task = RequireHeld(held, request.TaskID);
    const Period& period = held.period;
    TaskProgress progress = Load(call, request.ClanID, period, task.ID);
    // Refused before any write, so late points neither change the task nor make the caller a
    // contributor.
    if (progress.complete) Refuse(ErrorCode::TASK_ALREADY_COMPLETED, "That task is complete already");

    // The sum is made in 64 bits, since the stored step plus the points of a request could exceed
    // an int.
    const TaskAdvance advance = AdvanceTask(task, progress, int64_t(progress.step) + request.Points);
    progress = advance.progress;
    FunctionModifyTaskResult<QuobClanTask> result{.CompleteTask = advance.completeTask,
                                                  .CompleteTier = advance.completeTier};
    // Old periods are cleared here, when points are added, since reading must not write. Rows of
    // the current period stay.
    call.db.Execute("DELETE FROM clan_task_progress WHERE clan = ? AND period < ?", request.ClanID, PeriodKey(period));
    call.db.Execute("DELETE FROM clan_task_contributors WHERE clan = ? AND period < ?", request.ClanID,
                    PeriodKey(period));
    call.db.Execute("REPLACE INTO clan_task_progress VALUES (?, ?, ?, ?, ?, ?)", request.ClanID, PeriodKey(period),
                    task.ID, progress.step, progress.tier, progress.complete);
    // Adding again keeps the first row, so a member counts once however often they add. The row
    // must be there before Pay, which finds the caller through it.
    call.db.Execute("INSERT OR IGNORE INTO clan_task_contributors (clan, period, task, profile) VALUES (?, ?, ?, ?)",
                    request.ClanID, PeriodKey(period), task.ID, call.profile);
    const TaskLedger deeds = DeedsOf(request.ClanID, period);
    // One request can complete several tiers and the whole task. Each deed is claimed once per
    // period, so after a Reset the same tier can be reached again without its clan actions running
    // again.
    for (const int tier : advance.completed)
        if (ClaimTaskDeed(call, deeds, task.ID, tier, false))
            Clans::RunActions(call, request.ClanID,
                              tier == kWholeTask ? task.ClanEvents : task.TierList.at(tier).ClanEvents);

    // Paying task by task happens as soon as a tier or the task is completed. Otherwise nothing is
    // paid until all held tasks are complete: with three tasks, the first two pay nothing and the
    // third releases all three, each to its own contributors.
    if (!advance.completed.empty()) {
        if (Data(call).RewardBehavior == TaskRewardBehavior::FOR_EACH_TASK) {
            result.RewardResult = Pay(call, request.ClanID, period, task);
        } else if (std::ranges::all_of(held.tasks, [&](const QuobClanTask& each) {
                       return each.ID == task.ID ? progress.complete
                                                 : Load(call, request.ClanID, period, each.ID).complete;
                   })) {
            for (const QuobClanTask& each : held.tasks) {
                std::optional<GrantRewardResult> paid = Pay(call, request.ClanID, period, each);
                if (paid) result.RewardResult = std::move(paid);
            }
        }
    }
    // Shown after paying, so that the answer already includes the rewards just granted.
    Show(call, request.ClanID, period, task);
    result.Task = task;
    return result;
}

// Starts the current period anew with the same tasks, as the draw depends on clan and period
// alone. Payments and deeds stay, so doing a task again can pay only members who were not yet paid
// for it.
FunctionClanTasksResult Reset(Call& call, const FunctionClanTasksRequest& request) {
    if (!ClanMetaData::IsAdminRole(Clans::RequireMember(call, request.ClanID)))
        Refuse(ErrorCode::NOT_ENOUGH_RIGHTS, "Only the clan's owners may start its tasks anew");
    const Period period = PeriodOf(Data(call).UpdatePeriod, call.now);
    call.db.Execute("DELETE FROM clan_task_progress WHERE clan = ? AND period = ?", request.ClanID, PeriodKey(period));
    call.db.Execute("DELETE FROM clan_task_contributors WHERE clan = ? AND period = ?", request.ClanID,
                    PeriodKey(period));
    return Answer(HeldTasks(call, request.ClanID));
}

ClanTaskData ReadTasks(const Features& features) {
    ClanTaskData data = features.Document<ClanTaskData>(kTasksKey);
    std::vector<const QuobTask*> tasks;
    for (QuobClanTask& task : data.Tasks) {
        task.PoolID = std::string(kTasksKey);
        // These pointers lead into `data.Tasks`, which must not grow or shrink before CheckTasks
        // has used them.
        tasks.push_back(&task);
        const std::string where = fmt::format("{}, task '{}'", kTasksKey, task.ID);
        CheckReward(features, task.ProfileReward, where);
        CheckClanActions(task.ClanEvents, where);
        for (const TaskTier& tier : task.TierList) CheckClanActions(tier.ClanEvents, where);
    }
    CheckTasks(features, tasks, {}, kTasksKey);
    // A count of 0 is allowed and leaves clans without tasks.
    if (data.DailyTasksCount < 0) throw InputError("{} holds a negative count of tasks", kTasksKey);
    return data;
}

}  // namespace

// Covers all periods of the clan. The deeds table is shared with other ledgers, hence the second
// condition; clan_task_paid is left alone, as its rows belong to players and name no clan.
void Clans::EraseTasks(Call& call, std::string_view clanID) {
    call.db.Execute("DELETE FROM clan_task_progress WHERE clan = ?", clanID);
    call.db.Execute("DELETE FROM clan_task_contributors WHERE clan = ?", clanID);
    call.db.Execute("DELETE FROM task_deeds WHERE owner = ? AND ledger = ?", clanID, kTasksKey);
}

void AddClanTasks(Features& features) {
    features.Provide(ReadTasks(features));
    // The functions named by actions can be looked up only after all features are added, so this
    // check waits while ReadTasks does the others at once.
    features.OnAssembled([](const Features& all) {
        for (const QuobClanTask& task : all.Get<ClanTaskData>().Tasks) {
            const std::string where = fmt::format("{}, task '{}'", kTasksKey, task.ID);
            CheckClanFunctions(all, task.ClanEvents, where);
            for (const TaskTier& tier : task.TierList) CheckClanFunctions(all, tier.ClanEvents, where);
        }
    });
    // The payment key names no clan, so a player who changes clans within a period is not paid
    // again for the same task. The contributors table keeps its rowid, unlike the other two,
    // because Pay orders by it.
    features.Migrate("clan_tasks", {R"(
        CREATE TABLE clan_task_progress (
            clan TEXT NOT NULL,
            period INTEGER NOT NULL,
            task TEXT NOT NULL,
            step INTEGER NOT NULL,
            tier INTEGER NOT NULL,
            complete INTEGER NOT NULL,
            PRIMARY KEY (clan, period, task)
        ) WITHOUT ROWID;
        CREATE TABLE clan_task_contributors (
            clan TEXT NOT NULL,
            period INTEGER NOT NULL,
            task TEXT NOT NULL,
            profile TEXT NOT NULL REFERENCES profiles ON DELETE CASCADE,
            UNIQUE (clan, period, task, profile)
        );
        CREATE TABLE clan_task_paid (
            profile TEXT NOT NULL REFERENCES profiles ON DELETE CASCADE,
            period INTEGER NOT NULL,
            task TEXT NOT NULL,
            tier INTEGER NOT NULL,
            PRIMARY KEY (profile, period, task, tier)
        ) WITHOUT ROWID)"});
    features.Read(ServerFunctions::GetTasksForClanMethod, Right::Owner, GetTasks);
    features.Write(ServerFunctions::AddClanTaskPointsMethod, Right::Owner, AddPoints);
    features.Write(ServerFunctions::ResetClanTasksMethod, Right::Owner, Reset);
}

}  // namespace vq::server
