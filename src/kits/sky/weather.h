#pragma once

#include "kits/sky/sky_clock.h"

namespace vq {

/// What the weather does to the sky. Every share is from 0 to 1.
struct WeatherConditions {
    float clouds = 0.5f;      ///< Share of the sky's clouds that are out.
    float gloom = 0;          ///< How much of the sun's light is scattered into grey.
    float visibility = 3000;  ///< Metres to where the haze hides all.
    RECORD(WeatherConditions, clouds, gloom, visibility);
};

struct WeatherPreset : WeatherConditions {
    std::string name;
    float likelihood = 1;     ///< Against the other presets', when the weather changes by itself.
    Ref<SceneObject> effect;  ///< Rain or snow, active for as long as this preset is.
    RECORD(WeatherPreset, name, likelihood, effect);
};

/// Drifts from one preset to another, on the hours of the clock beside it.
class Weather : public Component {
public:
    std::vector<WeatherPreset> presets;
    float changeChance = 0.25f;  ///< Each hour.
    float changeTime = 8;        ///< Seconds for about two thirds of a change.

    int ActiveIndex() const { return active_; }
    const WeatherConditions& Conditions() const { return conditions_; }

    /// Both ignore an index outside the list. `Change` fades, while `Force` takes effect at once.
    void Change(int index);
    void Force(int index);

    COMPONENT(Weather, presets, changeChance, changeTime, active_);
    OPERATIONS(Change, Force);

private:
    void OnCreate() override;
    void OnFrame() override;
    bool IsPreset(int index) const { return index >= 0 && index < int(presets.size()); }
    void ChangeByChance();

    int active_ = 0;
    WeatherConditions conditions_;
};

}  // namespace vq
