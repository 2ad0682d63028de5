#pragma once

#include "engine/scene/component.h"

namespace vq {

class AnimalController;

/// A displacement point: parts the grass around its object. Without a grass renderer it switches itself off.
class DisplacePos : public Component {
public:
    float turbulence = 0;  ///< Strength of a downdraught, which reaches further and makes the grass ripple.
    COMPONENT(DisplacePos, turbulence);

    Vec4 GetVal() const { return {Object().Position(), turbulence}; }

    void OnEnable() override;
    void OnDisable() override;
};

/// The displacement point of an animal, whose wings blow on the grass as it flies low.
class AnimalDisplace : public DisplacePos {
public:
    float maxheight = 10;  ///< Metres above the ground at which the draught has died away.
    float boost = 0;       ///< What is left of the last wing beat.
    COMPONENT(AnimalDisplace, maxheight, boost);

    void Boost() { boost = 2; }
    OPERATIONS(Boost);

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<AnimalController> animal_;
};

}  // namespace vq
