#pragma once

#include "game/multiplayer/pn_player.h"
#include "kits/animal/states/animal_state.h"

namespace vq {

class AnimalController;
class AnimalEventListener;
class AnimMatLoader;
class Fly;
class RigidBody;

/// The networked horse. The owner's copy streams its position, heading, direction, state and glide or sprint; every
/// other copy follows that stream with exponential smoothing, and takes its look from the owner's properties. Modes
/// travel as calls.
class PnHorse : public PnPlayer {
public:
    /// Metres from the received position beyond which a copy jumps there, and within which it stops easing.
    static constexpr float kSnapDistance = 5, kSettledDistance = 0.15f;
    /// How many times remote copies have jumped, since the start.
    static inline int snaps = 0;

    AnimalStateId fly = AnimalStateId::Fly;  ///< The state that is streamed with the glide.
    COMPONENT(PnHorse, fly);

    Ref<AnimalEventListener> listener;
    Ref<AnimalController> animal;
    Ref<Fly> curr;
    Ref<RigidBody> rigid;
    Ref<AnimMatLoader> matloader;
    bool local = false;
    Ref<AnimalState> currss, lastss;
    Vec3 pos{};     ///< Last received position, metres.
    Vec3 olspos{};  ///< `pos` at the previous physics step.
    float yrot = 0;
    bool changepos = false;
    bool changerot = false;
    Quat rot{1, 0, 0, 0};

    void SetAnimalMode(int mode, int ability);
    void DisableMode();
    void SetMaterials();
    void UpdateProps(const relay::Properties& table) override;
    void OnSerializeState(StateStream& stream) override;

    /// The exact path of a first-order lag behind a target that moved from `y0` to `yt` during `t`.
    static Vec3 SuperSmoothLerp(Vec3 x0, Vec3 y0, Vec3 yt, float t, float k);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnSceneStart() override;
    void OnPhysicsStep() override;
    void OnNetworkInstantiate(RealtimePlayer& player) override;

    bool IsRemote() const { return IsNetworked() && pw && !pw->IsMine(); }
    void Write(StateStream& stream);
    void Read(StateStream& stream);
    void ApplyState(AnimalStateId id);

    bool following_ = false;  ///< A call is being applied, which sends nothing of its own.
};

}  // namespace vq
