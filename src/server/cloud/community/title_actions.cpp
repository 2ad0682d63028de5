/*
 * Keeps a table from action kind to handler among the server's features, and carries out a list of
 * actions by looking each one up there.
 */
#include "server/cloud/community/title_actions.h"

#include "base/log.h"

namespace vq::server {
namespace {

using TitleActions = std::map<TaskEventType, TitleAction>;

}  // namespace

void AddTitleAction(Features& features, TaskEventType kind, TitleAction action) {
    // Works on a copy, or an empty table the first time, then provides it whole; a second handler
    // for a kind replaces the first.
    TitleActions actions = features.Has<TitleActions>() ? features.Get<TitleActions>() : TitleActions{};
    actions[kind] = action;
    features.Provide(std::move(actions));
}

void RunTitleActions(Call& call, const TaskEventContainer& actions) {
    const TitleActions* known = call.features.Has<TitleActions>() ? &call.features.Get<TitleActions>() : nullptr;
    for (const TaskEvent& action : actions.Events) {
        const auto found = known ? known->find(action.EventType) : TitleActions::const_iterator{};
        if (known && found != known->end()) {
            found->second(call, action);
        } else {
            Log::Warning("The server cannot carry out the title action {}", NameOf(action.EventType));
        }
    }
}

}  // namespace vq::server
