/*
 * Collects actions in one queue, made on first use, and runs them in order when a frame begins.
 */
#include "services/device/desktop/later.h"

#include "engine/engine.h"
#include "engine/scene/guard.h"

namespace vq {
namespace {

struct Queue : Tracked {
    Queue() { Engine::frameBegan.Add(this, &Queue::Run); }

    void Run() {
        // Taken out first: an action that calls `Later` again fills the fresh list and waits for
        // the next frame.
        for (const auto& action : std::exchange(actions, {})) Guard::Run("a device service's answer", action);
    }

    std::vector<std::function<void()>> actions;
};

}  // namespace

void Later(std::function<void()> action) {
    static Queue queue;
    queue.actions.push_back(std::move(action));
}

}  // namespace vq
