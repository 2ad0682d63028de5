/*
 * Takes the animal's body from the player event, then each frame measures its speed and ground
 * distance and sets three looping decisions from the camera's height over the water: which sources
 * play, and how loud wind and waves are. `height` and `velocity` are static, so other code can
 * read them without an instance. Without a body or a main camera they keep their last values.
 */
#include "game/world/ambience/audio_manager.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/shell/game_manager.h"

namespace vq {
namespace {

constexpr float kHighest = 100;
constexpr float kWavesCarryTo = 50;
constexpr float kLoudestWindAt = 30;

// Acts on a change alone, so it can be called every frame. Pausing keeps the place in the clip for
// the next `Play`.
void Sound(AudioSource& source, bool on) {
    if (on == source.IsPlaying()) return;
    if (on) {
        source.Play();
    } else {
        source.Pause();
    }
}

}  // namespace

void AudioManager::OnEnable() {
    Listen(GameManager::PlayerChanged, [this](SceneObject* player) {
        if (player) targ = player->GetInChildren<RigidBody>();
    });
}

void AudioManager::OnFrame() {
    const Camera* cam = Camera::Main();
    if (!targ || !cam) return;
    velocity = Length(targ->velocity);
    // The ray starts above the body's origin, so an animal standing on the ground still has the
    // surface below the start.
    const auto hit = Physics::Raycast({targ->Object().Position() + kUp, kDown}, kHighest, {ground});
    height = hit ? hit->distance : kHighest;

    const float above = cam->Object().Position().y - GameManager::currwaterlevel;
    Sound(*underwater, above < 0);
    Sound(*wind, above >= 0 && usewind);
    // A speed of 15 gives half volume, and 30 or more gives full.
    wind->volume = Clamp01(velocity / kLoudestWindAt);
    if (above >= kWavesCarryTo) return wave->Stop();
    Sound(*wave, above >= 0);
    // At 10 above the water this gives 1 - 10 / 50 = 0.8; below the surface it is clamped to 1,
    // but the source is paused.
    wave->volume = Clamp01(1 - above / kWavesCarryTo);
}

}  // namespace vq
