#pragma once

// The sections that the summaries of players and of clans have in common.

#include "base/fields.h"

namespace vq {

struct EntityLevelInfo {
    std::optional<int> Expirience;  ///< Experience.
    std::optional<int> Level;
    RECORD(EntityLevelInfo, Expirience, Level);
};

struct StatisticEntryInfo {
    int Value = 0;
    int Position = 0;  ///< On that statistic's leaderboard.
    RECORD(StatisticEntryInfo, Value, Position);
};

struct StatisticsInfo {
    TextMap<StatisticEntryInfo> Statistics;
    RECORD(StatisticsInfo, Statistics);
};

struct DataInfo {
    TextMap<std::string> Data;
    RECORD(DataInfo, Data);
};

}  // namespace vq
