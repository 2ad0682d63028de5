/*
 * Takes a request from its path to an answer. `Handle` finds the function and lets `Run` carry out
 * its steps, then turns whatever was thrown into a response. Each step has its own transaction and
 * a fresh `Call`, which `Admit` fills and checks before the step sees it. Read steps use
 * `readers_` and write steps `writer_`. `Tick` does timed work around calls, and a thread started
 * by the constructor keeps it going when no calls come.
 */
#include "server/cloud/cloud_service.h"

#include "base/log.h"
#include "protocol/json_plugin.h"
#include "protocol/requests.h"
#include "protocol/results.h"
#include "server/cloud/accounts/profiles.h"
#include "server/cloud/accounts/tickets.h"
#include "server/cloud/kept_answers.h"

namespace vq::server {
namespace {

struct Access {
    std::vector<std::string> OpenToPlayers;
    RECORD(Access, OpenToPlayers);
};

Features Assemble(const CloudService::Settings& settings) {
    // True only when the folder was made just now, so a folder that was already there keeps the
    // permissions it has.
    if (std::filesystem::create_directories(settings.dataFolder))
        std::filesystem::permissions(settings.dataFolder, std::filesystem::perms::owner_all);
    Features features(settings.titleFolder, settings.dataFolder);
    AddAllFeatures(features);
    if (settings.extend) settings.extend(features);
    features.Assembled();
    // Comes after `extend`, so that the document can also name functions which the host added.
    for (const std::string& name : features.Document<Access>("Access").OpenToPlayers) features.OpenToPlayers(name);
    return features;
}

// A schema's version is the number of its steps that have run. With two steps and a stored version
// of 1, only `steps[1]` runs, while a new database runs both. Steps may therefore be added at the
// end, but a step that has run anywhere must not be changed, moved or removed.
void Migrate(Database& db, const std::vector<Features::Schema>& schemas) {
    db.RunScript("CREATE TABLE IF NOT EXISTS schemas (name TEXT PRIMARY KEY, version INTEGER NOT NULL)");
    for (const auto& [name, steps] : schemas) {
        const size_t done = db.One<size_t>("SELECT version FROM schemas WHERE name = ?", name).value_or(0);
        if (done > steps.size()) throw InputError("the database's '{}' tables are of a newer version", name);
        if (done == steps.size()) continue;
        for (size_t step = done; step < steps.size(); ++step) db.RunScript(steps[step]);
        db.Execute("REPLACE INTO schemas VALUES (?, ?)", name, steps.size());
    }
}

/// A failure of the call as such, as opposed to a refusal by one of the title's rules.
struct Rejection {
    ServiceError error;
};

Json ParseBody(const std::string& text) {
    try {
        // Thrown as an `InputError` so that the handler below reports it in the same way as a body
        // that does not parse.
        if (text.size() > CloudService::kMaxBodyBytes) throw InputError("it is too large");
        return text.empty() ? Json::Map() : std::move(Json::Parse(text).AsMap());
    } catch (const InputError& error) {
        throw Rejection{{ServiceCode::InvalidParams, fmt::format("The request's body is unusable: {}", error.what())}};
    }
}

/// Settles who calls and whom the call is about, or refuses it.
void Admit(Call& call, Right right, std::string_view ticket, const Json& body) {
    // Leaves `caller` and `profile` empty, even when the request carries a ticket or names a
    // profile.
    if (right == Right::Anyone) return;
    if (!Authenticate(call, ticket)) throw Rejection{{ServiceCode::InvalidAuthToken, "Please sign in again"}};
    call.ticket = ticket;
    if (right == Right::Operator && !call.isOperator)
        Refuse(ServiceCode::NotAuthorized, ErrorCode::NOT_ENOUGH_RIGHTS, "Only an operator may do that");

    const std::string named = FromJson<FunctionBaseRequest>(body).ProfileID;
    call.profile = named.empty() ? call.caller : named;
    // The caller's own profile needs no lookup, as `Authenticate` has just joined the ticket to
    // it.
    if (call.profile == call.caller) return;
    // Only `Right::Player` lets a player name somebody else. This comes before `RequireProfile`,
    // so a player without the right gets the same refusal whether or not the profile exists.
    if (right != Right::Player) call.RequireSelf(call.profile);
    RequireProfile(call, call.profile);
}

CloudResponse Answer(Endpoint endpoint, const Json& result) {
    if (!endpoint.isFunction) return {.body = result.Text()};
    return {.body = JsonPlugin::ToJson(ExecuteFunctionResult{Compressor::Compress(result.Text())})};
}

CloudResponse Decline(Endpoint endpoint, const QuobError& error) {
    // Only a plain endpoint reports a refusal as an error response. For a function it is a result
    // like any other, wrapped and compressed by `Answer`.
    if (!endpoint.isFunction) return ErrorResponse({error.FabCode, error.Message});
    return Answer(endpoint, ToJson(BaseErrorResult{error}));
}

/// The reason stays in the server's log, as it may tell of the server's insides.
CloudResponse Crash(Endpoint endpoint, const std::exception& reason) {
    Log::Error("{} failed: {}", endpoint.name, reason.what());
    const std::string message = fmt::format("The server could not carry out {}", endpoint.name);
    if (!endpoint.isFunction) return ErrorResponse({ServiceCode::ExecutionError, message});
    return {.body = JsonPlugin::ToJson(ExecuteFunctionResult{.Error = ExecutionError{message}})};
}

}  // namespace

// `DatabaseFile` reads `features_`, so that member must stay declared before `writer_` and
// `readers_`. The tables are brought up to date before the first `Tick`, whose work may use them.
CloudService::CloudService(const Settings& settings)
    : features_(Assemble(settings)),
      clock_(*settings.clock),
      dice_(settings.seed),
      writer_(DatabaseFile()),
      readers_(DatabaseFile()) {
    writer_.Run([&](Database& db) { Migrate(db, features_.Schemas()); });
    // Work that fell due while the service was down is done now, once.
    Tick();
    timer_ = std::thread([this] {
        std::unique_lock lock(stopping_);
        while (!stopped_.wait_for(lock, std::chrono::seconds(kTimerSeconds), [this] { return stop_; })) {
            // Released during the work so that the destructor can set `stop_` meanwhile. A
            // notification missed here does no harm, as `wait_for` looks at `stop_` before it
            // sleeps.
            lock.unlock();
            Tick();
            lock.lock();
        }
    });
}

CloudService::~CloudService() {
    {
        // Without the lock, `stop_` could change between the thread's check and its sleep, and the
        // join would wait for the whole interval.
        const std::lock_guard lock(stopping_);
        stop_ = true;
    }
    stopped_.notify_all();
    timer_.join();
}

void CloudService::Tick() {
    const Date now = clock_.Now();
    const auto& timers = features_.Timers();
    // Looks before it locks, so calls do not queue up behind `ticking_` when nothing is due.
    if (std::ranges::none_of(timers, [&](const Features::Timer& timer) { return timer.due(now); })) return;
    const std::lock_guard lock(ticking_);
    const Features::Transact transact = [this](const std::function<void(Call&)>& work) {
        writer_.Run([&](Database& db) {
            // `For` makes this an operator's call with an empty profile, so work about a player
            // has to call `For` again with an id.
            Call call = Begin(db).For({});
            work(call);
        });
    };
    for (const Features::Timer& timer : timers) {
        try {
            // Asks again, with a new time, since another thread may have done the work while this
            // one waited for the lock.
            if (timer.due(clock_.Now())) timer.run(clock_.Now(), transact);
        } catch (const std::exception& error) {
            // One timer's failure must not keep the others from running. `Tick` is also called
            // from a destructor in `Handle`, and an exception that left it would end the process.
            Log::Error("The service's timed work failed: {}", error.what());
        }
    }
}

CloudResponse CloudService::Handle(const CloudRequest& request) {
    const Features::Function* function = features_.Find(request.path);
    if (!function)
        return ErrorResponse({ServiceCode::UnknownCall, "The server knows no " + request.path.substr(0, 100)});
    const Endpoint endpoint = function->endpoint;
    Tick();
    // What the call put in a queue is done before it is answered.
    const struct AfterCall {
        CloudService& service;
        // Runs after the answer or error response has been built, whichever way `Handle` returns.
        ~AfterCall() { service.Tick(); }
    } after{*this};
    try {
        return Answer(endpoint, Run(*function, request));
    } catch (const Rejection& rejection) {
        return ErrorResponse(rejection.error);
    } catch (const Refusal& refusal) {
        return Decline(endpoint, refusal.error);
    } catch (const InputError& error) {
        return Decline(endpoint, {ServiceCode::InvalidParams, ErrorCode::INVALID_INPUT,
                                  fmt::format("The request is not valid: {}", error.what())});
    } catch (const StorageError& error) {
        Log::Error("{} could not use the database: {}", endpoint.name, error.what());
        return ErrorResponse({ServiceCode::ServiceUnavailable, "The server is busy. Please try again later"});
    } catch (const std::exception& error) {
        return Crash(endpoint, error);
    }
}

bool CloudService::MayWrite(std::string_view path) const {
    const Features::Function* function = features_.Find(path);
    return function && function->write && !function->writeOnlyIfNeeded;
}

Json CloudService::Run(const Features::Function& function, const CloudRequest& request) {
    const Json body = ParseBody(request.body);
    const std::string id = NewId();
    // Carries the read step's result to the write step, and the last result out of the
    // transactions.
    std::optional<Json> result;
    // A call without a ticket has no caller to keep its answer for, and its answer is often a new ticket.
    const bool answeredOnce = function.answeredOnce && function.right != Right::Anyone && !request.requestId.empty();
    const KeptAnswers& keptAnswers = features_.Get<KeptAnswers>();
    const auto run = [&](const Features::Step& step, Database& db, bool writable) {
        Call call = Begin(db);
        call.function = function.endpoint.name;
        call.id = id;
        call.writable = writable;
        call.address = request.address;
        // Done in every step, so a ticket that ended between the read and the write stops the
        // write.
        Admit(call, function.right, request.ticket, body);
        const bool kept = writable && answeredOnce;
        if (kept) {
            // A repeated request gets its first answer without the write step running again. A
            // read step before it does run again, but its result is replaced here.
            if (std::optional<Json> answer = keptAnswers.Find(call, request.path, request.requestId)) {
                result = std::move(answer);
                return;
            }
        }
        // The first step to run gets the body. A write step that follows a read step gets that
        // step's result instead, so whatever it needs from the body must be passed on there.
        result = step(call, result ? *result : body);
        if (kept) keptAnswers.Keep(call, request.path, request.requestId, *result);
    };
    if (function.writeOnlyIfNeeded) {
        try {
            readers_.Run([&](Database& db) { run(function.read, db, false); });
            return std::move(*result);
        } catch (const WriterNeeded&) {
            // The read threw before it could set `result`, so the write step starts from the body
            // again, with a new `Call`.
            writer_.Run([&](Database& db) { run(function.write, db, true); });
            return std::move(*result);
        }
    }
    if (function.read) readers_.Run([&](Database& db) { run(function.read, db, false); });
    if (function.write) writer_.Run([&](Database& db) { run(function.write, db, true); });
    return std::move(*result);
}

void CloudService::Administer(const std::function<void(Call&)>& work) {
    writer_.Run([&](Database& db) {
        // No `Tick` follows, so timed work that this makes due waits for the next call or the
        // timer thread.
        Call call = Begin(db).For({});
        work(call);
    });
}

}  // namespace vq::server
