#pragma once

#include "engine/scene/component.h"

namespace vq {

class Collider;

/// A map that scrolls under its parent, the frame, to follow a target. Its children are the dots for nearby markers.
///
/// The target is at `parsize` × `scale` from the map's anchor: the frame's centre for a bottom left anchor and 0.25.
class Minimap : public Component {
public:
    Ref<SceneObject> targ;   ///< What is followed.
    Ref<SceneObject> pldot;  ///< The player's arrow.
    float scale = 0.1f;      ///< Canvas units per metre.
    LayerMask layers;        ///< Each collider on these is a marker.
    COMPONENT(Minimap, targ, pldot, scale, layers);

private:
    void OnSceneStart() override;
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }
    void OnFrame() override;

    void Scan();

    Vec2 parsize{0};                   ///< Twice the frame's size.
    std::vector<Ref<Collider>> colls;  ///< The markers as of the last scan.
};

/// A map that slides inside its parent, the frame, as far as a target is from a fixed point.
class MinimapStatic : public Component {
public:
    Ref<SceneObject> targ;    ///< What is followed.
    Ref<SceneObject> center;  ///< The place at the middle of the map.
    float scale = 0.1f;       ///< Canvas units per metre.
    COMPONENT(MinimapStatic, targ, center, scale);

private:
    void OnSceneStart() override;
    void OnFrame() override;

    Vec2 parsize{0};  ///< Twice the frame's size.
};

}  // namespace vq
