#pragma once

#include <atomic>
#include <mutex>

#include "protocol/community/events.h"
#include "protocol/cron_schedule.h"
#include "server/cloud/call.h"

namespace vq::server {

/// The title's live events and their runs. A run starts by its schedule or an operator, and ends after its length or
/// by an operator. Each start, end or carrying out of a start list waits in the queue until the scheduler takes it,
/// and is then done once, in a transaction of its own, and logged.
class EventBook {
public:
    /// What a queued step does.
    enum class Work { Execute, Start, Stop };

    struct Entry {
        EventDefinition definition;  ///< Its `CronExpression` is the schedule's own text, a preset's name resolved.
        std::optional<CronSchedule> schedule;
        Duration length{};  ///< Of a durable run.
        bool durable = false;
    };

    /// What is stored of an event's runs.
    struct Runs {
        bool running = false;
        std::string instance;  ///< Of the current or the last run.
        std::optional<Date> started;
        std::optional<Date> ends;
        std::optional<Date> lastRun;
        Date scheduledUntil;  ///< The instants of its schedule up to this one are dealt with.
    };

    /// Reads and checks "QuobEvents", once every function is registered. Throws `InputError`.
    void Load(const Features& features) const;

    const std::vector<Entry>& Events() const { return events_; }
    /// Refuses an unknown id.
    const Entry& Require(std::string_view eventID) const;
    static Runs RunsOf(Call& call, std::string_view eventID);
    /// What is queued for the event.
    static std::vector<Work> QueuedFor(Call& call, std::string_view eventID);
    void Enqueue(Call& call, std::string_view eventID, Work work) const;

    /// Whether `Pass` has anything to do at `now`. Any thread may ask.
    bool Due(Date now) const;
    /// Queues what the schedules and the runs' lengths make due at `now`, then does what is queued.
    void Pass(Date now, const Features::Transact& transact) const;

    static void Migrate(Features& features);

private:
    struct Cached {
        bool running = false;
        std::optional<Date> ends;
        std::optional<Date> nextStart;
    };

    void Plan(Call& call, const Entry& entry) const;
    void Process(Call& call, int64_t step) const;
    void Refresh(Call& call) const;

    mutable std::vector<Entry> events_;  ///< Filled once by `Load`, before any call.
    mutable std::mutex passing_;
    mutable std::vector<Cached> cached_;  ///< Beside `events_`, as the last pass left them.
    mutable bool started_ = false;
    mutable std::atomic<int64_t> nextDue_{std::numeric_limits<int64_t>::min()};  ///< Milliseconds since 1970.
    mutable std::atomic<bool> queued_{true};
};

}  // namespace vq::server
