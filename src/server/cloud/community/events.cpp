// Live events: what players read of them, and the operator's handles on their runs.

#include "server/cloud/community/event_book.h"
#include "server/cloud/feature.h"

namespace vq::server {
namespace {

using Work = EventBook::Work;

const EventBook& Book(const Call& call) {
    return call.Get<EventBook>();
}

// An empty category and the one for all both match every event. An unknown one matches none and is
// not refused. Events that named no category are found under the undefined one, which `Read` gave
// them.
bool InCategory(const EventBook::Entry& entry, std::string_view category) {
    return category.empty() || category == EventsData::ALL_CATEGORY || entry.definition.Category == category;
}

// Joins the fixed definition with the stored run. `InstanceID` and `LastRunTime` stay filled after
// a run has ended, while an event without a schedule shows an empty expression and no next time.
QuobEvent Shown(Call& call, const EventBook::Entry& entry) {
    const EventDefinition& definition = entry.definition;
    const EventBook::Runs runs = EventBook::RunsOf(call, definition.ID);
    QuobEvent event{.ID = definition.ID,
                    .InstanceID = runs.instance,
                    .DisplayName = definition.DisplayName,
                    .Description = definition.Description,
                    .CronExpression = entry.schedule ? definition.CronExpression : std::string(),
                    .Category = definition.Category,
                    .IsRunning = runs.running,
                    .LastRunTime = runs.lastRun,
                    .NextRunTime = entry.schedule ? entry.schedule->Next(call.now) : std::nullopt,
                    .CustomDataClassName = definition.CustomDataClassName,
                    .CustomRawData = definition.CustomRawData};
    // The row keeps the times of the last run after it ends, so they are shown only while it is
    // going.
    if (runs.running) {
        event.StartDate = runs.started;
        event.EndDate = runs.ends;
    }
    return event;
}

FunctionGetQuobEventsResult List(Call& call, const FunctionGetQuobEventsRequest& request) {
    FunctionGetQuobEventsResult result;
    for (const EventBook::Entry& entry : Book(call).Events()) {
        if (!InCategory(entry, request.ByCategory)) continue;
        QuobEvent event = Shown(call, entry);
        // Filtered after the event is built, because `IsRunning` comes from the row that `Shown`
        // reads.
        if (event.IsRunning || !request.ActiveOnly) result.Events.push_back(std::move(event));
    }
    return result;
}

FunctionGetQuobEventResult GetOne(Call& call, const FunctionGetQuobEventRequest& request) {
    return {Shown(call, Book(call).Require(request.EventID))};
}

// Takes the same request as `List` but looks only at the category: running events are what it
// counts, whatever `ActiveOnly` says.
FunctionBadgeResult Badge(Call& call, const FunctionGetQuobEventsRequest& request) {
    FunctionBadgeResult result;
    for (const EventBook::Entry& entry : Book(call).Events()) {
        if (InCategory(entry, request.ByCategory) && EventBook::RunsOf(call, entry.definition.ID).running)
            ++result.Count;
    }
    return result;
}

/// Whether a run is going, or will be once what waits is done.
bool WillRun(Call& call, std::string_view eventID) {
    // Plays the queue forward from the present state, so the last start or stop decides. For an
    // idle event with a start and then a stop waiting it goes false, true, false, and another
    // start may be asked for.
    bool running = EventBook::RunsOf(call, eventID).running;
    for (const Work work : EventBook::QueuedFor(call, eventID)) {
        if (work != Work::Execute) running = work == Work::Start;
    }
    return running;
}

// Only queues the start; the next pass does it. A start list that fails is therefore seen in the
// log and not in the answer to this call.
void Start(Call& call, const FunctionStartEventRequest& request) {
    const EventBook::Entry& entry = Book(call).Require(request.EventID);
    if (WillRun(call, request.EventID)) Refuse(ErrorCode::EVENT_ALREADY_RUNNING, "That event is running already");
    Book(call).Enqueue(call, entry.definition.ID, Work::Start);
}

void Stop(Call& call, const FunctionStopEventRequest& request) {
    Book(call).Require(request.EventID);
    // A start that still waits counts as running, so it can be followed by a stop. Both are then
    // done in turn, the start first.
    if (!WillRun(call, request.EventID)) Refuse(ErrorCode::EVENT_ALREADY_STOPPED, "That event is not running");
    Book(call).Enqueue(call, request.EventID, Work::Stop);
}

// Needs no check of the state, as carrying out the start list begins no run. Asked twice, it is
// queued and done twice.
void Execute(Call& call, const FunctionExecuteEventRequest& request) {
    Book(call).Require(request.EventID);
    Book(call).Enqueue(call, request.EventID, Work::Execute);
}

// Drops everything that waits for the event, whether an operator or the schedule queued it. A run
// in progress goes on. A pass that has already listed one of these steps finds its row gone and
// skips it.
void Revoke(Call& call, const FunctionEventProccesRequest& request) {
    Book(call).Require(request.EventID);
    call.db.Execute("DELETE FROM event_queue WHERE event = ?", request.EventID);
}

FunctionGetEventLogResult Logs(Call& call) {
    // Bounds the answer only; older entries stay in the table.
    constexpr int kMostLogs = 1000;
    FunctionGetEventLogResult result;
    for (auto& [event, name, success, message, logged] : call.db.All<std::string, std::string, bool, std::string, Date>(
             "SELECT event, name, success, message, logged FROM event_log ORDER BY entry DESC LIMIT ?", kMostLogs))
        result.Logs.push_back({std::move(event), std::move(name), success, std::move(message), logged});
    return result;
}

// Sorts the waiting steps by kind, each list in the order of doing. The order between a start and
// a stop is lost in this, and an event queued twice is named twice.
FunctionGetEventQueueResult Queue(Call& call) {
    FunctionGetEventQueueResult result;
    EventQueueContainer& queues = result.QueueContainer;
    for (auto& [event, work] : call.db.All<std::string, Work>("SELECT event, work FROM event_queue ORDER BY step")) {
        auto& queue = work == Work::Start  ? queues.StartMessages
                      : work == Work::Stop ? queues.StopMessages
                                           : queues.ExecuteMessages;
        queue.push_back(std::move(event));
    }
    return result;
}

}  // namespace

void AddEvents(Features& features) {
    features.Load<EventsDefinition>("QuobEvents");
    // Built in place and held by reference in the callbacks below, so it has to live as long as
    // they can be called. Its mutex and atomics rule out a copy.
    const EventBook& book = features.Emplace<EventBook>();
    // The title's actions may name any function, even one that a test adds.
    features.OnAssembled([&book](const Features& all) { book.Load(all); });
    // The first function is the cheap question, the second the work. The book opens its own
    // transactions through `transact`, several to a pass.
    features.AddTimer({[&book](Date now) { return book.Due(now); },
                       [&book](Date now, const Features::Transact& transact) { book.Pass(now, transact); }});
    EventBook::Migrate(features);

    features.Read(ServerFunctions::GetQuobEventsMethod, Right::Player, List);
    features.Read(ServerFunctions::GetQuobEventByIDMethod, Right::Player, GetOne);
    features.Read(ServerFunctions::GetEventBadgeMethod, Right::Player, Badge);
    // The operator's four handles write only to the queue table; the run rows are changed by the
    // pass alone.
    features.Write(ServerFunctions::StartQuobEventHandlerMethod, Right::Operator, Start);
    features.Write(ServerFunctions::StopQuobEventHandlerMethod, Right::Operator, Stop);
    features.Write(ServerFunctions::ExecuteQuobEventHandlerMethod, Right::Operator, Execute);
    features.Write(ServerFunctions::RevokeQuobEventHandlerMethod, Right::Operator, Revoke);
    features.Read(ServerFunctions::GetQuobEventsLogListMethod, Right::Operator, Logs);
    features.Read(ServerFunctions::GetEventQueueContainerMethod, Right::Operator, Queue);
}

}  // namespace vq::server
