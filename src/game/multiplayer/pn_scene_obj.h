#pragma once

#include "engine/math/curve.h"
#include "services/realtime/network_view.h"

namespace vq {

class AIAnimalInput;

/// Keeps a wild animal of the scene the same on every device: the room's master lets its copy wander and graze and
/// tells the others each new target and each pause, which they only follow.
class PnSceneObj : public NetworkBehaviour {
public:
    COMPONENT(PnSceneObj);

    Ref<AIAnimalInput> input;
    Ref<NetworkView> pw;
    bool netobj = false;  ///< This device drives the animal.

    void tposChanged(Vec3 target);
    void onEat(float time);
    void TPOS(Vec3 target, uint8_t speed);
    void Idle(int16_t hundredths);

private:
    void OnCreate() override;
    void OnSceneStart() override { ChooseRole(); }
    void OnJoinedRoom() override { ChooseRole(); }
    void OnMasterClientSwitched(const RealtimePlayer&) override { ChooseRole(); }

    void ChooseRole();
};

/// Moves its first child back and forth between two points, in step with the room's clock, so that every device
/// shows it in the same place without a word being sent.
class PnPlatform : public Component {
public:
    Vec3 start{};
    Vec3 end{0, 0, 1};
    Curve m_Curve{{0, 0, 0, 0}, {1, 1, 0, 0}};
    float duration = 1;  ///< Seconds there and back.
    Ref<SceneObject> obj;
    COMPONENT(PnPlatform, start, end, m_Curve, duration, obj);

    double tm = 0;  ///< Phase, in cycles.
    double t = 0;   ///< The room's time at the last frame.
    double m = 0;   ///< The game's time then.

    /// Places the moved object at that point of the curve.
    void Evaluate(float x);

private:
    void OnSceneStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
};

}  // namespace vq
