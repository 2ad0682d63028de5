#pragma once

#include "engine/scene/component.h"
#include "game/backend/core/config/icons_data.h"
#include "game/backend/core/config/quob_scriptable.h"

namespace vq {

/// The daily tasks' window and slot.
struct ProfileTasksPrefabs : QuobScriptable {
    static constexpr std::string_view ResourcePath = "Scriptable/ProfileTasksPrefabs";
    Ref<SceneObject> ProfileTasksWindow, TaskSlot;
    RECORD(ProfileTasksPrefabs, ProfileTasksWindow, TaskSlot);
};

/// By a task's `PoolID` followed directly by its `ID`.
struct TasksIcons : IconsData {
    static constexpr std::string_view ResourcePath = "TasksIcons";
    RECORD(TasksIcons);
};

}  // namespace vq
