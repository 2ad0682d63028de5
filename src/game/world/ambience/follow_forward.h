#pragma once

#include "engine/physics/rigid_body.h"

namespace vq {

/// Keeps the weather's emitter beside it ahead of the player, and has the offscreen pass run only while it shows. At
/// the lowest quality it switches its object off.
class FollowForward : public Component {
public:
    float ypos = 200;  ///< The altitude at which it hangs.
    float ymax = 100;  ///< It shows while the player is between these two, measured from `ypos`.
    float ymin = 100;
    float velocityscale = 2;  ///< Seconds of travel by which it leads.
    Ref<SceneObject> follow;
    COMPONENT(FollowForward, ypos, ymax, ymin, velocityscale, follow);

private:
    void OnEnable() override;
    void OnSceneStart() override;
    void OnFrame() override;
    void OnDisable() override;

    Ref<RigidBody> rigid;
};

}  // namespace vq
