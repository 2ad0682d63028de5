/*
 * Plays an object's named clips at its own position; the forward and backward entry points first
 * test the sign of the animator's current speed, so at speed zero neither sounds.
 */
#include "game/shell/assets/anim_sound.h"

#include "engine/animation/animator.h"
#include "game/shell/assets/asset_manager.h"

namespace vq {

void AnimSound::PlayForward(const std::string& audio) {
    if (Require<Animator>().CurrentState().speed > 0) Play(audio, 1);
}

void AnimSound::PlayBackward(const std::string& audio) {
    if (Require<Animator>().CurrentState().speed < 0) Play(audio, -1);
}

void AnimSound::Play(const std::string& audio, float pitch) const {
    for (const Clips& entry : clips) {
        if (entry.name == audio) AssetManager::PlayClip(entry.clip, Object().Position(), pitch);
    }
}

}  // namespace vq
