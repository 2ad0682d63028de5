#pragma once

#include "engine/scene/component.h"

namespace vq {

/// Flies its object along a chain of cubic Bezier segments, nose along the curve, and round again. Each segment takes
/// the share of the time that its length has of the chain's.
class BezierFlight : public Component {
public:
    /// Each segment's end, two controls, and the next segment's start: 3 × segments + 1 of them.
    std::vector<Ref<SceneObject>> points;
    float speed = 4;  ///< Metres per second.
    COMPONENT(BezierFlight, points, speed);

    /// Where the flight is, from 0 at the first point to 1 at the last.
    float phase = 0;

private:
    void OnSceneStart() override;
    void OnFrame() override;

    std::vector<Vec3> Positions() const;

    std::vector<float> lengths_;  ///< Of each segment, in metres.
    float length_ = 0;
};

}  // namespace vq
