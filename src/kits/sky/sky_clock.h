#pragma once

#include "engine/scene/component.h"

namespace vq {

/// The time in the game's world. The sun is up from 6 to 18.
class SkyClock : public Component {
public:
    static constexpr float kSunrise = 6, kSunset = 18;

    float dayLength = 20;   ///< Minutes of play from sunrise to sunset; 0 stops the clock.
    float nightLength = 5;  ///< The same from sunset to sunrise.
    int day = 1;
    int year = 1;
    int daysInYear = 365;

    /// Raised as time runs past each full hour, and after that at midnight; never by setting the clock.
    Event<> hourPassed;
    Event<> dayPassed;

    /// In hours, from 0 up to 24.
    float TimeOfDay() const { return float(timeOfDay_); }
    /// Wraps into the day, and ignores what is not a number.
    void SetTimeOfDay(float hours);
    /// Keeps the minute and the second.
    void SetHour(int hour);

    int Hour() const { return int(timeOfDay_); }
    int Minute() const { return WholeSeconds() / 60 % 60; }
    int Second() const { return WholeSeconds() % 60; }
    bool IsNight() const { return timeOfDay_ < kSunrise || timeOfDay_ >= kSunset; }

    COMPONENT(SkyClock, dayLength, nightLength, day, year, daysInYear, timeOfDay_);
    OPERATIONS(SetTimeOfDay, SetHour);

private:
    void OnCreate() override { SetTimeOfDay(TimeOfDay()); }
    void OnFrame() override;
    int WholeSeconds() const { return int(timeOfDay_ * 3600 + 0.01); }

    double timeOfDay_ = 10;
};

}  // namespace vq
