#pragma once

#include "kits/spline/spline.h"

namespace vq {

/// Keeps the sound beside it on the point of a spline that is nearest to a target, as a river's is.
class SplineFollow : public Component {
public:
    Ref<Spline> spline;
    Ref<SceneObject> targ;
    float interval = 1;  ///< Seconds between updates; it shortens as the target nears.
    COMPONENT(SplineFollow, spline, targ, interval);

private:
    void OnFrame() override;

    double ctime = 0;  ///< Of the last update.
};

/// Stretches the cross-section of the extruder beside it by the scales of the spline's points.
class SplineScale : public Component {
public:
    Ref<Spline> sp;
    COMPONENT(SplineScale, sp);

private:
    void OnSceneStart() override;
};

/// On a spline: banks its inner points into its turns.
class SplineTilt : public Component {
public:
    float scale = 10;  ///< Degrees of bank for each degree of turn.
    COMPONENT(SplineTilt, scale);

    void SetTilt();
    OPERATIONS(SetTilt);
};

}  // namespace vq
