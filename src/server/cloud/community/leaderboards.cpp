// Leaderboards: the title's statistics, their versions, the writes and the reads of the top, around a player and
// among friends.

#include "server/cloud/community/leaderboards.h"

#include "server/cloud/accounts/levels.h"
#include "server/cloud/accounts/profile_actions.h"
#include "server/cloud/accounts/profile_details.h"
#include "server/cloud/community/clans.h"
#include "server/cloud/economy/stores.h"
#include "server/cloud/feature.h"

namespace vq::server {
namespace {

using namespace std::chrono;

// Ranks players and clans by integer values kept per statistic, version and owner, and serves
// pages of those rankings. A write goes through Boards::Set, which stamps the value with a shared
// counter and stores a rank key; database triggers then adjust tallies per range of keys, from
// which PlaceOfKey counts places. A read builds a BoardReader, which settles the version, collects
// a Page of bare rows and describes it for the caller. Versions follow from the calendar and the
// boards table, so a periodic reset deletes no rows. AddLeaderboards must run first: it sets up
// the tables, triggers and handlers.
constexpr std::string_view kStatisticsKey = "QuobStatistics";
constexpr std::string_view kDemoKey = "QuobDemoBoards";
/// The weekly statistic of the demo.
constexpr std::string_view kDemoWeekly = "WeeklyPoints";
// BoardReader clamps the asked count between 1 and this, so a request for 500 rows gets at most
// 100 and one for 0 still gets a row.
constexpr int kMostRows = 100;
/// Rows rank by one key: the value, then who reached it first. `reached` counts the writes of every board.
constexpr int64_t kReachedSpan = int64_t(1) << 32;

// Division in C++ cuts toward zero, which would merge the periods on both sides of index 0. With a
// = -1 and b = 7 the quotient is 0 with a remainder and unlike signs, so 1 is taken off and the
// result is -1.
constexpr int64_t FloorDivide(int64_t a, int64_t b) {
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

/// The number of the period that holds `date`, counted from any fixed start.
int64_t PeriodIndex(StatisticResetPeriod period, Date date) {
    // Rounds down also before 1970, where a plain cast would land on the following day.
    const sys_days day = floor<days>(date);
    const year_month_day calendar(day);
    switch (period) {
        case StatisticResetPeriod::Day: return day.time_since_epoch().count();
        // 1970 began on a Thursday: its week began three days before.
        case StatisticResetPeriod::Week: return FloorDivide(day.time_since_epoch().count() + 3, 7);
        // Months run on across years: December 1970 is 1970 * 12 + 11 = 23651 and January 1971 is
        // 23652, so the difference of two indexes is the number of months between them.
        case StatisticResetPeriod::Month: return int64_t(int(calendar.year())) * 12 + unsigned(calendar.month()) - 1;
        case StatisticResetPeriod::Year: return int(calendar.year());
        // A single period for all dates, so the difference in CurrentVersion is 0 and such a board
        // moves on only through StartNewVersion.
        case StatisticResetPeriod::AllTime: return 0;
    }
    return 0;
}

// The inverse of PeriodIndex: the midnight at which the period with that index begins. The two
// must change together, or NextReset announces another moment than the one at which CurrentVersion
// moves on.
Date PeriodStart(StatisticResetPeriod period, int64_t index) {
    switch (period) {
        case StatisticResetPeriod::Day: return sys_days(days(index));
        // Week 0 begins on day -3, Monday 29 December 1969, and week 1 on day 4, Monday 5 January
        // 1970.
        case StatisticResetPeriod::Week: return sys_days(days(index * 7 - 3));
        case StatisticResetPeriod::Month:
            // Index 23651 gives year 1970 and a remainder of 11; one is added because calendar
            // months count from 1, which makes it December.
            return sys_days(year(int(FloorDivide(index, 12))) /
                            month(unsigned(index - FloorDivide(index, 12) * 12) + 1) / 1);
        case StatisticResetPeriod::Year: return sys_days(year(int(index)) / January / 1);
        // All time has no start to give; NextReset returns before it would ask for one.
        case StatisticResetPeriod::AllTime: break;
    }
    return {};
}

// The value fills the upper 32 bits and the inverted counter the lower ones, so a higher value
// always wins and among equal values the earlier write has the greater key. Value 5 reached at
// count 7 gives 5 * 2^32 + 4294967288, at count 8 one less. Negative values keep their order too,
// and the whole range of int fits into 64 bits. The triggers in AddLeaderboards compute the same
// formula in SQL.
int64_t RankKey(int value, int64_t reached) {
    return int64_t(value) * kReachedSpan + (kReachedSpan - 1 - reached % kReachedSpan);
}

// Places are counted through tallies of the rows in ranges of keys, so that a place far down the board costs a few
// hundred rows rather than all those above it: a fine tally for each 2^38 keys (64 values), a coarse one for each 2^44.
constexpr int kFineShift = 38;
// One coarse range spans 4096 values, which is 64 fine ones. The migrations shift by 38 and 44 as
// literals, so changing either constant also needs the stored tallies and their triggers rebuilt.
constexpr int kCoarseShift = 44;
constexpr int64_t kFineWidth = int64_t(1) << kFineShift;

}  // namespace

/// How many rows of the version rank above `key`.
int PlaceOfKey(Call& call, const std::string& statistic, int version, int64_t key) {
    // The shifts round down for negative keys as well, here and in SQLite, so both sides agree on
    // the bucket: values -64 to -1 share fine bucket -1. For a value of 100, fine is 1 and coarse
    // is 0.
    const int64_t fine = key >> kFineShift, coarse = key >> kCoarseShift;
    // First the whole coarse ranges above the key's own. For a value of 100 these hold the values
    // from 4096 up.
    const int64_t aboveCoarse = *call.db.One<int64_t>(
        "SELECT coalesce(sum(count), 0) FROM statistic_tallies WHERE statistic = ? AND version = ? AND level = 2 "
        "AND bucket > ?",
        statistic, version, coarse);
    // Then the fine ranges above the key's own, up to the last one inside its coarse range, so
    // that nothing from the first sum is counted twice. For a value of 100 these are buckets 2 to
    // 63, the values 128 to 4095.
    const int64_t aboveFine = *call.db.One<int64_t>(
        "SELECT coalesce(sum(count), 0) FROM statistic_tallies WHERE statistic = ? AND version = ? AND level = 1 "
        "AND bucket > ? AND bucket <= ?",
        statistic, version, fine, (coarse << (kCoarseShift - kFineShift)) + (1 << (kCoarseShift - kFineShift)) - 1);
    // Last the single rows above the key within its own fine range, for a value of 100 those up to
    // 127. The row itself is left out, so the best row of a board gets place 0.
    const int64_t aboveInRange = *call.db.One<int64_t>(
        "SELECT count(*) FROM statistic_values WHERE statistic = ? AND version = ? AND rank_key > ? AND rank_key <= ?",
        statistic, version, key, (fine << kFineShift) + (kFineWidth - 1));
    return int(aboveCoarse + aboveFine + aboveInRange);
}

namespace {

const StatisticsData& Statistics(const Call& call) {
    return call.Get<StatisticsData>();
}

// Refuse must not return, since the pointer is dereferenced right after it. The result refers to
// the definition that Find gave, not to a copy.
const StatisticDefinition& RequireDeclared(const Call& call, const std::string& name) {
    const StatisticDefinition* statistic = Statistics(call).Find(name);
    if (!statistic) Refuse(ErrorCode::INVALID_INPUT, fmt::format("There is no statistic '{}'", name));
    return *statistic;
}

/// A row of a board, before the player is described.
struct Ranked {
    // A profile's id or a clan's, depending on the statistic's Owner.
    std::string owner;
    int value = 0;
    // Counted from 0, or UnplacedPosition for someone without a value.
    int place = 0;
};

// `own` is the named player's or clan's row and is empty when they have no value and the read adds
// none. It is kept apart from `rows` because their place may lie outside the page; when it lies
// inside, the row appears in both.
struct Page {
    std::vector<Ranked> rows;
    std::optional<Ranked> own;
};

// Reads one statistic in one version. The constructor refuses a wrong statistic, kind or version
// before any row is read; Top, Around or Friends then gathers a Page, and Describe or
// DescribeClans turns it into the answer. Owners are bare ids until then, so the describing method
// must match the kind that the constructor checked.
class BoardReader {
public:
    /// `named` is the player or clan whose own row comes with each page.
    BoardReader(Call& call, const std::string& statistic, StatisticOwner kind, int count, std::optional<int> version,
                std::string named)
        : call_(call),
          boards_(call),
          statistic_(RequireDeclared(call, statistic)),
          count_(std::clamp(count, 1, kMostRows)),
          named_(std::move(named)) {
        // With two kinds of owner, a statistic that is not of the asked kind must be of the other,
        // which the message names.
        if (statistic_.Owner != kind)
            Refuse(ErrorCode::INVALID_INPUT,
                   fmt::format("'{}' ranks {}", statistic_.Name, kind == StatisticOwner::Player ? "clans" : "players"));
        current_ = boards_.CurrentVersion(statistic_);
        // Without a version the current one is read. Earlier versions stay readable because their
        // rows are kept, while one ahead of the current has not begun.
        version_ = version.value_or(current_);
        if (version_ < 0 || version_ > current_)
            Refuse(ErrorCode::INVALID_INPUT, fmt::format("'{}' has no version {} yet", statistic_.Name, version_));
    }
    BoardReader(Call& call, const FunctionGetLeaderboardRequest& request)
        : BoardReader(call, request.StatisticName, StatisticOwner::Player, request.MaxCount, request.Version,
                      call.profile) {}
    BoardReader(Call& call, const FunctionGetClanLeaderboardRequest& request)
        : BoardReader(call, request.StatisticName, StatisticOwner::Clan, request.MaxCount, request.Version,
                      request.ClanID) {}

    // `start` serves both as the offset and as the first place, which works because places count
    // from 0: a start of 20 skips 20 rows and numbers the next one 20. The own row is looked up
    // separately, as it may be on another page.
    Page Top(int start) {
        Page page;
        int place = start;
        for (const auto& [owner, value] : call_.db.All<std::string, int>(
                 "SELECT owner, value FROM statistic_values WHERE statistic = ? AND version = ? "
                 "ORDER BY rank_key DESC LIMIT ? OFFSET ?",
                 statistic_.Name, version_, count_, start))
            page.rows.push_back({owner, value, place++});
        page.own = Own(named_);
        return page;
    }

    /// The named player in the middle, as far as the ends allow. One without a value comes after the end of the
    /// board, with 0 and no place, which the read does not write.
    Page Around() {
        Page page;
        page.own = Own(named_);
        if (!page.own) return AfterTheEnd();
        // Own has just found this row, so the key is there.
        const int64_t key = KeyOf(named_).value();
        const int half = (count_ - 1) / 2;
        // Nearest rows first. Each side fetches count_ - 1 rows, enough to fill the page alone
        // should the other side be empty.
        auto above = call_.db.All<std::string, int>(
            "SELECT owner, value FROM statistic_values WHERE statistic = ? AND version = ? AND rank_key > ? "
            "ORDER BY rank_key ASC LIMIT ?",
            statistic_.Name, version_, key, count_ - 1);
        auto below = call_.db.All<std::string, int>(
            "SELECT owner, value FROM statistic_values WHERE statistic = ? AND version = ? AND rank_key < ? "
            "ORDER BY rank_key DESC LIMIT ?",
            statistic_.Name, version_, key, count_ - 1);
        // Whatever one side lacks, the other fills.
        const int wanted = count_ - 1;
        // Below gets its half, or more when above is short, limited by what exists; above then
        // takes the rest. With count_ 5 and one row above, wanted is 4 and half is 2, so below
        // gives 3 and above 1. With plenty above and one row below, below gives 1 and above 3. For
        // an even count the odd row goes below.
        const int fromBelow = std::min<int>(below.size(), std::max(wanted - half, wanted - int(above.size())));
        const int fromAbove = std::min<int>(above.size(), wanted - fromBelow);
        // The place of the topmost row shown, from which the rest count up, so that places need
        // one tally count rather than one per row.
        int place = page.own->place - fromAbove;
        // `above` runs from the nearest row upwards, so it is read backwards to list the highest
        // first.
        for (int i = fromAbove - 1; i >= 0; --i)
            page.rows.push_back({std::get<0>(above[i]), std::get<1>(above[i]), place++});
        page.rows.push_back(*page.own);
        ++place;
        for (int i = 0; i < fromBelow; ++i)
            page.rows.push_back({std::get<0>(below[i]), std::get<1>(below[i]), place++});
        return page;
    }

    // The lowest count_ - 1 rows of the board, leaving one slot for the named owner. On an empty
    // board, or with count_ 1, the page is just that owner.
    Page AfterTheEnd() {
        Page page;
        const auto last = call_.db.All<std::string, int, int64_t>(
            "SELECT owner, value, rank_key FROM statistic_values WHERE statistic = ? AND version = ? "
            "ORDER BY rank_key ASC LIMIT ?",
            statistic_.Name, version_, count_ - 1);
        if (!last.empty()) {
            // The rows come lowest first, so the last one fetched ranks highest: its place is
            // counted once and the reverse loop numbers the others after it.
            int place = PlaceOfKey(call_, statistic_.Name, version_, std::get<2>(last.back()));
            for (auto row = last.rbegin(); row != last.rend(); ++row)
                page.rows.push_back({std::get<0>(*row), std::get<1>(*row), place++});
        }
        page.own = Ranked{named_, 0, UnplacedPosition};
        page.rows.push_back(*page.own);
        return page;
    }

    /// The player and their friends, placed among themselves.
    Page Friends() {
        Page page;
        int place = 0;
        for (const auto& [owner, value] : call_.db.All<std::string, int>(
                 "SELECT owner, value FROM statistic_values WHERE statistic = ?1 AND version = ?2 AND "
                 "(owner = ?3 OR owner IN (SELECT friend FROM friendships WHERE profile = ?3)) "
                 "ORDER BY rank_key DESC",
                 statistic_.Name, version_, named_)) {
            Ranked row{owner, value, place++};
            if (owner == named_) page.own = row;
            // The loop runs on after the page is full, because the player's own row may come later
            // and its place depends on all friends ahead of it.
            if (int(page.rows.size()) < count_) page.rows.push_back(std::move(row));
        }
        return page;
    }

    // The next reset is that of the running period, even when the page shows an earlier version.
    // The own row is described separately, also when it is among the rows.
    FunctionGetLeaderboardResult Describe(const Page& page, const QuobProfileConstraints& constraints) {
        FunctionGetLeaderboardResult result{.NextReset = boards_.NextReset(statistic_), .Version = version_};
        const auto entry = [&](const Ranked& row) {
            ProfileLeaderboardEntry described;
            // Assigns just the profile part of the entry; place and value are added after it.
            static_cast<ProfileEntity&>(described) = DescribeProfile(call_, row.owner, constraints);
            described.StatisticPosition = row.place;
            described.StatisticValue = row.value;
            return described;
        };
        for (const Ranked& row : page.rows) result.Leaderboard.push_back(entry(row));
        if (page.own) result.ProfileEntry = entry(*page.own);
        return result;
    }

    // The counterpart of Describe for boards whose owners are clans; it expects a reader built
    // from a clan request.
    FunctionGetClanLeaderboardResult DescribeClans(const Page& page, const QuobClanConstraints& constraints) {
        FunctionGetClanLeaderboardResult result{.NextReset = boards_.NextReset(statistic_), .Version = version_};
        const auto entry = [&](const Ranked& row) {
            ClanLeaderboardEntry described;
            static_cast<ClanEntity&>(described) = Clans::Describe(call_, row.owner, constraints);
            described.StatisticPosition = row.place;
            described.StatisticValue = row.value;
            return described;
        };
        for (const Ranked& row : page.rows) result.Leaderboard.push_back(entry(row));
        if (page.own) result.ClanEntry = entry(*page.own);
        return result;
    }

private:
    std::optional<int64_t> KeyOf(const std::string& owner) {
        return call_.db.One<int64_t>(
            "SELECT rank_key FROM statistic_values WHERE statistic = ? AND version = ? AND owner = ?", statistic_.Name,
            version_, owner);
    }

    // Empty when the owner has no value in this version, which is different from a value of 0:
    // that one has a row and a place.
    std::optional<Ranked> Own(const std::string& owner) {
        const auto row = call_.db.One<int, int64_t>(
            "SELECT value, rank_key FROM statistic_values WHERE statistic = ? AND version = ? AND owner = ?",
            statistic_.Name, version_, owner);
        if (!row) return std::nullopt;
        return Ranked{owner, std::get<0>(*row), PlaceOfKey(call_, statistic_.Name, version_, std::get<1>(*row))};
    }

    Call& call_;
    Boards boards_;
    // Refers into the title's statistics, so the reader must not outlive them.
    const StatisticDefinition& statistic_;
    int count_;
    std::string named_;
    int current_ = 0;
    int version_ = 0;
};

FunctionGetLeaderboardResult GetTop(Call& call, const FunctionGetLeaderboardRequest& request) {
    BoardReader reader(call, request);
    // A negative start is raised to 0, since it would otherwise become the number of the first
    // place.
    return reader.Describe(reader.Top(std::max(request.StartPostion, 0)), request.Constraints);
}

FunctionGetLeaderboardResult GetAround(Call& call, const FunctionGetLeaderboardRequest& request) {
    BoardReader reader(call, request);
    return reader.Describe(reader.Around(), request.Constraints);
}

FunctionGetLeaderboardResult GetFriends(Call& call, const FunctionGetLeaderboardRequest& request) {
    BoardReader reader(call, request);
    return reader.Describe(reader.Friends(), request.Constraints);
}

FunctionGetClanLeaderboardResult GetClanTop(Call& call, const FunctionGetClanLeaderboardRequest& request) {
    BoardReader reader(call, request);
    return reader.DescribeClans(reader.Top(std::max(request.StartPostion, 0)), request.Constraints);
}

FunctionGetClanLeaderboardResult GetAroundClan(Call& call, const FunctionGetClanLeaderboardRequest& request) {
    // Built before the clan is looked up, so an undeclared statistic or a version that has not
    // begun is refused for a clan that is gone as well.
    BoardReader reader(call, request);
    // A clan that is gone, which a member learns only at their next login, has no row: they see the top.
    if (!Clans::Exists(call, request.ClanID)) return reader.DescribeClans(reader.Top(0), request.Constraints);
    return reader.DescribeClans(reader.Around(), request.Constraints);
}

/// An operator's write, to a clan that exists; players' clans gain statistics only by the title's actions.
const StatisticDefinition& RequireClanWriter(Call& call, const FunctionUpdateClanStatisticRequest& request) {
    Clans::RequireClan(call, request.ClanID);
    // The Boards here is a temporary, but the definition returned comes from the title's
    // statistics and stays valid after it.
    return Boards(call).RequireWritable(request.StatisticName, StatisticOwner::Clan);
}

FunctionUpdateClanStatisticResult UpdateClan(Call& call, const FunctionUpdateClanStatisticRequest& request) {
    const StatisticDefinition& statistic = RequireClanWriter(call, request);
    const int place = Boards(call).Set(statistic, request.ClanID, request.StatisticValue);
    return {request.ClanID, statistic.Name, request.StatisticValue, place};
}

FunctionUpdateClanStatisticResult AddClanPoints(Call& call, const FunctionUpdateClanStatisticRequest& request) {
    const StatisticDefinition& statistic = RequireClanWriter(call, request);
    Boards boards(call);
    // Add returns the new total after clamping, which can differ from the old value plus the
    // amount. The place is therefore looked up separately, in the version that was just written.
    const int value = boards.Add(statistic, request.ClanID, request.StatisticValue);
    return {request.ClanID, statistic.Name, value,
            boards.PlaceOf(statistic.Name, boards.CurrentVersion(statistic), request.ClanID).value_or(0)};
}

// Reads the value back from the board. The place comes from Set, which as an argument has finished
// before this body runs, so the value read is the new one.
FunctionUpdateStatisticResult Answer(Call& call, const StatisticDefinition& statistic, int place) {
    return {call.profile, statistic.Name, Boards(call).ValueOf(statistic.Name, call.profile), place};
}

FunctionUpdateStatisticResult Update(Call& call, const FunctionUpdateStatisticRequest& request) {
    Boards boards(call);
    const StatisticDefinition& statistic = boards.RequireWritable(request.StatisticName, StatisticOwner::Player);
    return Answer(call, statistic, boards.Set(statistic, call.profile, request.StatisticValue));
}

FunctionUpdateStatisticResult AddPoints(Call& call, const FunctionUpdateStatisticRequest& request) {
    Boards boards(call);
    const StatisticDefinition& statistic = boards.RequireWritable(request.StatisticName, StatisticOwner::Player);
    const int value = boards.Add(statistic, call.profile, request.StatisticValue);
    return {call.profile, statistic.Name, value,
            boards.PlaceOf(statistic.Name, boards.CurrentVersion(statistic), call.profile).value_or(0)};
}

// Deletes the player's rows in the current versions of their statistics; rows of earlier versions
// stay. The experience is passed over because its row mirrors the profile's column and would be
// missing until that column next changed.
void ResetOwn(Call& call) {
    Boards boards(call);
    for (const StatisticDefinition& statistic : Statistics(call).Statistics) {
        if (statistic.Owner != StatisticOwner::Player || statistic.Name == PlayerExpStatistic) continue;
        // Removing the row leaves the player without a place, where writing 0 would still rank
        // them. The delete trigger takes the row out of the tallies.
        call.db.Execute("DELETE FROM statistic_values WHERE statistic = ? AND version = ? AND owner = ?",
                        statistic.Name, boards.CurrentVersion(statistic), call.profile);
    }
}

// Goes through RequireWritable like the operators' calls, so an action that names the experience,
// a clans' statistic or an undeclared one is refused.
void RunUpdate(Call& call, const ProfileEvent& action) {
    const auto settings = action.GetContent<ProfileUpdateStatisticEvent>();
    Boards boards(call);
    boards.Set(boards.RequireWritable(settings.StatisticName, StatisticOwner::Player), call.profile,
               settings.StatisticValue);
}

void RunAdd(Call& call, const ProfileEvent& action) {
    const auto settings = action.GetContent<ProfileAddStatisticEvent>();
    Boards boards(call);
    boards.Add(boards.RequireWritable(settings.StatisticName, StatisticOwner::Player), call.profile,
               settings.StatisticValue);
}

void RunConvert(Call& call, const ProfileEvent& action) {
    const auto settings = action.GetContent<ProfileConvertStatisticToExpEvent>();
    Boards boards(call);
    const StatisticDefinition& statistic = boards.RequireWritable(settings.StatisticName, StatisticOwner::Player);
    const int value = boards.ValueOf(statistic.Name, call.profile);
    // Zero has nothing to convert, and a negative value would take experience away, so both leave
    // the statistic as it is.
    if (value <= 0) return;
    // The value was read beforehand, so clearing it here does not change what is granted. The row
    // stays on the board with 0.
    boards.Set(statistic, call.profile, 0);
    AddExperience(call, call.profile, value);
}

// A demo rider's values. LastWeek goes to the weekly board's first version and WeeklyPoints to the
// one after it; a 0 in either leaves the rider off that version.
struct DemoStanding {
    std::string Name;
    int Experience = 0;
    int WeeklyPoints = 0;
    int LastWeek = 0;
    RECORD(DemoStanding, Name, Experience, WeeklyPoints, LastWeek);
};

struct DemoBoards {
    std::vector<DemoStanding> Riders;
    RECORD(DemoBoards, Riders);
};

StatisticsData ReadStatistics(const Features& features) {
    StatisticsData data = features.Document<StatisticsData>(kStatisticsKey);
    // The experience's rows are written by triggers whether or not the title declares the
    // statistic, but RequireDeclared would refuse to read them. All time fits the single version 0
    // in which the triggers keep them.
    if (!data.Find(PlayerExpStatistic))
        data.Statistics.push_back({std::string(PlayerExpStatistic), StatisticResetPeriod::AllTime});
    return data;
}

}  // namespace

const StatisticDefinition& Boards::RequireWritable(const std::string& name, StatisticOwner owner) const {
    // The triggers copy both experiences from the profiles' and clans' own tables, so a value
    // written straight to the board would disagree with its source until the next change there
    // overwrote it.
    if (name == PlayerExpStatistic || name == ClanExpStatistic)
        Refuse(ErrorCode::INVALID_INPUT, "The experience moves only by what the game gives for it");
    const StatisticDefinition& statistic = RequireDeclared(call_, name);
    if (statistic.Owner != owner)
        Refuse(ErrorCode::INVALID_INPUT,
               fmt::format("'{}' ranks {}", name, statistic.Owner == StatisticOwner::Clan ? "clans" : "players"));
    return statistic;
}

// The version is computed at each call rather than stored when a period ends, so no scheduled job
// is needed for a reset. A board without a row in `boards` is at version 0.
int Boards::CurrentVersion(const StatisticDefinition& statistic) {
    const auto base = call_.db.One<int, Date>("SELECT version, since FROM boards WHERE statistic = ?", statistic.Name);
    if (!base) return 0;
    const auto [version, since] = *base;
    // Adds the period borders passed since the base row was written, not full lengths of time. A
    // weekly board at version 0 since a Wednesday is at version 1 from the next Monday on.
    return version + int(PeriodIndex(statistic.ResetPeriod, call_.now) - PeriodIndex(statistic.ResetPeriod, since));
}

std::optional<Date> Boards::NextReset(const StatisticDefinition& statistic) const {
    if (statistic.ResetPeriod == StatisticResetPeriod::AllTime) return std::nullopt;
    return PeriodStart(statistic.ResetPeriod, PeriodIndex(statistic.ResetPeriod, call_.now) + 1);
}

// Ends the current version early. Its rows stay, and values start anew because reads and writes go
// by the new number.
void Boards::StartNewVersion(const std::string& name) {
    const StatisticDefinition& statistic = RequireDeclared(call_, name);
    if (statistic.Name == PlayerExpStatistic) return;  // The experience itself is never cleared.
    // CurrentVersion is evaluated before the row is replaced, so passed periods are folded into
    // the stored number. A weekly board stored as version 2 two weeks ago is at 4 now; it is
    // stored as 5 with `since` at the present, and counting goes on from there.
    call_.db.Execute("REPLACE INTO boards (statistic, version, since) VALUES (?, ?, ?)", statistic.Name,
                     CurrentVersion(statistic) + 1, call_.now);
}

// Reads the current version, so the answer drops to 0 once a period ends, until the next write. An
// undeclared statistic or a missing row also gives 0 rather than a refusal.
int Boards::ValueOf(const std::string& statistic, const std::string& owner) {
    const StatisticDefinition* declared = Statistics(call_).Find(statistic);
    if (!declared) return 0;
    return call_.db
        .One<int>("SELECT value FROM statistic_values WHERE statistic = ? AND version = ? AND owner = ?", statistic,
                  CurrentVersion(*declared), owner)
        .value_or(0);
}

int Boards::Set(const StatisticDefinition& statistic, const std::string& owner, int value) {
    // The board's start is kept with its first value, so that its versions count from there.
    call_.db.Execute("INSERT OR IGNORE INTO boards (statistic, version, since) VALUES (?, 0, ?)", statistic.Name,
                     call_.now);
    // Must follow the insert above, which gives a new board its base row.
    const int version = CurrentVersion(statistic);
    const auto old =
        call_.db.One<int>("SELECT value FROM statistic_values WHERE statistic = ? AND version = ? AND owner = ?",
                          statistic.Name, version, owner);
    // A missing row differs from any number, so a first value of 0 is stored and ranked. Writing
    // the same value again changes nothing, which keeps the counter and thereby the owner's place
    // among equals.
    if (old != value) {
        // RETURNING gives the counter after the increase, so a later write gets a higher number
        // and ranks behind earlier ones of equal value.
        const int64_t reached = *call_.db.One<int64_t>("UPDATE statistic_clock SET next = next + 1 RETURNING next");
        // The upsert fires the update trigger that moves the row between tallies. REPLACE would
        // drop the old row without firing the delete trigger, unless SQLite's recursive triggers
        // are on, and the tallies would count it twice.
        call_.db.Execute(
            "INSERT INTO statistic_values (statistic, version, owner, value, rank_key) VALUES (?, ?, ?, ?, ?) "
            "ON CONFLICT (statistic, version, owner) DO UPDATE SET value = excluded.value, rank_key = "
            "excluded.rank_key",
            statistic.Name, version, owner, value, RankKey(value, reached));
    }
    return PlaceOf(statistic.Name, version, owner).value_or(0);
}

// Sums in 64 bits and clamps to the range of int, so adding 10 to 2147483647 leaves it there
// instead of wrapping to a negative value. At the limit Set sees an unchanged value and the place
// among equals is kept.
int Boards::Add(const StatisticDefinition& statistic, const std::string& owner, int amount) {
    const int64_t sum = int64_t(ValueOf(statistic.Name, owner)) + amount;
    const int value = int(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
    Set(statistic, owner, value);
    return value;
}

// Empty when the owner has no row in that version; otherwise the place counted from 0.
std::optional<int> Boards::PlaceOf(const std::string& statistic, int version, const std::string& owner) {
    const auto key =
        call_.db.One<int64_t>("SELECT rank_key FROM statistic_values WHERE statistic = ? AND version = ? AND owner = ?",
                              statistic, version, owner);
    if (!key) return std::nullopt;
    return PlaceOfKey(call_, statistic, version, *key);
}

void SeedDemoBoards(Call& call, const std::map<std::string, std::string, std::less<>>& riderIds) {
    Boards boards(call);
    const StatisticDefinition& weekly = boards.RequireWritable(std::string(kDemoWeekly), StatisticOwner::Player);
    const auto& riders = call.Get<DemoBoards>().Riders;
    // Stops the seeding with an error for a name missing from `riderIds`, rather than passing over
    // the rider.
    const auto idOf = [&](const DemoStanding& rider) {
        const auto found = riderIds.find(rider.Name);
        if (found == riderIds.end()) throw InputError("{} names '{}', who is no demo rider", kDemoKey, rider.Name);
        return found->second;
    };
    // Last week's values first, as version 0; then the board moves on to the current week.
    for (const DemoStanding& rider : riders) {
        if (rider.LastWeek > 0) boards.Set(weekly, idOf(rider), rider.LastWeek);
    }
    // Both weeks are written at the same call time, so the calendar does not move the version
    // between them. Without this step the second loop would overwrite last week's values.
    boards.StartNewVersion(weekly.Name);
    for (const DemoStanding& rider : riders) {
        const std::string id = idOf(rider);
        // Written to the profile, not to the board: the trigger player_exp_moves carries a changed
        // experience over to the ranking.
        call.db.Execute("UPDATE profiles SET experience = ? WHERE id = ?", rider.Experience, id);
        if (rider.WeeklyPoints > 0) boards.Set(weekly, id, rider.WeeklyPoints);
    }
}

// The migration steps build on each other. The counter starts at the number of profiles, since the
// first step hands out 1 to that number, so later writes rank behind. The second step fills the
// tallies from existing rows before creating the triggers that maintain them, and the third adds
// the clans' rows with those triggers in place. It needs `clan_statistics` to exist by then. The
// SQL repeats the rank key's 4294967296 and the shifts 38 and 44 as literals, which must match the
// constants above.
void AddLeaderboards(Features& features) {
    // The experience's board follows the profiles' own column, version 0 for ever.
    features.Migrate("leaderboards", {R"(
        CREATE TABLE boards (
            statistic TEXT PRIMARY KEY,
            version INTEGER NOT NULL,
            since INTEGER NOT NULL
        );
        CREATE TABLE statistic_clock (next INTEGER NOT NULL);
        INSERT INTO statistic_clock VALUES ((SELECT count(*) FROM profiles));
        CREATE TABLE statistic_values (
            statistic TEXT NOT NULL,
            version INTEGER NOT NULL,
            owner TEXT NOT NULL,
            value INTEGER NOT NULL,
            rank_key INTEGER NOT NULL,
            PRIMARY KEY (statistic, version, owner)
        ) WITHOUT ROWID;
        CREATE INDEX statistic_ranks ON statistic_values (statistic, version, rank_key);
        CREATE INDEX statistic_owners ON statistic_values (owner);
        INSERT INTO statistic_values
            SELECT 'PlayerExp', 0, id, experience,
                   experience * 4294967296 + (4294967295 - row_number() OVER (ORDER BY created, id))
            FROM profiles;
        CREATE TRIGGER player_exp_joins AFTER INSERT ON profiles BEGIN
            UPDATE statistic_clock SET next = next + 1;
            INSERT INTO statistic_values VALUES ('PlayerExp', 0, NEW.id, NEW.experience,
                NEW.experience * 4294967296 + (4294967295 - (SELECT next FROM statistic_clock) % 4294967296));
        END;
        CREATE TRIGGER player_exp_moves AFTER UPDATE OF experience ON profiles
        WHEN NEW.experience <> OLD.experience BEGIN
            UPDATE statistic_clock SET next = next + 1;
            REPLACE INTO statistic_values VALUES ('PlayerExp', 0, NEW.id, NEW.experience,
                NEW.experience * 4294967296 + (4294967295 - (SELECT next FROM statistic_clock) % 4294967296));
        END;
        CREATE TRIGGER player_statistics_go AFTER DELETE ON profiles BEGIN
            DELETE FROM statistic_values WHERE owner = OLD.id;
        END)",
                                      // The tallies by which places are counted, which the rows keep up to date.
                                      R"(
        CREATE TABLE statistic_tallies (
            statistic TEXT NOT NULL,
            version INTEGER NOT NULL,
            level INTEGER NOT NULL,
            bucket INTEGER NOT NULL,
            count INTEGER NOT NULL,
            PRIMARY KEY (statistic, version, level, bucket)
        ) WITHOUT ROWID;
        INSERT INTO statistic_tallies
            SELECT statistic, version, 1, rank_key >> 38, count(*) FROM statistic_values GROUP BY 1, 2, 4;
        INSERT INTO statistic_tallies
            SELECT statistic, version, 2, rank_key >> 44, count(*) FROM statistic_values GROUP BY 1, 2, 4;
        CREATE TRIGGER statistic_tally_in AFTER INSERT ON statistic_values BEGIN
            INSERT INTO statistic_tallies SELECT NEW.statistic, NEW.version, 1, NEW.rank_key >> 38, 0
                WHERE NOT EXISTS (SELECT 1 FROM statistic_tallies WHERE statistic = NEW.statistic
                    AND version = NEW.version AND level = 1 AND bucket = NEW.rank_key >> 38);
            INSERT INTO statistic_tallies SELECT NEW.statistic, NEW.version, 2, NEW.rank_key >> 44, 0
                WHERE NOT EXISTS (SELECT 1 FROM statistic_tallies WHERE statistic = NEW.statistic
                    AND version = NEW.version AND level = 2 AND bucket = NEW.rank_key >> 44);
            UPDATE statistic_tallies SET count = count + 1 WHERE statistic = NEW.statistic AND version = NEW.version
                AND level = 1 AND bucket = NEW.rank_key >> 38;
            UPDATE statistic_tallies SET count = count + 1 WHERE statistic = NEW.statistic AND version = NEW.version
                AND level = 2 AND bucket = NEW.rank_key >> 44;
        END;
        CREATE TRIGGER statistic_tally_out AFTER DELETE ON statistic_values BEGIN
            UPDATE statistic_tallies SET count = count - 1 WHERE statistic = OLD.statistic AND version = OLD.version
                AND level = 1 AND bucket = OLD.rank_key >> 38;
            UPDATE statistic_tallies SET count = count - 1 WHERE statistic = OLD.statistic AND version = OLD.version
                AND level = 2 AND bucket = OLD.rank_key >> 44;
        END;
        CREATE TRIGGER statistic_tally_move AFTER UPDATE OF rank_key ON statistic_values BEGIN
            UPDATE statistic_tallies SET count = count - 1 WHERE statistic = OLD.statistic AND version = OLD.version
                AND level = 1 AND bucket = OLD.rank_key >> 38;
            UPDATE statistic_tallies SET count = count - 1 WHERE statistic = OLD.statistic AND version = OLD.version
                AND level = 2 AND bucket = OLD.rank_key >> 44;
            INSERT INTO statistic_tallies SELECT NEW.statistic, NEW.version, 1, NEW.rank_key >> 38, 0
                WHERE NOT EXISTS (SELECT 1 FROM statistic_tallies WHERE statistic = NEW.statistic
                    AND version = NEW.version AND level = 1 AND bucket = NEW.rank_key >> 38);
            INSERT INTO statistic_tallies SELECT NEW.statistic, NEW.version, 2, NEW.rank_key >> 44, 0
                WHERE NOT EXISTS (SELECT 1 FROM statistic_tallies WHERE statistic = NEW.statistic
                    AND version = NEW.version AND level = 2 AND bucket = NEW.rank_key >> 44);
            UPDATE statistic_tallies SET count = count + 1 WHERE statistic = NEW.statistic AND version = NEW.version
                AND level = 1 AND bucket = NEW.rank_key >> 38;
            UPDATE statistic_tallies SET count = count + 1 WHERE statistic = NEW.statistic AND version = NEW.version
                AND level = 2 AND bucket = NEW.rank_key >> 44;
        END;
        DROP TRIGGER player_exp_moves;
        CREATE TRIGGER player_exp_moves AFTER UPDATE OF experience ON profiles
        WHEN NEW.experience <> OLD.experience BEGIN
            UPDATE statistic_clock SET next = next + 1;
            UPDATE statistic_values SET value = NEW.experience,
                rank_key = NEW.experience * 4294967296 + (4294967295 - (SELECT next FROM statistic_clock) % 4294967296)
            WHERE statistic = 'PlayerExp' AND version = 0 AND owner = NEW.id;
        END)",
                                      // The clans' experience follows the clans' own column, version 0 for ever.
                                      R"(
        INSERT INTO statistic_values
            SELECT 'ClanExp', 0, clan, value, value * 4294967296 + (4294967295 - row_number() OVER (ORDER BY clan))
            FROM clan_statistics WHERE name = 'ClanExp';
        CREATE TRIGGER clan_exp_moves AFTER INSERT ON clan_statistics WHEN NEW.name = 'ClanExp' BEGIN
            UPDATE statistic_clock SET next = next + 1;
            UPDATE statistic_values SET value = NEW.value,
                rank_key = NEW.value * 4294967296 + (4294967295 - (SELECT next FROM statistic_clock) % 4294967296)
            WHERE statistic = 'ClanExp' AND version = 0 AND owner = NEW.clan AND value <> NEW.value;
            INSERT INTO statistic_values SELECT 'ClanExp', 0, NEW.clan, NEW.value,
                NEW.value * 4294967296 + (4294967295 - (SELECT next FROM statistic_clock) % 4294967296)
            WHERE NOT EXISTS (SELECT 1 FROM statistic_values WHERE statistic = 'ClanExp' AND version = 0
                AND owner = NEW.clan);
        END;
        CREATE TRIGGER clan_statistics_go AFTER DELETE ON clan_statistics WHEN OLD.name = 'ClanExp' BEGIN
            DELETE FROM statistic_values WHERE owner = OLD.clan;
        END)"});
    // Makes the statistics, with the experience added, available to Statistics(call), on which the
    // handlers below depend.
    features.Provide(ReadStatistics(features));
    features.Load<DemoBoards>(kDemoKey);
    // Gives other features a player's value by name. The experience is taken from the level
    // information and everything else from the current version of its board.
    features.Emplace<StatisticValues>(StatisticValues{[](Call& call, const std::string& statistic) {
        return statistic == PlayerExpStatistic ? LevelInfoOf(call, call.profile).CurrentExp
                                               : Boards(call).ValueOf(statistic, call.profile);
    }});
    // These take their statistic and value from the action's content, whereas the handlers below
    // take them from the request; both end in the same Boards methods and checks.
    AddProfileAction(features, ProfileEventType::UPDATE_STATISTIC_VALUE, RunUpdate);
    AddProfileAction(features, ProfileEventType::ADD_STATISTIC_VALUE, RunAdd);
    AddProfileAction(features, ProfileEventType::CONVERT_STATISTIC_TO_EXP, RunConvert);
    features.Read(ServerFunctions::GetLeaderboardMethod, Right::Player, GetTop);
    features.Read(ServerFunctions::GetLeaderboardAroundProfileMethod, Right::Player, GetAround);
    features.Read(ServerFunctions::GetFriendsLeaderboardMethod, Right::Player, GetFriends);
    // Writes that carry a value from the request ask for the operator's right; the reset, which
    // touches just the caller's own rows, asks for the owner's.
    features.Write(ServerFunctions::UpdateStatisticMethod, Right::Operator, Update);
    features.Write(ServerFunctions::AddStatisticMethod, Right::Operator, AddPoints);
    features.Write(ServerFunctions::ResetProfileStatisticsMethod, Right::Owner, ResetOwn);
    features.Read(ServerFunctions::GetClanLeaderboardMethod, Right::Player, GetClanTop);
    features.Read(ServerFunctions::GetLeaderboardAroundClanMethod, Right::Player, GetAroundClan);
    features.Write(ServerFunctions::UpdateClanStatisticMethod, Right::Operator, UpdateClan);
    features.Write(ServerFunctions::AddClanStatisticMethod, Right::Operator, AddClanPoints);
}

}  // namespace vq::server
