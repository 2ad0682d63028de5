#pragma once

#include <map>

#include "protocol/community/leaderboards.h"
#include "server/cloud/call.h"

namespace vq::server {

/// The boards' statistics. A value belongs to the board's version in which it was written; versions count the
/// board's resets from 0, which fall at the UTC boundaries of its period.
class Boards {
public:
    explicit Boards(Call& call) : call_(call) {}

    /// Refuses a name that the title does not declare for players, and one that the server keeps itself.
    const StatisticDefinition& RequireWritable(const std::string& statistic, StatisticOwner owner) const;

    int CurrentVersion(const StatisticDefinition& statistic);
    /// Absent for a board that never resets.
    std::optional<Date> NextReset(const StatisticDefinition& statistic) const;
    /// Starts a new version at once, as a live event may.
    void StartNewVersion(const std::string& statistic);

    /// The owner's value of the current version; 0 without one.
    int ValueOf(const std::string& statistic, const std::string& owner);
    /// Sets the owner's current value and returns the place that it gives.
    int Set(const StatisticDefinition& statistic, const std::string& owner, int value);
    /// Adds, keeping within the range of the value, and returns the new value.
    int Add(const StatisticDefinition& statistic, const std::string& owner, int amount);

    /// 0-based, among the version's values; absent without a value.
    std::optional<int> PlaceOf(const std::string& statistic, int version, const std::string& owner);

private:
    Call& call_;
};

/// How many rows of that version rank above the key of a row.
int PlaceOfKey(Call& call, const std::string& statistic, int version, int64_t key);

/// Gives the title's demo riders, by name, their values on the boards, and the weekly board a past version.
void SeedDemoBoards(Call& call, const std::map<std::string, std::string, std::less<>>& riderIds);

}  // namespace vq::server
