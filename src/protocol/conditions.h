#pragma once

namespace vq {

/// How a player's level or statistic must compare with a limit.
enum class IntFilter { EQUAL_OR_GREATER, EQUAL, EQUAL_OR_LESS };

constexpr bool Passes(int value, IntFilter filter, int limit) {
    switch (filter) {
        case IntFilter::EQUAL_OR_GREATER: return value >= limit;
        case IntFilter::EQUAL: return value == limit;
        case IntFilter::EQUAL_OR_LESS: return value <= limit;
    }
    return false;
}

/// Whether a part of a reward always comes, or (`BY_CHANGE`) by chance.
enum class DropBehavior { ALWAYS, BY_CHANGE };

/// A stretch of the calendar after which a count starts again. Weeks begin on Monday.
enum class DatePeriod { Day, Week, Month, Year, AllTime };

}  // namespace vq
