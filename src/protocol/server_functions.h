#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "protocol/wire.h"

/// The names of the server functions that no feature declares yet. Game and server must spell them alike, misspellings
/// included.
namespace vq::ServerFunctions {

// Matchmaking and tournaments
inline constexpr std::string_view FindMatchMethod = "FindMatch";
inline constexpr std::string_view CloseRoomVisibilityMethod = "CloseRoomVisibility";
inline constexpr std::string_view GetTournamentStateMethod = "GetTournamentState";
inline constexpr std::string_view FindAndJoinTournamentMethod = "FindAndJoinTournament";
inline constexpr std::string_view LeaveTournamentMethod = "LeaveTournament";
inline constexpr std::string_view UpdatePlayerTournamentPointMethod = "UpdatePlayerTournamentPoint";
inline constexpr std::string_view AddPlayerTournamentPointMethod = "AddPlayerTournamentPoint";
inline constexpr std::string_view FinishTournamentMethod = "FinishTournament";
inline constexpr std::string_view GetTournamentMethod = "GetTournament";
inline constexpr std::string_view GetAllTournamentMethod = "GetAllTournament";

// Battle pass
inline constexpr std::string_view StartBattlePassInstanceMethod = "StartBattlePassInstance";
inline constexpr std::string_view StopBattlePassInstanceMethod = "StopBattlePassInstance";

// Matchmaking queues
inline constexpr std::string_view UpdateMatchmakingQueueMethod = "UpdateMatchmakingQueue";
inline constexpr std::string_view RemoveMatchmakingQueueMethod = "RemoveMatchmakingQueue";

// Durable tasks
inline constexpr std::string_view StartDurableTaskMethod = "StartDurableTask";
inline constexpr std::string_view DurableContextProcessMethod = "DurableContextProcess";
inline constexpr std::string_view DurabaleTaskEndMethod = "DurabaleTaskEnd";

// Service
inline constexpr std::string_view ExampleTestMethod = "ExampleTest";

/// Every name of the title's functions, in the order of the list that game and server share: the names above, which
/// nothing serves yet, and those that the features declare with their types beside their records.
std::vector<std::string_view> AllMethods();
/// The calls that the features declare with their types, the service's own among them.
std::vector<Endpoint> DeclaredCalls();

/// The direct address of a function, for a caller that holds a function key.
std::string GetFunctionFullURL(std::string_view functionUrl, std::string_view functionName,
                               std::string_view functionMasterKey);

}  // namespace vq::ServerFunctions
