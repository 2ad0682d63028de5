#pragma once

#include "engine/scene/component.h"

namespace vq {

/// Lets the player's animal, which is a template and knows no scene, tell the scene's camera and controls how it moves.
class RiderView : public Component {
public:
    COMPONENT(RiderView);

    static void ShowFlight(bool flying);
    static void ShowGlide(bool gliding);
    OPERATIONS(ShowFlight, ShowGlide);
};

}  // namespace vq
