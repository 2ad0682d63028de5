#pragma once

#include "engine/scene/component.h"

namespace vq {

/// Keeps its object turning: a windmill's sails, a prize on show.
class Spin : public Component {
public:
    Vec3 degreesPerSecond{0, 45, 0};  ///< About its own axes.
    COMPONENT(Spin, degreesPerSecond);

private:
    void OnFrame() override { Object().Rotate(Euler(degreesPerSecond * Time::Delta())); }
};

}  // namespace vq
