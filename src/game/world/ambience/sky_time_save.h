#pragma once

#include "engine/scene/component.h"
#include "kits/sky/sky_clock.h"
#include "kits/sky/weather.h"

namespace vq {

/// Beside the sky's clock and weather: stores them every hour, restores them when the scene starts, and counts days.
class SkyTimeSave : public Component {
public:
    COMPONENT(SkyTimeSave);

    /// How many days the player has seen, from 1.
    static int GetDay();
    void AddDay();
    void SaveTime();
    /// A day in a minute and a night in half of one, or back to the scene's own lengths.
    void FastForward(bool b);
    void SetNight();
    void SetDay() { Require<SkyClock>().SetHour(12); }
    OPERATIONS(FastForward, SetNight, SetDay);

private:
    void OnEnable() override;
    void OnSceneStart() override;
    Routine Load();

    float ds = 0;  ///< The day's length as the scene has it.
    float ns = 0;  ///< The night's.
};

}  // namespace vq
