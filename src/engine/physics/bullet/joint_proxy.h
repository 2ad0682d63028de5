#pragma once

#include "engine/physics/bullet/body_proxy.h"
#include "engine/physics/joint.h"

namespace vq {

/// A running `Joint` in the simulation. It holds only while both of its bodies are running.
class JointProxy {
public:
    JointProxy(Joint& joint, RigidBody& body);
    ~JointProxy();

    void Push();
    /// Lets go if `body`, which is about to leave, is one of its two.
    void Release(const BodyProxy& body);

private:
    void Unhitch();

    Joint& owner_;
    Ref<RigidBody> body_;
    std::array<BodyProxy*, 2> ends_{};
    std::unique_ptr<btPoint2PointConstraint> constraint_;
};

}  // namespace vq
