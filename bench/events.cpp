/*
 * Fills a CloudService with 1,000 made-up events through its `extend` hook, then runs the
 * service's first timer 2,000 times in a row and reports the mean processor time of a pass. A
 * third of the events are manual and the rest go by cron, so a pass meets both kinds.
 */
#include "protocol/community/events.h"
#include "bench.h"
#include "server/cloud/cloud_service.h"

namespace vq {
namespace {

constexpr int kEvents = 1000;
constexpr int kPasses = 2000;

// The scheduler's pass over a title of 1,000 live events, none of them due: the check that runs before and after each
// call, and at least every 20 s.
const Bench eventTick({"event_tick_ms"}, [] {
    const TemporaryFolder folder;
    const SteppedClock clock(*ParseDate("2026-12-30T12:00:00Z"));
    const auto title = [](server::Features& features) {
        EventsDefinition events;
        for (int i = 0; i < kEvents; ++i) {
            EventDefinition event;
            event.ID = fmt::format("event_{}", i);
            event.DurationType = i % 2 ? EventDurationType::DURABLE : EventDurationType::ONE_SHOT;
            event.ExecuteType = i % 3 ? EventExecuteType::BY_CRON_EXPRESSION : EventExecuteType::MANUAL;
            event.CustomCron = true;
            // Each expression names the first of a month while the clock is set to 30 December, so
            // none matches: event_13 gets `13 13 1 2 *`, which is 13:13 on 1 February.
            event.CronExpression = fmt::format("{} {} 1 {} *", i % 60, i % 24, 1 + i % 12);
            events.EventMetaList.push_back(std::move(event));
        }
        features.Provide(std::move(events));
    };
    server::CloudService service({.dataFolder = folder.Get(), .clock = &clock, .extend = title});
    const server::Features::Timer& timer = service.GetFeatures().Timers().at(0);
    const server::Features::Transact transact = [&](const std::function<void(server::Call&)>& work) {
        service.Administer(work);
    };
    // One pass goes untimed, to keep work done once on a first run out of the mean.
    timer.run(clock.Now(), transact);

    const double start = ThreadMilliseconds();
    for (int pass = 0; pass < kPasses; ++pass) timer.run(clock.Now(), transact);
    Report("event_tick_ms", (ThreadMilliseconds() - start) / kPasses);
});

}  // namespace
}  // namespace vq
