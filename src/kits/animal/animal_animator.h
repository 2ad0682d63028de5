#pragma once

#include "engine/animation/animator.h"
#include "kits/animal/animal_controller.h"

namespace vq {

/// Tells the `Animator` below an animal what the animal is doing.
///
/// It writes the parameters by name in every frame, so a controller that arrives late or is swapped needs no set-up.
class AnimalAnimator : public Component {
public:
    COMPONENT(AnimalAnimator);

private:
    void OnFrame() override;

    Ref<Animator> animator_;
};

}  // namespace vq
