/*
 * Holds one preset as the goal and eases the current conditions towards it each frame. The clock's
 * hourly event may draw a new goal by chance, while forcing also copies the goal, so that nothing
 * is left to ease.
 */
#include "kits/sky/weather.h"

#include "engine/math/random.h"

namespace vq {

void Weather::Change(int index) {
    if (!IsPreset(index)) return;
    active_ = index;
    for (const WeatherPreset& preset : presets) {
        // Compared by object, so an effect that several presets share stays on for whichever of
        // them is active.
        if (preset.effect) preset.effect->SetActive(preset.effect == presets[index].effect);
    }
}

void Weather::Force(int index) {
    Change(index);
    if (IsPreset(index)) conditions_ = presets[index];
}

void Weather::OnCreate() {
    Force(active_);
    // Subscribed at creation, so that whoever saves the weather on the hour finds the new one.
    Require<SkyClock>().hourPassed.Add(this, [this] { ChangeByChance(); });
}

void Weather::OnFrame() {
    if (!IsPreset(active_)) return;
    const WeatherConditions& goal = presets[active_];
    const float share = changeTime > 0 ? EaseShare(1 / changeTime, Time::Delta()) : 1;
    conditions_ = {Lerp(conditions_.clouds, goal.clouds, share), Lerp(conditions_.gloom, goal.gloom, share),
                   Lerp(conditions_.visibility, goal.visibility, share)};
}

void Weather::ChangeByChance() {
    if (!IsRunning() || changeChance <= 0 || !Random::Shared().Chance(changeChance)) return;
    float total = 0;
    for (const WeatherPreset& preset : presets) total += preset.likelihood;
    float draw = Random::Shared().Range(0.0f, total);
    for (int index = 0; IsPreset(index); ++index) {
        // With likelihoods 1 and 3, a draw of 2.5 leaves 1.5 after the first preset and falls
        // below 0 at the second.
        draw -= presets[index].likelihood;
        if (draw < 0) return Change(index);
    }
}

}  // namespace vq
