/*
 * Carries the sky's clock and weather across sessions through the preferences. The hour event
 * saves, the day event counts a day and then saves, and a routine restores after the scene start.
 * The scene's own day and night lengths are kept in `ds` and `ns`, so that fast forward can be
 * undone.
 */
#include "game/world/ambience/sky_time_save.h"

#include "base/log.h"
#include "game/shell/settings/zyv_pref_base.h"

namespace vq {

void SkyTimeSave::OnEnable() {
    Listen(Require<SkyClock>().hourPassed, &SkyTimeSave::SaveTime);
    Listen(Require<SkyClock>().dayPassed, &SkyTimeSave::AddDay);
}

void SkyTimeSave::OnSceneStart() {
    // These must be read before the first `FastForward`, which overwrites the clock's lengths and
    // falls back on these two.
    ds = Require<SkyClock>().dayLength;
    ns = Require<SkyClock>().nightLength;
    StartRoutine(Load());
}

Routine SkyTimeSave::Load() {
    // Waiting a frame puts the stored values on top of whatever the clock and weather set up while
    // the scene starts.
    co_await NextFrame();
    SkyClock& clock = Require<SkyClock>();
    // The clock's present value is the default, so a first run without stored keys keeps the
    // scene's own time, day and year.
    clock.SetTimeOfDay(ZyvPrefBase::GetFloat("Time_Hours", clock.TimeOfDay()));
    clock.day = ZyvPrefBase::GetInt("Time_Days", clock.day);
    clock.year = ZyvPrefBase::GetInt("Time_Years", clock.year);
    Require<Weather>().Force(ZyvPrefBase::GetInt("currentWeather", -1));
}

void SkyTimeSave::SaveTime() {
    const SkyClock& clock = Require<SkyClock>();
    ZyvPrefBase::SetFloat("Time_Hours", clock.TimeOfDay());
    ZyvPrefBase::SetInt("Time_Days", clock.day);
    ZyvPrefBase::SetInt("Time_Years", clock.year);
    ZyvPrefBase::SetInt("currentWeather", Require<Weather>().ActiveIndex());
    ZyvPrefBase::Save();
}

int SkyTimeSave::GetDay() {
    return ZyvPrefBase::GetInt("currday", 1);
}

// `currday` is separate from the clock's own day. With nothing stored, `GetDay` gives 1 and the
// first passed day stores 2. The count is set before `SaveTime`, whose `Save` call then covers it
// too.
void SkyTimeSave::AddDay() {
    ZyvPrefBase::SetInt("currday", GetDay() + 1);
    SaveTime();
    Log::Info("currday {}", GetDay());
}

void SkyTimeSave::FastForward(bool b) {
    SkyClock& clock = Require<SkyClock>();
    clock.dayLength = b ? 1 : ds;
    clock.nightLength = b ? 0.5f : ns;
}

void SkyTimeSave::SetNight() {
    Require<SkyClock>().SetHour(1);
    Log::Info("set time");
}

}  // namespace vq
