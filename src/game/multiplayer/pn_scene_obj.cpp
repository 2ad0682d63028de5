/*
 * Keeps scene animals and moving platforms alike across devices, by two different means. For an
 * animal, ChooseRole makes one device the driver, whose input events go out as calls that the
 * others apply to their copies. A platform sends nothing and works out its place from the shared
 * clock.
 */
#include "game/multiplayer/pn_scene_obj.h"

#include <cmath>

#include "game/gameplay/herds/ai_animal_input.h"
#include "services/realtime/realtime_client.h"

namespace vq {
namespace {

// An int16_t of hundredths reaches 327.67 seconds; a pause of 2.5 travels as 250.
constexpr float kHundredths = 100;

}  // namespace

void PnSceneObj::OnCreate() {
    HandleCall("TPOS", &PnSceneObj::TPOS);
    HandleCall("Idle", &PnSceneObj::Idle);
}

void PnSceneObj::ChooseRole() {
    pw = GetInParents<NetworkView>();
    input = GetInChildren<AIAnimalInput>(Inactive::Include);
    const RealtimeClient* client = RealtimeClient::Find();
    // Outside a room the role and the animal's input stay as they are.
    if (!input || !client || !client->IsConnected() || !client->InRoom()) return;
    if (client->OwnsSceneViews()) {
        // Already driving: adding the handlers again would send each event twice.
        if (netobj) return;
        netobj = true;
        input->netcont = false;
        input->tposChanged.Add(this, &PnSceneObj::tposChanged);
        input->onEat.Add(this, &PnSceneObj::onEat);
        return;
    }
    if (netobj) {
        input->tposChanged.Remove(this);
        input->onEat.Remove(this);
    }
    netobj = false;
    input->netcont = true;
}

void PnSceneObj::tposChanged(Vec3 target) {
    if (pw && input && input->ac) pw->RPC("TPOS", target, uint8_t(input->ac->pace.Index()));
}

void PnSceneObj::onEat(float time) {
    if (pw) pw->RPC("Idle", int16_t(time * kHundredths));
}

void PnSceneObj::TPOS(Vec3 target, uint8_t speed) {
    // The driver's own animal sets the targets and takes none.
    if (netobj || !input || !input->ac) return;
    if (!std::isfinite(target.x) || !std::isfinite(target.y) || !std::isfinite(target.z)) return;
    const int gaits = int(input->ac->pace.gaits.size());
    // Gaits are counted from 1, so the highest index equals their number.
    if (speed < 1 || speed > gaits) return;
    input->targetPos = target;
    input->ac->pace.SetIndex(speed);
}

void PnSceneObj::Idle(int16_t hundredths) {
    if (netobj || !input || hundredths < 0) return;
    input->idtime = float(hundredths) / kHundredths;
    input->Eat();
}

void PnPlatform::OnSceneStart() {
    if (!obj && Object().ChildCount() > 0) obj = &Object().Child(0);
}

void PnPlatform::OnFrame() {
    const RealtimeClient* client = RealtimeClient::Find();
    t = client ? client->ServerTime() : Time::Now();
    m = Time::Now();
}

void PnPlatform::OnPhysicsStep() {
    // The clock is read once a frame; physics steps add the game time passed since. With a
    // duration of 4, second 9 gives 2.25 cycles, a phase of 0.25 and so the middle of the way out.
    tm = (t + (Time::Now() - m)) / duration;
    const double phase = tm - std::floor(tm);
    // A ping-pong over a length of 1: up in the first half of the cycle, down in the second.
    const double rising = phase * 2;
    Evaluate(float(rising <= 1 ? rising : 2 - rising));
}

void PnPlatform::Evaluate(float x) {
    if (!obj) return;
    // The clamp holds the object between the two points, which are in this object's own space.
    const float v = Clamp01(m_Curve.Evaluate(x));
    obj->SetPosition(Object().PointToWorld(start + v * (end - start)));
}

}  // namespace vq
