#pragma once

#include "engine/physics/bullet/collider_proxy.h"

namespace vq {

class PhysicsWorld;

/// Compares who touches whom in this step with the last, and tells the components: enter, stay, exit.
class ContactTracker {
public:
    /// Call it before the bodies take their new velocities.
    void FindCollisions(btDispatcher& dispatcher);
    void FindTriggers(PhysicsWorld& world);
    void Report();

private:
    enum class Stage { Enter, Stay, Exit };

    /// The vectors are as the first collider sees them.
    struct Contact {
        std::pair<int, int> serials;
        Ref<Collider> first;
        Ref<Collider> second;
        Vec3 point{};
        Vec3 normal{};
        Vec3 relativeVelocity{};
        float impulse = 0;
    };

    static void Tell(const Contact& contact, Stage stage);
    static void Tell(SceneObject& object, const Collision& collision, bool trigger, Stage stage);

    std::vector<Contact> previous_;
    std::vector<Contact> current_;
};

}  // namespace vq
