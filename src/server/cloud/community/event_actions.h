#pragma once

#include "protocol/community/events.h"
#include "server/cloud/call.h"

namespace vq::server {

/// A kind of title-wide action that a feature other than the events knows: how to carry it out, and how to check at
/// the start that its settings read and name what exists (throwing `InputError`, naming `where`).
struct TaskAction {
    void (*run)(Call& call, const TaskEvent& action);
    void (*check)(const Features& features, const TaskEvent& action, std::string_view where);
};
/// At the start: lets the feature that knows the kind carry it out.
void AddTaskAction(Features& features, TaskEventType kind, TaskAction action);

/// Carries out one of a live event's actions, which change the whole title. Throws what refuses it.
void RunTaskAction(Call& call, const TaskEvent& action);

/// Throws `InputError`, naming `where`, unless the action reads as its settings and names what exists.
void CheckTaskAction(const Features& features, const TaskEvent& action, std::string_view where);

}  // namespace vq::server
