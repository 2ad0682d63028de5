#pragma once

#include "engine/scene/component.h"

namespace vq {

/// Lets the collider beside it bend foliage, and measures its movement for that.
class touchBendingPlayerListener : public Component {
public:
    float maxSpeed = 8;              ///< Metres per second that count as a speed of 1.
    float Player_DampSpeed = 0.75f;  ///< How quickly `Player_Speed` follows the true speed.
    COMPONENT(touchBendingPlayerListener, maxSpeed, Player_DampSpeed);

    float Player_Speed = 0;    ///< Smoothed, in units of `maxSpeed`.
    Vec3 Player_Direction{0};  ///< Of the last movement.

private:
    void OnSceneStart() override { oldPosition_ = Object().Position(); }
    void OnAfterFrame() override;

    Vec3 oldPosition_{0};
};

}  // namespace vq
