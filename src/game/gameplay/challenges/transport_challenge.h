#pragma once

#include "engine/physics/joint.h"
#include "game/gameplay/challenges/challenge.h"
#include "game/gameplay/paths/markers.h"
#include "kits/animal/wagon.h"

namespace vq {

/// A wagon to pull to a target. It is hitched to the player's mount point, and brakes while the player stands. Once in
/// each visit of the scene.
class TransportChallenge : public Challenge {
public:
    Ref<SceneObject> target;
    SceneEvent<> onBegin;  ///< The wagon is hitched.
    SceneEvent<> onFinish;
    Ref<Joint> cj;      ///< On the wagon, which is not below the zone.
    Vec3 connanchor{};  ///< Of the hitch, from the mount point, in the player's space.
    Ref<Wagon> wg;
    COMPONENT(TransportChallenge, target, onBegin, onFinish, cj, connanchor, wg);

    void OnStart() override;
    void OnEnd() override;

private:
    void OnSceneStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    Vec3 targetpos{};
    Ref<VisualTarget> vis;
    Ref<SceneObject> arrow;
    Ref<SceneObject> attach;  ///< The player's mount point.
    Ref<SceneObject> rig;     ///< The player's body.
};

}  // namespace vq
