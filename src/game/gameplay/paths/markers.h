#pragma once

#include "engine/scene/component.h"

namespace vq {

/// A marker that shows the camera one face, and grows with distance up to 100 m so that it is seen from afar.
class VisualTarget : public Component {
public:
    bool addy = false;  ///< It also rises with distance, from the place where it started.
    COMPONENT(VisualTarget, addy);

private:
    void OnSceneStart() override;
    void OnFrame() override;

    Ref<SceneObject> camera;
    Vec3 locpos{};
};

/// Pins its object in the world, whatever its parent does.
class KeepPos : public Component {
public:
    Vec3 pos{};
    Vec3 rot{};  ///< Euler degrees.
    COMPONENT(KeepPos, pos, rot);

    /// Pins it where it is.
    void set();
    OPERATIONS(set);

private:
    void OnSceneStart() override { OnFrame(); }
    void OnFrame() override { Object().SetPose(pos, Euler(rot)); }
};

}  // namespace vq
