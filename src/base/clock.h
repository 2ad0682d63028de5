#pragma once

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace vq {

using Duration = std::chrono::milliseconds;
/// A UTC instant. The default is the start of 1970.
using Date = std::chrono::sys_time<Duration>;

/// "2026-12-26T13:17:01.250Z".
std::string FormatDate(Date date);
/// Reads that form. The fraction is optional, and the zone is "Z", "+03:00" or left out for UTC.
std::optional<Date> ParseDate(std::string_view text);

/// The calendar time and the device's zone. Safe on any thread.
class Clock {
public:
    virtual ~Clock() = default;
    virtual Date Now() const = 0;
    /// How far local time is ahead of UTC.
    virtual Duration ZoneOffset() const = 0;

    static const Clock& System();
};

/// A clock that moves only when it is told to.
class SteppedClock : public Clock {
public:
    explicit SteppedClock(Date start, Duration zoneOffset = {}) : now_(start), zoneOffset_(zoneOffset) {}

    Date Now() const override { return now_; }
    Duration ZoneOffset() const override { return zoneOffset_; }
    void Advance(Duration by) { now_ = now_.load() + by; }

private:
    std::atomic<Date> now_;
    const Duration zoneOffset_;
};

}  // namespace vq
