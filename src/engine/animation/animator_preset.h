#pragma once

#include "engine/animation/animator.h"

namespace vq {

/// Sets parameters of the animator beside it, for a body that no code drives: a display, a passer-by.
class AnimatorPreset : public Component {
public:
    TextMap<float> values;  ///< Integers and switches too, as numbers.
    COMPONENT(AnimatorPreset, values);

private:
    void OnSceneStart() override {
        for (const auto& [name, value] : values) Require<Animator>().SetFloat(name, value);
    }
};

}  // namespace vq
