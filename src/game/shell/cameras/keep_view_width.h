#pragma once

#include "engine/scene/component.h"

namespace vq {

/// Keeps what the camera beside it shows from side to side on screens narrower than `aspect`, by opening its view
/// upwards and downwards. Wider screens see more at the sides, as the interface spreads there too.
class KeepViewWidth : public Component {
public:
    float fieldOfView = 60;    ///< Degrees from the bottom to the top, at `aspect` and wider.
    float aspect = 16.0f / 9;  ///< Width over height.
    COMPONENT(KeepViewWidth, fieldOfView, aspect);

    /// The camera's field of view on a screen of that shape.
    float FieldOfViewAt(float screenAspect) const;

private:
    void OnSceneStart() override { OnFrame(); }
    void OnFrame() override;
};

}  // namespace vq
