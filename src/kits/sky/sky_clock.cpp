/*
 * Keeps the time of day in hours and advances it every frame, carrying over into days and years
 * and raising an event for each hour and day that passes. `SetTimeOfDay` and `SetHour` move the
 * time without raising events or changing the date.
 */
#include "kits/sky/sky_clock.h"

namespace vq {

void SkyClock::SetTimeOfDay(float hours) {
    // The second remainder brings negative hours into range: -1 becomes 23, and 24 becomes 0.
    if (std::isfinite(hours)) timeOfDay_ = std::fmod(std::fmod(double(hours), 24) + 24, 24);
}

void SkyClock::SetHour(int hour) {
    // Keeps the part of the hour that has passed: at 9.5, asking for 14 gives 14.5.
    SetTimeOfDay(float(timeOfDay_ + (hour - Hour())));
}

void SkyClock::OnFrame() {
    // An hour at a time, since each has its event and may run at another pace.
    for (double seconds = Time::Delta(); seconds > 0;) {
        const double secondsPerHour = (IsNight() ? nightLength : dayLength) * 60 / (kSunset - kSunrise);
        // A day or night with no length stops the clock while it lasts, instead of dividing by
        // zero below.
        if (secondsPerHour <= 0) return;
        const int nextHour = Hour() + 1;
        const double reached = timeOfDay_ + seconds / secondsPerHour;
        if (reached < nextHour) {
            timeOfDay_ = reached;
            return;
        }
        seconds -= (nextHour - timeOfDay_) * secondsPerHour;
        timeOfDay_ = nextHour % 24;
        // The time and date are updated before the events are raised, so listeners see the new
        // day.
        if (nextHour == 24 && ++day > daysInYear) {
            day = 1;
            ++year;
        }
        hourPassed.Raise();
        if (nextHour == 24) dayPassed.Raise();
    }
}

}  // namespace vq
