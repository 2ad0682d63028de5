/*
 * Reads the axes and buttons from the derived class in each frame, steers the controller with the
 * axes and tells each input's listeners when its value changes.
 */
#include "kits/animal/animal_input.h"

#include "kits/animal/animal_controller.h"

namespace vq {

NamedInput* AnimalInput::Find(std::string_view name) {
    const auto found = std::ranges::find(inputs, name, &NamedInput::name);
    return found == inputs.end() ? nullptr : &*found;
}

void AnimalInput::Set(std::string_view name, bool value) {
    if (NamedInput* input = Find(name)) input->Set(value);
}

void AnimalInput::OnFrame() {
    Steering& steering = Require<AnimalController>().steering;
    steering.useRawInput = true;
    steering.axis = ReadAxes();
    for (NamedInput& input : inputs) {
        // Only a press or a release gets past here, so a value set from elsewhere stands until
        // then.
        const bool wasHeld = std::exchange(input.held, IsHeld(input));
        if (input.held == wasHeld) continue;
        if (!input.toggle) {
            input.Set(input.held);
        } else if (input.held) {
            input.Set(!input.value);
        }
    }
}

void AnimalInput::OnDisable() {
    // The controller keeps its last axis, so without this the animal would walk on.
    if (auto* animal = GetComponent<AnimalController>()) animal->Stop();
}

}  // namespace vq
