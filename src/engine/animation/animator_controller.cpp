/*
 * Turns the names in an animation controller into indices, so playback needs no text lookup.
 * Loading declares the parameters, then walks each layer's transitions and states, going down
 * through nested motions. Content that breaks a rule throws here, so the playback code can rely on
 * the targets, depths and durations it finds.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>

#include "base/error.h"

namespace vq {

int AnimatorLayer::Find(NameId name) const {
    const auto found =
        std::ranges::find_if(states, [&](const AnimatorState& state) { return NameId(state.name) == name; });
    return found == states.end() ? -1 : static_cast<int>(found - states.begin());
}

// Parameters come first because linking looks names up in `defaults_`. Triggers start unset, at 0.
void AnimatorController::OnLoaded() {
    for (const auto& [name, value] : floats) defaults_.Declare(name, value);
    for (const auto& [name, value] : ints) defaults_.Declare(name, static_cast<float>(value));
    for (const auto& [name, value] : bools) defaults_.Declare(name, value ? 1 : 0);
    for (const std::string& name : triggers) defaults_.Declare(name, 0, true);

    for (AnimatorLayer& layer : layers) {
        // A `LayerPlayer` enters state 0 as soon as it is constructed.
        if (layer.states.empty()) throw InputError("a layer needs at least one state");
        for (AnimatorTransition& transition : layer.anyState) Link(transition, layer);
        for (AnimatorState& state : layer.states) {
            Link(state, 0);
            state.speedIndex = defaults_.Require(state.speedParameter);
            for (AnimatorTransition& transition : state.transitions) Link(transition, layer);
        }
    }
}

// A state has depth 0. Each level splits into at most two entries, so depth 3 gives up to 2 * 2 *
// 2 = 8, the capacity of `ClipMix`.
void AnimatorController::Link(Motion& motion, int depth) {
    if (depth > ClipMix::kMaxDepth) throw InputError("blends nest at most {} deep", ClipMix::kMaxDepth);
    if (motion.blend.empty() != motion.children.empty()) throw InputError("'blend' and 'children' go together");
    // Equal neighbours fail too, as in 0, 2, 2, because the blend divides by the distance between
    // them.
    if (std::ranges::adjacent_find(motion.children, std::greater_equal(), &Motion::at) != motion.children.end()) {
        throw InputError("the children blended by '{}' must rise in 'at'", motion.blend);
    }

    motion.blendParameter = defaults_.Require(motion.blend);
    for (Motion& child : motion.children) Link(child, depth + 1);
    if (!motion.clip) return;
    if (motion.clip->duration <= 0) throw InputError("a clip must last longer than 0 seconds");
    // A clip used by several motions keeps one index. `PoseMixer` builds its track table in this
    // same order.
    motion.clipIndex = static_cast<int>(std::ranges::find(clips_, motion.clip.get()) - clips_.begin());
    if (motion.clipIndex == std::ssize(clips_)) clips_.push_back(motion.clip.get());
}

void AnimatorController::Link(AnimatorTransition& transition, const AnimatorLayer& layer) const {
    transition.target = layer.Find(transition.to);
    if (transition.target < 0)
        throw InputError("a transition leads to '{}', which is no state of its layer", transition.to);
    for (const std::string& text : transition.when) transition.conditions.emplace_back(text, defaults_);
}

}  // namespace vq
