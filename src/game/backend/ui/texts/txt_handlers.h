#pragma once

// The fixed sentences of the account and economy windows, a namespace for each feature.

#include <string>

#include "base/clock.h"
#include "protocol/conditions.h"

namespace vq {

namespace UIUtils {
/// Of the menu entry that stands for every category.
inline constexpr std::string_view ALL_MENU_TITLE = "All";
}  // namespace UIUtils

namespace AuthTXTHandler {
std::string GetRecoveryMessage(std::string_view email);
}

namespace ProfileTXTHandler {
std::string GetAvatarLockText(int lockLevel);
/// Empty under a minute.
std::string GetLastOnlineNotification(Duration span);
}  // namespace ProfileTXTHandler

namespace ItemTXTHandler {
std::string GetUpgradeTitle(int nextLevelIndex, bool isMax);
}

namespace StoreTXTHandler {
std::string GetNextResetLimitNotification(Date resetDate, DatePeriod period);
std::string GetLimitationNotification(DatePeriod period, int left);
}  // namespace StoreTXTHandler

namespace LootboxUtils {
std::string GetNextDateNotification(Date nextDate);
}

/// For tournaments.
namespace TournamnetTXTHandler {
std::string GetPlaceText(int position);
}

}  // namespace vq
