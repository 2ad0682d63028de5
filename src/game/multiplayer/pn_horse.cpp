/*
 * Carries one horse from its owner's device to the others. The owner's copy packs its movement in
 * Write; elsewhere Read stores it in pos, yrot and the animal's steering, and OnPhysicsStep eases
 * the object toward it. Modes are sent as calls and the look as player properties, outside the
 * stream. The hooks test IsNetworked first, because the component pointers are filled in OnCreate
 * only for a networked horse.
 */
#include "game/multiplayer/pn_horse.h"

#include "base/log.h"
#include "engine/math/rotation.h"
#include "engine/physics/cloth.h"
#include "game/economy/appearance/anim_mat_loader.h"
#include "game/gameplay/animal/fly.h"
#include "game/multiplayer/packed_vectors.h"
#include "game/shell/game_manager.h"
#include "game/world/effects/animal_effects.h"
#include "kits/animal/animal_event_listener.h"
#include "kits/animal/animal_input.h"
#include "services/realtime/realtime_client.h"

namespace vq {
namespace {

constexpr float kPositionScale = 100;  ///< Centimetres.
// A heading below 360 degrees stays below 18000, within the int16_t that carries it; a scale of
// 100 would need 36000 and overflow.
constexpr float kAngleScale = 50;      ///< Fiftieths of a degree.
constexpr float kDirectionScale = 30;
// A target moving steadily at 6 m/s is trailed by 6 / 3 = 2 metres.
constexpr float kPositionLag = 3;  ///< The smoothing's rate, per second.
constexpr float kTurnRate = 5;     ///< Share of the remaining turn per second.

/// The item index in a property key after its letter, or none for one that is not the animal's.
std::optional<int> SlotOf(std::string_view key, char letter) {
    if (key.empty() || key[0] != letter) return std::nullopt;
    // "m12" gives 12, and a key whose rest is not a number counts as item 0.
    return ParseNumber<int>(key.substr(1)).value_or(0);
}

}  // namespace

void PnHorse::OnCreate() {
    PnPlayer::OnCreate();
    // The base class has just asked for this component's destruction when there is no PnConnect,
    // so nothing is set up.
    if (!IsNetworked()) return;
    listener = GetComponent<AnimalEventListener>();
    animal = &Require<AnimalController>();
    rigid = &Require<RigidBody>();
    matloader = GetInChildren<AnimMatLoader>(Inactive::Include);
    Log::Info("networked horse {}, ours: {}", pw->ViewId(), pw->IsMine());
    HandleCall("SetAnimalMode", &PnHorse::SetAnimalMode);
    HandleCall("DisableMode", &PnHorse::DisableMode);
    if (pw->IsMine()) {
        Object().name += "(Local)";
        return;
    }
    // A remote copy is driven by the stream and the calls, so it loses its player role, its
    // reactions and its cloth.
    animal->isPlayer = false;
    animal->reactions.clear();
    for (Cloth* cloth : Object().GetAllInChildren<Cloth>(Inactive::Include)) {
        cloth->SetEnabled(false);
        if (auto* events = cloth->GetComponent<AnimalEventListener>()) events->SetEnabled(false);
        for (ClothAnim* wave : cloth->Object().GetComponents<ClothAnim>()) wave->SetEnabled(false);
    }
}

void PnHorse::OnEnable() {
    if (!IsNetworked()) return;
    // Applying a received call can start a mode as well; following_ keeps that start from being
    // sent out again.
    Listen(animal->modes.started, [this](int mode, int ability) {
        if (pw->IsMine() && !following_) pw->RPC("SetAnimalMode", mode, ability);
    });
    Listen(animal->modes.ended, [this](int, int) {
        if (pw->IsMine() && !following_) pw->RPC("DisableMode");
    });
}

void PnHorse::OnSceneStart() {
    // Null when the state is not a Fly, which is why Write and Read test curr before using it.
    if (IsNetworked()) curr = dynamic_cast<Fly*>(animal->FindState(fly));
}

void PnHorse::OnNetworkInstantiate(RealtimePlayer& player) {
    PnPlayer::OnNetworkInstantiate(player);
    local = player.isLocal;
    if (local) {
        Listen(animal->stateChanged, [](AnimalStateId id) { Log::Info("state change {}", int(id)); });
        // The owner publishes its look and stops here; the rest of the method silences local input
        // on copies that follow.
        return SetMaterials();
    }
    if (listener) listener->SetEnabled(false);
    if (auto* input = GetComponent<AnimalInput>()) input->SetEnabled(false);
    animal->isPlayer = false;
    for (const auto& [key, value] : player.properties) Log::Info("{} has {}", player.nickname, key);
    // Applies what the player has already published, which may predate this copy.
    UpdateProps(player.properties);
}

void PnHorse::SetMaterials() {
    relay::Properties table;
    if (matloader && matloader->mc) {
        // The keys are "m" or "k" and the slot's index, such as "m0" and "k3", which SlotOf takes
        // apart on the other side.
        for (size_t i = 0; i < matloader->mc->slots.size(); ++i)
            table["m" + std::to_string(i)] = int32_t(matloader->mc->slots[i].current);
    }
    if (matloader && matloader->am) {
        for (size_t i = 0; i < matloader->am->slots.size(); ++i)
            table["k" + std::to_string(i)] = int32_t(matloader->am->slots[i].current);
    }
    table["prem"] = int32_t(GameManager::showpremium ? 1 : 0);
    RealtimeClient::Current().SetLocalProperties(table);
}

void PnHorse::UpdateProps(const relay::Properties& table) {
    PnPlayer::UpdateProps(table);
    if (!matloader) return;
    for (const auto& [key, value] : table) {
        const int32_t* variant = std::get_if<int32_t>(&value);
        // A table also holds values of other types, and these are not variants.
        if (!variant) continue;
        // The index comes from another device, so it is checked against this horse's own slots:
        // with three slots, "m3" is ignored.
        if (const auto slot = SlotOf(key, 'm');
            slot && *slot >= 0 && matloader->mc && size_t(*slot) < matloader->mc->slots.size())
            matloader->LoadFromServer(*slot, *variant);
        if (const auto slot = SlotOf(key, 'k');
            slot && *slot >= 0 && matloader->am && size_t(*slot) < matloader->am->slots.size())
            matloader->LoadMeshServer(*slot, *variant);
    }
}

void PnHorse::SetAnimalMode(int mode, int ability) {
    following_ = true;
    // Mode and ability are both pinned before the activation, which acts on the pinned pair.
    animal->modes.PinMode(mode);
    animal->modes.PinAbility(ability);
    animal->modes.ActivatePinned();
    following_ = false;
}

void PnHorse::DisableMode() {
    following_ = true;
    animal->modes.Interrupt();
    following_ = false;
}

void PnHorse::OnSerializeState(StateStream& stream) {
    if (!IsNetworked()) return;
    stream.IsWriting() ? Write(stream) : Read(stream);
}

// The order and types must match Read field by field: position, heading, direction, state, one
// flag, and the glide angle only while gliding.
void PnHorse::Write(StateStream& stream) {
    IntVector3 position;
    position.Pack(Object().Position(), kPositionScale);
    position.Send(stream);
    float yaw = EulerAngles(Object().Rotation()).y;
    // Brings the angle into one positive turn: -90 becomes 270 and travels as 13500.
    if (yaw < 0) yaw += 360;
    stream.Send(int16_t(yaw * kAngleScale));

    const bool flying = animal->IsIn(fly);
    ByteVector3 direction;
    direction.Pack(glm::clamp(flying ? animal->steering.axis : animal->steering.TargetDirection(), -1.0f, 1.0f),
                   kDirectionScale);
    direction.Send(stream);
    stream.Send(uint8_t(animal->ActiveState().Id()));
    if (flying) {
        // Without a Fly state the flag goes out as false, and Read then expects no angle.
        const bool gliding = curr && curr->glidemode;
        stream.Send(gliding);
        if (gliding) stream.Send(int16_t(curr->currot * kAngleScale));
    } else {
        stream.Send(animal->pace.sprint);
    }
}

void PnHorse::Read(StateStream& stream) {
    // All of it is read before any of it is used, so that a broken update changes nothing.
    IntVector3 position;
    position.Receive(stream);
    const int16_t yaw = stream.Receive<int16_t>();
    ByteVector3 direction;
    direction.Receive(stream);
    const auto id = AnimalStateId(stream.Receive<uint8_t>());
    const bool flag = stream.Receive<bool>();
    // The angle is in the stream only for a gliding flight; reading it at other times would take
    // bytes that were not sent.
    const std::optional<int16_t> glide = id == fly && flag ? std::optional(stream.Receive<int16_t>()) : std::nullopt;

    pos = position.Unpack(kPositionScale);
    yrot = float(yaw) / kAngleScale;
    // Starts the easing again, which OnPhysicsStep ends once the copy is close enough.
    changepos = changerot = true;
    Steering& steering = animal->steering;
    steering.useRawInput = steering.useCameraInput = false;
    steering.axis = direction.Unpack(kDirectionScale);
    ApplyState(id);

    if (id == fly) {
        // ApplyState may not have brought the flight to its core yet; the glide then waits for a
        // later update.
        if (!curr || !curr->InCore()) return;
        steering.useRawInput = true;
        curr->setglide(flag);
        if (glide) curr->currot = float(*glide) / kAngleScale;
    } else {
        animal->pace.useSprint = animal->pace.sprint = flag;
    }
}

// Leaves the previous state if it differs, then enters the received one, by input if its
// conditions allow and by force if not. A state this animal lacks leaves currss null and changes
// nothing else.
void PnHorse::ApplyState(AnimalStateId id) {
    lastss = currss;
    currss = animal->FindState(id);
    if (!currss) return;
    if (lastss && lastss->Id() != id) lastss->ActivateByInput(false);
    // Updates repeat the same state many times, and entering it again would restart it.
    if (currss->IsActive()) return;
    if (currss->CanActivate())
        currss->ActivateByInput(true);
    else
        animal->ForceState(id);
}

void PnHorse::OnPhysicsStep() {
    if (!IsRemote()) return;
    const float t = Time::kPhysicsStep;
    if (changepos) {
        // The target is taken to have moved from olspos to pos during this step.
        Object().SetPosition(SuperSmoothLerp(Object().Position(), olspos, pos, t, kPositionLag));
        const float distance = Distance(Object().Position(), pos);
        if (distance < kSettledDistance) {
            // Easing rests until the next update sets the flag again.
            changepos = false;
        } else if (distance > kSnapDistance) {
            // Measured after easing, a gap of more than 5 metres is closed at once.
            Object().SetPosition(pos);
            ++snaps;
        }
    }
    // Has to come after the easing, which needs the target of the step before.
    olspos = pos;
    if (changerot) {
        const Vec3 angles = EulerAngles(Object().Rotation());
        // Only the heading is streamed; pitch and roll stay as this copy has them.
        rot = Euler(angles.x, yrot, angles.z);
        Object().SetRotation(Nlerp(Object().Rotation(), rot, t * kTurnRate));
    }
}

Vec3 PnHorse::SuperSmoothLerp(Vec3 x0, Vec3 y0, Vec3 yt, float t, float k) {
    // f is the distance a steady follower trails by, the target's speed over k. From 0, with the
    // target going 0 to 1 in 0.1 s and k = 3, f is 3.33 and the result 1 - 3.33 + 3.33 * 0.741,
    // about 0.14. A resting target makes f zero, leaving plain exponential decay. k * t must not
    // be zero.
    const Vec3 f = (yt - y0) / (k * t);
    return yt - f + (x0 - y0 + f) * std::exp(-k * t);
}

}  // namespace vq
