/*
 * Builds leaderboard rows from players or clans and finds a declared statistic by name.
 */
#include "protocol/community/leaderboards.h"

#include <algorithm>

namespace vq {

ProfileLeaderboardEntry ProfileLeaderboardEntry::FromProfileEntity(const ProfileEntity* profile, int position,
                                                                   int value) {
    // The JSON round trip carries the base fields into the derived row. Position and value are set
    // afterwards, so they hold even for a null profile.
    ProfileLeaderboardEntry entry =
        profile ? FromJson<ProfileLeaderboardEntry>(ToJson(*profile)) : ProfileLeaderboardEntry();
    entry.StatisticPosition = position;
    entry.StatisticValue = value;
    return entry;
}

ClanLeaderboardEntry ClanLeaderboardEntry::FromClanEntity(const ClanEntity* clan, int position, int value) {
    ClanLeaderboardEntry entry = clan ? FromJson<ClanLeaderboardEntry>(ToJson(*clan)) : ClanLeaderboardEntry();
    entry.StatisticPosition = position;
    entry.StatisticValue = value;
    return entry;
}

const StatisticDefinition* StatisticsData::Find(std::string_view name) const {
    const auto found = std::ranges::find(Statistics, name, &StatisticDefinition::Name);
    // Points into Statistics, so it lasts only until that vector changes.
    return found == Statistics.end() ? nullptr : &*found;
}

}  // namespace vq
