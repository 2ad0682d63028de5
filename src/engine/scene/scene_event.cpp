/*
 * Runs the operations bound to an event and, when a tree is copied, turns their targets and fixed
 * arguments towards the copy's own objects.
 */
#include "engine/scene/scene_event.h"

namespace vq {

void Bindings::Invoke(const void* passedArgument) const {
    for (const Binding& binding : list) {
        if (!binding.target) continue;
        binding.operation->invoke(*binding.target,
                                  binding.fixedArgument ? binding.fixedArgument.get() : passedArgument);
    }
}

void Bindings::Redirect(const Redirection& redirection) {
    for (Binding& binding : list) {
        binding.target = redirection.Follow(binding.target);
        if (!binding.fixedArgument) continue;
        const Type& type = binding.operation->argumentType();
        // A copied list still shares this argument with its source, so the redirection works on a
        // fresh one.
        const std::shared_ptr<void> own = binding.operation->makeArgument();
        type.assign(own.get(), binding.fixedArgument.get());
        redirection.Apply(type, own.get());
        binding.fixedArgument = own;
    }
}

}  // namespace vq
