/*
 * Turns the title's event definitions into checked entries, then starts and ends their runs as
 * time passes. `Load` fills the entries once; after that `Pass` finds which events have come due,
 * has `Plan` write their starts and stops to the queue table, and has `Process` carry out each
 * queued step in its own transaction. `Enqueue` puts an operator's wish into the same table, so
 * both kinds of work are done in one order. The database holds the truth about runs, while
 * `cached_`, `nextDue_` and `queued_` only spare the timer from asking it, and `Refresh` must
 * renew them after the rows change.
 */
#include "server/cloud/community/event_book.h"

#include <set>

#include "base/log.h"
#include "protocol/cron_expression.h"
#include "server/cloud/community/event_actions.h"
#include "server/cloud/feature.h"

namespace vq::server {
namespace {

constexpr std::string_view kEventsKey = "QuobEvents";
/// How far back a schedule is searched for the last instant that the service missed.
constexpr auto kLongestDowntime = std::chrono::days(400);

/// A preset, by its name or its schedule, as its schedule.
std::optional<std::string_view> Preset(std::string_view text) {
    // The two lists run in parallel: a title at index i belongs to the schedule at index i.
    const auto titles = CronExpression::AllCronsTitle();
    const auto values = CronExpression::AllCronsValues();
    for (size_t i = 0; i < titles.size(); ++i) {
        if (text == titles[i] || text == values[i]) return values[i];
    }
    return std::nullopt;
}

// Works on its own copy of the definition, filling in defaults, so the title's document stays as
// it was read.
EventBook::Entry Read(const Features& features, const EventsDefinition& title, EventDefinition definition) {
    const std::string where = fmt::format("{}'s event '{}'", kEventsKey, definition.ID);
    // Must come before the check below, which accepts the undefined category without its being
    // listed.
    if (definition.Category.empty()) definition.Category = EventsData::UNDEFINED_CATEGORY;
    if (definition.Category != EventsData::UNDEFINED_CATEGORY &&
        std::ranges::find(title.Categories.List, definition.Category) == title.Categories.List.end())
        throw InputError("{} is of the category '{}', which the title does not list", where, definition.Category);

    EventBook::Entry entry;
    entry.durable = definition.DurationType == EventDurationType::DURABLE;
    if (entry.durable) {
        // Zero stands for a length left out. The default then has to pass the same minimum as a
        // written one.
        if (definition.DurationInSeconds == 0) definition.DurationInSeconds = EventsData::DefaultDurationInSeconds;
        if (definition.DurationInSeconds < EventsData::MinDurationInSeconds)
            throw InputError("{} lasts {} s, but a durable event lasts at least {} s", where,
                             definition.DurationInSeconds, EventsData::MinDurationInSeconds);
        entry.length = std::chrono::seconds(definition.DurationInSeconds);
    }
    // With any other way of execution `schedule` stays empty, so `Plan` never queues a start and
    // only an operator can begin a run.
    if (definition.ExecuteType == EventExecuteType::BY_CRON_EXPRESSION) {
        if (!definition.CustomCron) {
            const std::optional<std::string_view> preset = Preset(definition.CronExpression);
            if (!preset)
                throw InputError(
                    "{} names the schedule '{}', which is no preset; a schedule of its own needs "
                    "CustomCron",
                    where, definition.CronExpression);
            // From here on the text is a cron expression even if the title wrote a preset's name,
            // so `Parse` and the players' view both get the schedule itself.
            definition.CronExpression = *preset;
        }
        try {
            entry.schedule = CronSchedule::Parse(definition.CronExpression);
        } catch (const InputError& error) {
            // The parser knows nothing of events, so its message is thrown again with the event's
            // id in front.
            throw InputError("{}: {}", where, error.what());
        }
    }
    for (const auto* list : {&definition.StartTasks, &definition.EndTasks}) {
        for (const TaskEvent& action : list->Events) CheckTaskAction(features, action, where);
    }
    // Moved only now, because the loop above still points into `definition`. `where` is a string
    // of its own.
    entry.definition = std::move(definition);
    return entry;
}

/// Carries out a list whole, or undoes what it did and says why not.
bool Carry(Call& call, const TaskEventContainer& list, std::string& failure) {
    // The savepoint sits inside the transaction of `Process`. Undoing a failed list therefore
    // keeps what the step did before it, such as removing itself from the queue.
    call.db.RunScript("SAVEPOINT event_actions");
    try {
        for (const TaskEvent& action : list.Events) RunTaskAction(call, action);
        call.db.RunScript("RELEASE event_actions");
        return true;
    } catch (const StorageError&) {
        // A storage failure is no fault of the list, so it is not turned into a log entry but
        // leaves through `Process` to whoever runs the transaction.
        throw;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    // In SQLite, ROLLBACK TO undoes the changes but leaves the savepoint open, so it has to be
    // released as well.
    call.db.RunScript("ROLLBACK TO event_actions; RELEASE event_actions");
    return false;
}

/// A failure is also told to the server's log, unless it is `expected`.
void Log(Call& call, const EventBook::Entry& entry, bool success, std::string message, bool expected = false) {
    if (!success && !expected) Log::Warning("The event '{}': {}", entry.definition.ID, message);
    // The name is copied into the row, so old entries keep the name the event had then. `logged`
    // is when the step was done, not when it was due.
    call.db.Execute("INSERT INTO event_log (event, name, success, message, logged) VALUES (?, ?, ?, ?, ?)",
                    entry.definition.ID, entry.definition.DisplayName, success, message, call.now);
}

// Replaces the whole row, so callers read it with `RunsOf`, change what they mean to and pass
// everything back. The values follow the column order of the table in `Migrate`.
void Save(Call& call, std::string_view eventID, const EventBook::Runs& runs) {
    call.db.Execute("REPLACE INTO event_runs VALUES (?, ?, ?, ?, ?, ?, ?)", eventID, runs.running, runs.instance,
                    runs.started, runs.ends, runs.lastRun, runs.scheduledUntil);
}

/// The last instant of the schedule after `from` and no later than `now`, if there is one.
std::optional<Date> LastInstant(const CronSchedule& schedule, Date from, Date now) {
    // Steps through the schedule and keeps the latest hit. With an hourly schedule, `from` 10:00
    // and `now` 13:30 it visits 11:00, 12:00 and 13:00, stops at 14:00 and returns 13:00, so
    // several missed instants yield a single start.
    std::optional<Date> last;
    for (std::optional<Date> next = schedule.Next(std::max(from, now - kLongestDowntime)); next && *next <= now;
         next = schedule.Next(*next))
        last = next;
    return last;
}

}  // namespace

void EventBook::Load(const Features& features) const {
    const auto& title = features.Get<EventsDefinition>();
    std::set<std::string_view> ids;
    for (const EventDefinition& definition : title.EventMetaList) {
        // `insert` reports false for an id already in the set, so an empty id and a repeated one
        // are refused alike. Ids must differ because the run and queue rows are found by them.
        if (definition.ID.empty() || !ids.insert(definition.ID).second)
            throw InputError("{} needs a different id for each event, not '{}'", kEventsKey, definition.ID);
    }
    for (const EventDefinition& definition : title.EventMetaList) events_.push_back(Read(features, title, definition));
    // One slot for each entry at the same index. The slots name no instants until the first
    // `Refresh`.
    cached_.assign(events_.size(), {});
}

const EventBook::Entry& EventBook::Require(std::string_view eventID) const {
    const auto found = std::ranges::find(events_, eventID, [](const Entry& entry) { return entry.definition.ID; });
    if (found == events_.end()) Refuse(ErrorCode::EVENT_NOT_FOUND, "There is no such event");
    return *found;
}

EventBook::Runs EventBook::RunsOf(Call& call, std::string_view eventID) {
    const auto row =
        call.db.One<bool, std::string, std::optional<Date>, std::optional<Date>, std::optional<Date>, Date>(
            "SELECT running, instance, started, ends, last_run, scheduled_until FROM event_runs WHERE event = ?",
            eventID);
    // An event without a row counts as never run, with its schedule dealt with up to now, so no
    // past instant is taken up for it.
    if (!row) return {.scheduledUntil = call.now};
    const auto& [running, instance, started, ends, lastRun, scheduledUntil] = *row;
    return {running, instance, started, ends, lastRun, scheduledUntil};
}

std::vector<EventBook::Work> EventBook::QueuedFor(Call& call, std::string_view eventID) {
    return call.db.All<Work>("SELECT work FROM event_queue WHERE event = ? ORDER BY step", eventID);
}

void EventBook::Enqueue(Call& call, std::string_view eventID, Work work) const {
    // `due` is the moment of asking. A start that waits a little is still dated, and its end
    // reckoned, from then.
    call.db.Execute("INSERT INTO event_queue (event, work, due) VALUES (?, ?, ?)", eventID, work, call.now);
    // Makes `Due` answer true at once instead of at `nextDue_`. `Plan` can do without it, as
    // `Pass` reads the queue right after planning.
    queued_ = true;
}

bool EventBook::Due(Date now) const {
    // Reads two atomics and neither locks nor touches the database. Their initial values make the
    // first question come out true, so the first `Pass` does its setup.
    return queued_ || now.time_since_epoch().count() >= nextDue_;
}

void EventBook::Plan(Call& call, const Entry& entry) const {
    const std::string& id = entry.definition.ID;
    Runs runs = RunsOf(call, id);
    const std::vector<Work> queued = QueuedFor(call, id);
    const auto waits = [&](Work work) { return std::ranges::find(queued, work) != queued.end(); };
    bool ending = false;
    if (entry.durable && runs.running && runs.ends && *runs.ends <= call.now) {
        // Lets the next run be queued in the same pass. If a run ends at 12:00 and the schedule
        // also names 12:00, the stop gets the lower step and is done first, so the start finds
        // nothing running.
        ending = true;
        if (!waits(Work::Stop))
            call.db.Execute("INSERT INTO event_queue (event, work, due) VALUES (?, ?, ?)", id, Work::Stop, *runs.ends);
    }
    if (entry.schedule) {
        const std::optional<Date> instant = LastInstant(*entry.schedule, runs.scheduledUntil, call.now);
        // A run in progress lets its schedule's instants go by.
        if (instant && (!runs.running || ending) && !waits(Work::Start))
            call.db.Execute("INSERT INTO event_queue (event, work, due) VALUES (?, ?, ?)", id, Work::Start, *instant);
        // Moves on even if nothing was queued, so an instant that fell within a run is not made up
        // for later. The maximum keeps it from going back if the clock does.
        runs.scheduledUntil = std::max(runs.scheduledUntil, call.now);
    }
    Save(call, id, runs);
}

void EventBook::Process(Call& call, int64_t step) const {
    const auto queued =
        call.db.One<std::string, Work, Date>("SELECT event, work, due FROM event_queue WHERE step = ?", step);
    if (!queued) return;  // Revoked meanwhile.
    // Removed in the same transaction that does the work, so the step is done once. A list that
    // fails uses up its step too and is not tried again.
    call.db.Execute("DELETE FROM event_queue WHERE step = ?", step);
    const auto& [id, work, due] = *queued;
    const auto found = std::ranges::find(events_, id, [](const Entry& entry) { return entry.definition.ID; });
    if (found == events_.end()) return;  // The title no longer has it.
    const Entry& entry = *found;
    // Read afresh, since an earlier step of the same pass may have started or ended a run.
    Runs runs = RunsOf(call, id);
    std::string failure;
    switch (work) {
        // Leaves the stored runs alone, so it works the same whether or not the event is running.
        case Work::Execute:
            if (Carry(call, entry.definition.StartTasks, failure))
                return Log(call, entry, true, "Its start list was carried out");
            return Log(call, entry, false, "Its start list failed, and was undone: " + failure);
        case Work::Start: {
            if (runs.running) return Log(call, entry, false, "It was running already");
            // With a length of one hour and a start due at 10:00, a step taken at 10:59 still
            // starts with a minute left, and one taken at 11:00 is dropped. An event that is not
            // durable is carried out however late it is.
            if (entry.durable && due + entry.length <= call.now)
                return Log(call, entry, false, "Its run of " + FormatDate(due) + " passed while the service was down",
                           true);
            // Returns before anything is saved, so a failed start keeps the instance and times of
            // the run before.
            if (!Carry(call, entry.definition.StartTasks, failure))
                return Log(call, entry, false, "It did not start, as its start list failed and was undone: " + failure);
            runs.instance = NewId();
            // Counted from `due` rather than `call.now`, so a late start does not push back the
            // end.
            runs.lastRun = runs.started = due;
            runs.running = entry.durable;
            runs.ends = entry.durable ? std::optional(due + entry.length) : std::nullopt;
            Save(call, id, runs);
            return Log(call, entry, true, entry.durable ? "It started" : "It was carried out");
        }
        case Work::Stop: {
            if (!runs.running) return Log(call, entry, false, "It was not running");
            const bool ended = Carry(call, entry.definition.EndTasks, failure);
            // The run ends even if its end list failed; otherwise it would stay overdue and be
            // stopped again and again.
            runs.running = false;
            // Stopped at 11:20, a run planned until 12:00 gets 11:20 as its end. Stopped late at
            // 12:05, it keeps 12:00.
            runs.ends = std::min(runs.ends.value_or(call.now), call.now);
            Save(call, id, runs);
            if (ended) return Log(call, entry, true, "It ended");
            return Log(call, entry, false, "It ended, but its end list failed and was undone: " + failure);
        }
    }
}

void EventBook::Refresh(Call& call) const {
    int64_t nextDue = std::numeric_limits<int64_t>::max();
    for (size_t i = 0; i < events_.size(); ++i) {
        const Runs runs = RunsOf(call, events_[i].definition.ID);
        Cached& cached = cached_[i];
        cached.running = runs.running;
        cached.ends = events_[i].durable && runs.running ? runs.ends : std::nullopt;
        // Asked from `scheduledUntil` and not from the present, so an instant that was missed
        // shows up as already due.
        cached.nextStart = events_[i].schedule ? events_[i].schedule->Next(runs.scheduledUntil) : std::nullopt;
        for (const auto& instant : {cached.ends, cached.nextStart})
            if (instant) nextDue = std::min(nextDue, int64_t(instant->time_since_epoch().count()));
    }
    // Stored once the minimum is complete, so `Due` never sees a half-made value. With no instant
    // ahead it is the largest number, and only `queued_` can wake the pass.
    nextDue_ = nextDue;
}

void EventBook::Pass(Date now, const Features::Transact& transact) const {
    // Lets one pass run at a time, and guards `started_` and `cached_`, which are plain values.
    const std::lock_guard lock(passing_);
    if (!started_) {
        // An event new to the database takes up its schedule now, though a durable one still starts late if its run
        // would have begun so recently that it would still be going.
        transact([&](Call& call) {
            for (const Entry& entry : events_) {
                // Rows from earlier runs of the service are left as they are. For a new event one
                // hour long, first seen at 10:30, the row says 09:30, so a 10:00 instant still
                // counts and the run starts with half an hour left.
                call.db.Execute(
                    "INSERT OR IGNORE INTO event_runs (event, running, instance, scheduled_until) "
                    "VALUES (?, 0, '', ?)",
                    entry.definition.ID, call.now - entry.length);
            }
        });
        started_ = true;
        // Steps may have been left in the table when the service last stopped, so the queue is
        // read even if no instant is due.
        queued_ = true;
        transact([&](Call& call) { Refresh(call); });
    }
    // Doing the steps can make more work, so it looks again, usually to find nothing and return.
    // The bound keeps a pass from going on forever; what is left keeps `Due` true for the next
    // one.
    for (int round = 0; round < 3; ++round) {
        std::vector<const Entry*> due;
        for (size_t i = 0; i < events_.size(); ++i) {
            const Cached& cached = cached_[i];
            if ((cached.ends && *cached.ends <= now) || (cached.nextStart && *cached.nextStart <= now))
                due.push_back(&events_[i]);
        }
        if (due.empty() && !queued_) return;
        if (!due.empty())
            transact([&](Call& call) {
                for (const Entry* entry : due) Plan(call, *entry);
            });
        std::vector<int64_t> steps;
        transact([&](Call& call) {
            // Cleared on the writer, so a step queued after this read raises it again.
            queued_ = false;
            steps = call.db.All<int64_t>("SELECT step FROM event_queue ORDER BY step");
        });
        // A transaction for each step, so earlier steps stay done if a later one fails.
        for (const int64_t step : steps) transact([&](Call& call) { Process(call, step); });
        transact([&](Call& call) { Refresh(call); });
    }
}

void EventBook::Migrate(Features& features) {
    // AUTOINCREMENT matters for `step`: a number is never given out twice, so one that `Pass` has
    // listed and an operator then revokes cannot come to mean a newer row. Events live in the
    // title's data and not in a table, so `event` has no foreign key.
    features.Migrate("events", {R"(
        CREATE TABLE event_runs (
            event TEXT PRIMARY KEY,
            running INTEGER NOT NULL,
            instance TEXT NOT NULL,
            started INTEGER,
            ends INTEGER,
            last_run INTEGER,
            scheduled_until INTEGER NOT NULL
        ) WITHOUT ROWID;
        CREATE TABLE event_queue (
            step INTEGER PRIMARY KEY AUTOINCREMENT,
            event TEXT NOT NULL,
            work INTEGER NOT NULL,
            due INTEGER NOT NULL
        );
        CREATE INDEX event_queue_by_event ON event_queue (event);
        CREATE TABLE event_log (
            entry INTEGER PRIMARY KEY AUTOINCREMENT,
            event TEXT NOT NULL,
            name TEXT NOT NULL,
            success INTEGER NOT NULL,
            message TEXT NOT NULL,
            logged INTEGER NOT NULL
        ))"});
}

}  // namespace vq::server
