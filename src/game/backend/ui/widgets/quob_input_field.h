#pragma once

#include "engine/ui/input_field.h"

namespace vq {

/// Marks a field as one of the meta-game's, and leads to it.
class QuobInputField : public Component {
public:
    Ref<vq::InputField> InputField;  ///< The one on the same object, from the scene's start on.
    COMPONENT(QuobInputField);

private:
    void OnSceneStart() override { InputField = GetComponent<vq::InputField>(); }
};

}  // namespace vq
