/*
 * Hands the profile task window, its badge and its tables to the content registry, in two lists
 * that a new type has to join.
 */
#include "engine/content/registry.h"
#include "engine/render/sprite.h"
#include "game/community/profile_tasks/profile_tasks_badge.h"
#include "game/community/profile_tasks/profile_tasks_tables.h"
#include "game/community/profile_tasks/profile_tasks_window.h"

namespace vq {

void RegisterProfileTasksTypes() {
    RegisterTypes<ProfileTasksPrefabs, TasksIcons, ProfileTasksBadge>();
    RegisterTypes<TasksScroller, ProfileTasksWindow, ProfileTasksUI>();
}

}  // namespace vq
