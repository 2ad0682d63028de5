/*
 * Catches animals that touch the lava and times the local player's run over the checkpoints. Both
 * trigger callbacks filter through Caught. A local animal is then frozen and respawned, while one
 * driven elsewhere gets only the splash and a short stay in `l`. Timing waits for PinCollider to
 * supply a collider; after that setcheckpoint adds up segments, and disablecheckpoint compares
 * their sum with the stored best. The two halves share `checkpoint`, `ctime` and `b_checkpoint`:
 * where a caught animal lands, when its segment's clock restarts, and whether it is flung out
 * instead.
 */
#include "game/gameplay/challenges/lava_controller.h"

#include "base/log.h"
#include "engine/audio/audio_source.h"
#include "engine/math/random.h"
#include "game/shell/navigation/navigation_manager.h"
#include "game/shell/registry/ggui.h"
#include "game/shell/settings/zyv_pref_base.h"
#include "kits/animal/animal_controller.h"
#include "services/realtime/network_view.h"

namespace vq {
namespace {

constexpr float kFrozenSeconds = 0.2f;
constexpr float kSettleSeconds = 0.1f;
// While an animal driven elsewhere stays in `l`, further contacts with the lava make no new
// splash.
constexpr float kOthersSeconds = 0.3f;
/// How far from the checkpoint a respawn may land, along x and along z.
constexpr float kRespawnSpread = 2;
/// How long a splash lasts.
constexpr float kSplashSeconds = 4;

}  // namespace

std::string LavaController::gettime(float val) {
    const int seconds = int(val);
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

bool LavaController::IsLocal(const SceneObject& object) {
    const NetworkView* view = object.GetInParents<NetworkView>();
    return !view || view->IsMine();
}

int LavaController::BestTime() {
    return ZyvPrefBase::GetInt(kBestKey, -1);
}

void LavaController::OnSceneStart() {
    if (start) checkpoint = start->Position();
    m = Layer::Named("Player");
    ctime = Time::Now() - 1;
}

void LavaController::PinCollider(Collider* col) {
    if (col) cc = col;
}

void LavaController::setcheckpoint(SceneObject* obj) {
    if (!cc || !IsLocal(cc->Object()) || !obj || !b_checkpoint) return;
    // With three checkpoints and `passed` at 1, only checkpoints[1] is accepted. Once all are
    // passed, an object outside the list can still move the respawn point, but a listed one
    // cannot.
    if (passed < std::ssize(checkpoints)) {
        if (checkpoints[passed] != obj) return;
        ++passed;
    } else if (std::ranges::find(checkpoints, Ref<SceneObject>(obj)) != checkpoints.end()) {
        return;
    }
    checkpoint = obj->Position();
    elapsedtime += float(Time::Now() - ctime);
    ctime = Time::Now();
    Destroy(obj);
}

void LavaController::disablecheckpoint() {
    // A finish reached over the checkpoints, by air, is no crossing: it would hold the record at no time for ever.
    if (!cc || !IsLocal(cc->Object()) || !b_checkpoint || passed < std::ssize(checkpoints)) return;
    // The record is cut to whole seconds: a run of 75.4 is stored as 75, after which 75.2 is no
    // improvement, while 74.9 is and becomes 74.
    const int best = BestTime();
    if (best < 0 || elapsedtime < float(best)) {
        ZyvPrefBase::SetInt(kBestKey, int(elapsedtime));
        ZyvPrefBase::Save();
    }
    b_checkpoint = false;
    NavigationManager::SetActive("complete", true);
    if (GGUI* elapsed = GameGUI::GetGGUI("elapsed")) elapsed->Set(gettime(elapsedtime));
    // Read again after the save, so that a new record already shows.
    if (GGUI* besttime = GameGUI::GetGGUI("besttime")) besttime->Set(gettime(float(BestTime())));
    taskcomplete.Raise();
}

Routine LavaController::FadeAudio(AudioSource* s) {
    const Ref<AudioSource> source = s;
    if (!source) co_return;
    const float volume = source->volume;
    for (float t = 0; t < 1 && source; t += Time::Delta()) {
        // Scales the volume found at the start, so the fade is linear from any level; `source` is
        // tested again after each wait because it may be gone by then.
        source->volume = volume * (1 - t);
        co_await EndOfFrame();
    }
    if (source) source->Stop();
}

AnimalController* LavaController::Caught(const Collider& other) const {
    // The layer is that of the root object, not of the collider that touched. The search in `l`
    // keeps a second collider of the same animal from starting the handling twice.
    if (other.Object().Root().layer != m) return nullptr;
    AnimalController* animal = other.GetInParents<AnimalController>();
    if (!animal || std::ranges::find(l, Ref<AnimalController>(animal)) != l.end()) return nullptr;
    return animal;
}

void LavaController::OnTriggerEnter(Collider& other) {
    AnimalController* animal = Caught(other);
    if (!animal) return;
    if (IsLocal(animal->Object())) return Catch(*animal);
    Splash(animal->Object().Position());
    l.push_back(animal);
    StartRoutine(Release(animal));
}

// Picks up a local animal that is still in the lava when its handling ends, since no new enter
// event would come for it.
void LavaController::OnTriggerStay(Collider& other) {
    AnimalController* animal = Caught(other);
    if (animal && IsLocal(animal->Object())) Catch(*animal);
}

void LavaController::Catch(AnimalController& animal) {
    l.push_back(&animal);
    Splash(animal.Object().Position());
    StartRoutine(Respawn(&animal));
}

void LavaController::Splash(Vec3 position) const {
    if (particle) Destroy(&Instantiate(*particle, position, kIdentity), kSplashSeconds);
}

Routine LavaController::Respawn(Ref<AnimalController> animal) {
    RigidBody& body = animal->Body();
    // Saved before the freeze. `l` keeps a second Respawn off the same animal, which would
    // otherwise save the frozen state as the one to restore.
    const BodyConstraints free = body.constraints;
    body.constraints = BodyConstraints::All();
    co_await Seconds(kFrozenSeconds);
    if (!animal) co_return;
    animal->Body().constraints = free;
    co_await EndOfFrame();
    if (!animal) co_return;
    if (b_checkpoint) {
        Random& random = Random::Shared();
        animal->Teleport(checkpoint + Vec3(kRespawnSpread * random.Value(), 0, kRespawnSpread * random.Value()));
        // The segment's clock restarts here, so the next checkpoint adds only the time since this
        // teleport.
        ctime = Time::Now();
    } else {
        animal->SetExternalForce(kUp * float(Random::Shared().Range(30, 50)), 2);
    }
    // The animal stays in `l` a little longer, so that a contact still reported from the lava does
    // not catch it again at once.
    co_await Seconds(kSettleSeconds);
    std::erase(l, animal);
}

Routine LavaController::Release(Ref<AnimalController> animal) {
    co_await Seconds(kOthersSeconds);
    std::erase(l, animal);
}

}  // namespace vq
