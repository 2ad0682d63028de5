#pragma once

#include "engine/physics/rigid_body.h"

namespace vq {

class JointProxy;

/// Holds a point of this object's body to a point of another, leaving both free to turn: a hitch.
class Joint : public Component {
public:
    static constexpr int kCreationOrder = kPlatformOrder;

    Ref<RigidBody> connectedBody;  ///< None leaves it unhitched. The two do not collide while joined.
    Vec3 anchor{};                 ///< In this object's space.
    Vec3 connectedAnchor{};        ///< In the connected body's space.
    /// Sets `connectedAnchor` to wherever `anchor` is at the moment of joining.
    bool autoConfigureConnectedAnchor = true;
    COMPONENT(Joint, connectedBody, anchor, connectedAnchor, autoConfigureConnectedAnchor);

    Joint();
    ~Joint() override;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<JointProxy> proxy_;
};

}  // namespace vq
