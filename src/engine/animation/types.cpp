#include "engine/animation/animator.h"
#include "engine/content/registry.h"

namespace vq {

void RegisterAnimationTypes() {
    RegisterTypes<Animator, AnimatorController, Armature>();
}

}  // namespace vq
