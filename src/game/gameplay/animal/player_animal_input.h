#pragma once

#include "kits/animal/animal_input.h"

namespace vq {

/// Feeds an animal from the on-screen controls and the keyboard. Each input is also the `CrossInput` button of its
/// name.
class PlayerAnimalInput : public AnimalInput {
public:
    COMPONENT(PlayerAnimalInput);

private:
    Vec3 ReadAxes() const override;
    bool IsHeld(const NamedInput& input) const override;
};

}  // namespace vq
