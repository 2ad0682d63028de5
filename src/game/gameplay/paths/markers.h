#pragma once

#include "engine/math/rect.h"
#include "engine/scene/component.h"

namespace vq {

class Renderer;

/// A marker that shows the camera one face, and grows with distance up to 100 m so that it is seen from afar. It hides
/// while it would lie under a button of the screen, which must stay readable and easy to hit.
class VisualTarget : public Component {
public:
    /// Pixels kept between a marker and a button.
    static constexpr float kButtonClearance = 8;

    bool addy = false;  ///< It also rises with distance, from the place where it started.
    COMPONENT(VisualTarget, addy);

    /// The box on the screen that its drawing covers, in pixels; empty when none of it is before the camera.
    Rect ScreenArea() const;
    /// Whether it is drawn.
    bool IsShown() const { return shown_; }

private:
    void OnSceneStart() override;
    void OnFrame() override;
    void Show(bool shown);

    Ref<SceneObject> camera;
    Vec3 locpos{};
    std::vector<Ref<Renderer>> renderers_;
    bool shown_ = true;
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
