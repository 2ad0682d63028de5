#pragma once

#include <functional>
#include <map>
#include <typeindex>

#include "protocol/server_call.h"
#include "server/cloud/database.h"

namespace vq::server {

struct Call;

/// What a handler of a server function takes and returns: `Result Name(Call&, const Request&)`.
template <class Handler>
struct HandlerOf {
    static constexpr bool kIsHandler = false;
};
template <class Returned, class... Taken>
struct HandlerOf<Returned (*)(Call&, const Taken&...)> {
    static constexpr bool kIsHandler = sizeof...(Taken) <= 1;
    using Result = Returned;
    template <class Request>
    static constexpr bool kTakes = (std::is_same_v<Taken, Request> && ...) &&
                                   (sizeof...(Taken) == 1 || std::is_same_v<Request, FunctionBaseRequest>);
};

/// Whether `Handler` serves a call that takes `Request` and answers `Result`: with those very types, though it may take
/// nothing when the call takes no more than `FunctionBaseRequest`, and return nothing when it answers
/// `FunctionEmptyResult`.
template <class Handler, class Request, class Result>
concept Serves = HandlerOf<Handler>::kIsHandler && HandlerOf<Handler>::template kTakes<Request> &&
                 (std::is_same_v<typename HandlerOf<Handler>::Result, Result> ||
                  (std::is_void_v<typename HandlerOf<Handler>::Result> && std::is_same_v<Result, FunctionEmptyResult>));

/// Who may make a call.
enum class Right {
    Anyone,    ///< Even without a ticket.
    Player,    ///< Any player, about any profile. Only a read can have it.
    Owner,     ///< A player about their own profile, and an operator about any.
    Operator,  ///< Only an operator, unless the title opens it to players; it then counts as `Owner`.
};

/// What the service is made of: the functions, tables and title documents that the features add at the start. It
/// never changes afterwards, so every thread reads it freely.
class Features {
public:
    using Step = std::function<Json(Call&, const Json&)>;
    struct Function {
        Endpoint endpoint;
        Right right;
        const Type* request;
        Step read;
        Step write;                      ///< With a `read` before it, it takes what that returned.
        bool writeOnlyIfNeeded = false;  ///< Then `read` and `write` are one step, and `write` runs only if need be.
        /// Whether a repeat of a write on the same request id gets the first answer, rather than running again.
        bool answeredOnce = true;
    };
    struct Schema {
        std::string_view name;
        std::vector<Sql> steps;
    };

    /// Every YAML file below `titleFolder` is a map from key to document. Throws `InputError`.
    Features(const Path& titleFolder, Path dataFolder);

    /// Runs beside the writer, on a connection that cannot change anything.
    template <class Request, class Result, Serves<Request, Result> Handler>
    void Read(const ServerCall<Request, Result>& call, Right right, Handler handler) {
        Add({call, right, &TypeOf<Request>(), Serve<Request, Result>(handler), {}});
    }

    /// Happens whole or not at all, and is answered once it is durable.
    template <class Request, class Result, Serves<Request, Result> Handler>
    void Write(const ServerCall<Request, Result>& call, Right right, Handler handler) {
        Add({call, right, &TypeOf<Request>(), {}, Serve<Request, Result>(handler)});
    }

    /// Runs as a read, unless it finds that it must write (see `Call::RequireWriter`): then it runs again as a write.
    /// So a read that writes only now and then, such as one that notes the player's time zone, seldom waits for a
    /// durable commit.
    template <class Request, class Result, Serves<Request, Result> Handler>
    void ReadUnlessWriting(const ServerCall<Request, Result>& call, Right right, Handler handler) {
        const Step step = Serve<Request, Result>(handler);
        Add({call, right, &TypeOf<Request>(), step, step, true});
    }

    /// For slow work, such as hashing a password, that must not hold up other writes. What `prepare` saw may have
    /// changed by the time that `commit` gets its result.
    template <class Request, class Result, class Prepared, Serves<Prepared, Result> Commit>
    void ReadThenWrite(const ServerCall<Request, Result>& call, Right right, Prepared (*prepare)(Call&, const Request&),
                       Commit commit) {
        Add({call, right, &TypeOf<Request>(), Serve<Request, Prepared>(prepare), Serve<Prepared, Result>(commit)});
    }

    /// A feature's tables. Each step runs once on each database, so steps are appended and never edited. A table of
    /// players' things `REFERENCES profiles ON DELETE CASCADE`, and goes with the account.
    void Migrate(std::string_view name, std::vector<Sql> steps) { schemas_.push_back({name, std::move(steps)}); }

    /// The title's document of that key. Throws `InputError`, with file and line, when it is absent or no `T`.
    template <class T>
    T Document(std::string_view key) const {
        return FromContent<T>(RawDocument(key));
    }
    const Json& RawDocument(std::string_view key) const;

    /// Makes a `T` from `arguments` for every call to `Get`. What changes in it needs a lock of its own.
    template <class T, class... Arguments>
    const T& Emplace(Arguments&&... arguments) {
        provided_[typeid(T)] = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        return Get<T>();
    }
    template <class T>
    const T& Provide(T value) {
        return Emplace<T>(std::move(value));
    }
    template <class T>
    const T& Load(std::string_view key) {
        return Provide(Document<T>(key));
    }
    template <class T>
    const T& Get() const {
        return *static_cast<const T*>(Provided(typeid(T)));
    }
    template <class T>
    bool Has() const {
        return provided_.contains(typeid(T));
    }

    /// These run inside the call that makes or deletes `Call::profile`, while that profile exists.
    using Hook = std::function<void(Call&)>;
    void OnAccountCreated(Hook hook) { accountCreated_.push_back(std::move(hook)); }
    void OnAccountDeleted(Hook hook) { accountDeleted_.push_back(std::move(hook)); }
    const std::vector<Hook>& AccountCreatedHooks() const { return accountCreated_; }
    const std::vector<Hook>& AccountDeletedHooks() const { return accountDeleted_; }

    /// Work that the service does by its clock. `due` answers at once, on any thread, whether there is any at that
    /// instant; `run` then does it on one thread at a time, each step through `transact`, which is a transaction of
    /// its own with the host's authority.
    using Transact = std::function<void(const std::function<void(Call&)>&)>;
    struct Timer {
        std::function<bool(Date now)> due;
        std::function<void(Date now, const Transact& transact)> run;
    };
    void AddTimer(Timer timer) { timers_.push_back(std::move(timer)); }
    const std::vector<Timer>& Timers() const { return timers_; }

    /// Runs once every feature, and whatever extends them, has been added: for a check of the title that must see all
    /// that they registered. Throws `InputError`.
    void OnAssembled(std::function<void(const Features&)> check) { assembled_.push_back(std::move(check)); }
    void Assembled() const {
        for (const auto& check : assembled_) check(*this);
    }

    void OpenToPlayers(std::string_view function);
    /// Has each call of a write run anew, even a repeat: for one whose answer is a secret that is spent once used.
    void RunEveryTime(Endpoint endpoint);

    /// Null for an unknown path.
    const Function* Find(std::string_view path) const;
    const std::map<std::string, Function, std::less<>>& Functions() const { return functions_; }
    const std::vector<Schema>& Schemas() const { return schemas_; }
    const Path& DataFolder() const { return dataFolder_; }

private:
    template <class Request, class Result, class Returned, class... Taken>
    static Step Serve(Returned (*handler)(Call&, const Taken&...)) {
        return [handler](Call& call, [[maybe_unused]] const Json& body) -> Json {
            if constexpr (std::is_void_v<Returned>) {
                handler(call, FromJson<Taken>(body)...);
                return Json::Map();
            } else {
                return ToJson(handler(call, FromJson<Taken>(body)...));
            }
        };
    }

    void Add(Function function);
    const void* Provided(std::type_index type) const;

    Path dataFolder_;
    Json::Map documents_;
    std::map<std::string, Function, std::less<>> functions_;  ///< By path.
    std::vector<Schema> schemas_;
    std::map<std::type_index, std::shared_ptr<void>> provided_;
    std::vector<Hook> accountCreated_;
    std::vector<Hook> accountDeleted_;
    std::vector<Timer> timers_;
    std::vector<std::function<void(const Features&)>> assembled_;
};

/// Every feature of the game. `feature_list.cpp` has a line for each.
void AddAllFeatures(Features& features);

}  // namespace vq::server
