#pragma once

#include "protocol/community/clans.h"
#include "server/cloud/features.h"

namespace vq {

/// A title whose clans hold one task of five steps, "herd", paying 40 coins at once to each contributor and 100
/// "ClanExp" to the clan.
inline void OneClanTask(server::Features& features) {
    ClanTaskData data = features.Get<ClanTaskData>();
    data.DailyTasksCount = 1;
    data.RewardDelivery = {};
    QuobClanTask task;
    task.ID = "herd";
    task.Type = TaskType::STEPS;
    task.Steps = 5;
    task.ProfileReward.BundledVirtualCurrencies["GD"] = 40;
    task.ClanEvents.Events.push_back(
        {ClanEventType::ADD_STATISTIC_VALUE, R"({"StatisticName": "ClanExp", "StatisticValue": 100})"});
    data.Tasks = {task};
    features.Provide(std::move(data));
}

}  // namespace vq
