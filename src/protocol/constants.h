#pragma once

#include <string_view>

namespace vq {

/// Fixed ids and limits that game and server share.
namespace QuobConstants {
inline constexpr std::string_view UndefinedCategory = "undefined";  ///< Of a catalogue item without tags.
inline constexpr int MaxItemsCountForRecipe = 100;
inline constexpr std::string_view UnknownName = "Unknown";
inline constexpr std::string_view ChatGlobalID = "QuobGlobalChat";
inline constexpr std::string_view ChatDefaultRegion = "en";
inline constexpr std::string_view ChatDefaultServer = "QuobDefaultServer";
inline constexpr int ChatCompareCount = 10;
inline constexpr float ChatCompareWait = 500;  ///< Milliseconds.
inline constexpr int MaxChatHistory = 100;
inline constexpr std::string_view TournamentsDataKey = "QuobTournaments";
inline constexpr std::string_view EntityPlayerType = "title_player_account";
inline constexpr int MatchmakingDefaultWaitTime = 120;  ///< Seconds.
inline constexpr int MatchmakingRefreshTime = 6;        ///< Seconds.
inline constexpr std::string_view MatchmakingLevelEqualityAttribute = "LevelEquality";
inline constexpr std::string_view MatchmakingLevelDifferenceAttribute = "LevelDifference";
inline constexpr std::string_view MatchmakingValueDifferenceAttribute = "ValueDifference";
inline constexpr std::string_view MatchmakingStringEqualityAttribute = "MatchmakingStringEquality";
inline constexpr std::string_view LevelEqualityRuleName = "QuobLevelEquality";
inline constexpr std::string_view StringEqualityRuleName = "QuobStringEquality";
inline constexpr std::string_view LevelDifferenceRuleName = "QuobLevelDifference";
inline constexpr std::string_view ValueDifferenceRuleName = "QuobValueDifference";
}  // namespace QuobConstants

/// The keys of the title's documents under `content/title/`.
namespace TitleKeys {
inline constexpr std::string_view LevelTable = "QuobLevelTable";
inline constexpr std::string_view AvatarTable = "QuobAvatarTable";
inline constexpr std::string_view Store = "QuobStore";
inline constexpr std::string_view Roulette = "QuobRoulette";
inline constexpr std::string_view ItemsRecipe = "QuobItemsRecipeKey";
inline constexpr std::string_view ItemsUpgrades = "QuobItemsUpgradesKey";
inline constexpr std::string_view BattlePass = "QuobBattlePass";
inline constexpr std::string_view Achievements = "QuobAchievements";
}  // namespace TitleKeys

/// Keys of a profile's data.
namespace PlayerDataKeys {
inline constexpr std::string_view DeviceId = "deviceid";  ///< The device that holds the multiplayer lock.
inline constexpr std::string_view LockTime = "ts";        ///< When that device last renewed it.
inline constexpr std::string_view Materials = "mat";      ///< The animal's appearance: its materials...
inline constexpr std::string_view Meshes = "mesh";        ///< ...and its meshes.

/// What starts with this is the server's own, as the keys below are.
inline constexpr std::string_view ServerPrefix = "Quob";
inline constexpr std::string_view PurchasedOffers = "QuobPurchasedOffers";
inline constexpr std::string_view ProfileOffers = "QuobProfileOffers";
inline constexpr std::string_view BattlePass = "QuobPlayerBattlePass";
inline constexpr std::string_view Achievements = "QuobProfileAchievements";
}  // namespace PlayerDataKeys

/// The catalogue versions.
namespace CatalogKeys {
inline constexpr std::string_view Items = "QuobItems";
inline constexpr std::string_view Currency = "QuobCurrency";
inline constexpr std::string_view BattlePass = "QuobBattlePass";
inline constexpr std::string_view Calendars = "QuobCalendar";  ///< An item's id is its calendar's.
}  // namespace CatalogKeys

}  // namespace vq
