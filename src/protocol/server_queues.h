#pragma once

#include <string_view>
#include <vector>

/// The messages of the server's work queues, and the containers that carry them.
namespace vq::ServerQueues {

inline constexpr std::string_view BattlePassPostProcessQueue = "BattlePassPostProcess";
inline constexpr std::string_view StartQuobEventQueue = "StartQuobEvent";
inline constexpr std::string_view StopQuobEventQueue = "StopQuobEvent";
inline constexpr std::string_view ExecuteQuobEventQueue = "ExecuteQuobEvent";

inline constexpr std::string_view BattlePassQueueName = "quob-battlepass-queue";
inline constexpr std::string_view StartEventQueueName = "quob-start-event-queue";
inline constexpr std::string_view StopEventQueueName = "quob-stop-event-queue";
inline constexpr std::string_view ExecuteEventQueueName = "quob-execute-event-queue";

inline std::vector<std::string_view> AllQueues() {
    return {BattlePassPostProcessQueue, StartQuobEventQueue, StopQuobEventQueue, ExecuteQuobEventQueue};
}

/// Empty for anything but the four messages.
constexpr std::string_view GetQueueContainerName(std::string_view queue) {
    if (queue == BattlePassPostProcessQueue) return BattlePassQueueName;
    if (queue == StartQuobEventQueue) return StartEventQueueName;
    if (queue == StopQuobEventQueue) return StopEventQueueName;
    if (queue == ExecuteQuobEventQueue) return ExecuteEventQueueName;
    return {};
}

}  // namespace vq::ServerQueues
