#pragma once

#include "engine/scene/component.h"

namespace vq {

/// Shows an object that moves in physics steps between its last two poses, so that it glides at any frame rate.
///
/// Physics steps always see the true pose. A position or rotation written outside them is taken as a jump.
class InterpolatedPose : public Component {
public:
    COMPONENT(InterpolatedPose);

    static void RestoreAll();
    static void RecordAll();
    static void ShowAll();

private:
    struct Pose {
        Vec3 position{};
        Quat rotation = kIdentity;
    };

    void OnEnable() override;
    void OnDisable() override;

    Pose Actual() const { return {Object().LocalPosition(), Object().LocalRotation()}; }
    void AdoptJumps();
    void Show(Pose pose);

    Pose previous_;
    Pose current_;
    Pose shown_;
};

}  // namespace vq
