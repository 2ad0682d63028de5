#include "game/shell/effects/animated_texts.h"

#include "base/log.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_emitter.h"
#include "engine/ui/text.h"
#include "game/shell/assets/asset_manager.h"
#include "game/shell/utility.h"

namespace vq {
namespace {

constexpr int kBurstParticles = 50;

}  // namespace

void AnimText::OnSceneStart() {
    if (childdelay) time = float(-Object().SiblingIndex());
}

void AnimText::OnFrame() {
    if (sound) return;
    // The last pose is always the curve's end, however long the frame that got there.
    const float swell = curve.Evaluate(1 - std::min(time, 1.0f));
    Object().SetLocalScale(Vec3(1 + swell));
    Object().SetLocalRotation(Euler(0, 0, swell * rotation));
    if (time < 1) {
        time += Time::Delta() * duration;
        return;
    }
    sound = true;
    // A popping label belongs to the screen, so its sound is not placed in the world.
    if (SceneObject* pop = sfx ? AssetManager::PlayClip(sfx, Vec3(0), 1) : nullptr)
        pop->Require<AudioSource>().spatialBlend = 0;
    if (!system) return;
    const Vec3 place = Object().Position();
    system->EmitAt(kBurstParticles, place);
    Log::Info("({}, {}, {})", place.x, place.y, place.z);
}

void CopyUIText::OnSceneStart() {
    if (t) Require<Text>().SetText(t->GetText());
}

void Countdown::OnCreate() {
    text = &Require<Text>();
}

void Countdown::Set() {
    Object().SetActive(true);
    StartRoutine(Count());
}

Routine Countdown::Count() {
    text->SetEnabled(true);
    for (int number = countdown; number > 0; --number) {
        text->SetText(std::string(Utility::getstr(number)));
        co_await Seconds(1);
    }
    text->SetText(showtext);
    co_await Seconds(1);
    text->SetEnabled(false);
}

}  // namespace vq
