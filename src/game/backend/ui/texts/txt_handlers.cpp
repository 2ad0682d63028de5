/*
 * Builds the sentences that the windows show, from values passed in by the caller. Only the two
 * countdowns depend on the current time, which they take from the device's clock.
 */
#include "game/backend/ui/texts/txt_handlers.h"

#include "engine/device/device.h"
#include "engine/ui/markup.h"
#include "game/backend/core/date_utils.h"
#include "game/backend/ui/texts/time_utils.h"

namespace vq {

using namespace std::chrono_literals;

std::string AuthTXTHandler::GetRecoveryMessage(std::string_view email) {
    // The address lands inside markup, so it is escaped to keep its characters from being read as
    // tags.
    return fmt::format("Compilation instructions sent by mail <color=black>{}</color>", EscapeMarkup(email));
}

std::string ProfileTXTHandler::GetAvatarLockText(int lockLevel) {
    return fmt::format("avatar available at level {}", lockLevel);
}

std::string ProfileTXTHandler::GetLastOnlineNotification(Duration span) {
    // Largest unit first, because the first one that fits is used alone: 90 minutes fail the day,
    // pass the hour and give "Last seen 1h ago".
    constexpr std::pair<Duration, char> kUnits[] = {{24h, 'd'}, {1h, 'h'}, {1min, 'm'}};
    for (const auto& [unit, letter] : kUnits) {
        if (span >= unit) return fmt::format("Last seen {}{} ago", span / unit, letter);
    }
    return "";
}

std::string ItemTXTHandler::GetUpgradeTitle(int nextLevelIndex, bool isMax) {
    return isMax ? "Max level reached!" : fmt::format("Next upgrade level - {}", nextLevelIndex);
}

std::string StoreTXTHandler::GetNextResetLimitNotification(Date resetDate, DatePeriod period) {
    // For a limit over all time the reset date is not read, so it may hold anything.
    return period == DatePeriod::AllTime ? "Not available" : "Available in " + TimeUtils::CountdownTo(resetDate);
}

std::string StoreTXTHandler::GetLimitationNotification(DatePeriod period, int left) {
    constexpr std::string_view kPeriods[] = {"today", "this week", "this month", "this year", "all the time"};
    const auto index = static_cast<size_t>(period);
    // The period's numeric value is the index, so the table must keep the enum's order. Index 0
    // with 3 left gives "Available today : 3"; a value beyond the table gives just "3".
    return index < std::size(kPeriods) ? fmt::format("Available {} : {}", kPeriods[index], left) : std::to_string(left);
}

std::string LootboxUtils::GetNextDateNotification(Date nextDate) {
    return DateUtils::FormatSpan(nextDate - Device::Now(), DateUtils::LootboxTimerFormat);
}

std::string TournamnetTXTHandler::GetPlaceText(int position) {
    return fmt::format("You finished in {} place", position);
}

}  // namespace vq
