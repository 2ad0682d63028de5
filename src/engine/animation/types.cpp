/*
 * Enters the animation types in the content registry with a single call.
 */
#include "engine/animation/animator.h"
#include "engine/animation/animator_preset.h"
#include "engine/animation/spin.h"
#include "engine/content/registry.h"

namespace vq {

void RegisterAnimationTypes() {
    RegisterTypes<Animator, AnimatorController, AnimatorPreset, Armature, Spin>();
}

}  // namespace vq
