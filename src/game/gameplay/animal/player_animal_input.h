#pragma once

#include "kits/animal/animal_input.h"

namespace vq {

/// Feeds an animal from the on-screen controls and the keyboard. Each input is also the `CrossInput` button of its
/// name.
///
/// The on-screen stick points a way as the camera sees it. The keys steer the horse itself, as reins do: W rides on
/// the way that it faces, and A or D turn it more the longer they are held, so that a tap turns it a few degrees.
class PlayerAnimalInput : public AnimalInput {
public:
    float turnEaseSeconds = 0.6f;  ///< How long A or D are held before they turn the horse at its hardest.
    COMPONENT(PlayerAnimalInput, turnEaseSeconds);

    void OnFrame() override;

private:
    Vec3 ReadAxes() const override;
    bool IsHeld(const NamedInput& input) const override;
    /// The keys' side axis, eased in.
    float KeyTurn() const;

    float turnHeld_ = 0;  ///< Seconds that the side keys have been held the same way.
    float turnSide_ = 0;
};

}  // namespace vq
