#pragma once

#include "game/backend/core/reply.h"
#include "protocol/requests.h"
#include "protocol/server_call.h"

namespace vq {

/// Base of the gateways. A gateway knows which call and which body each of a feature's operations takes, and no more:
///
///     void FabProfile::GetProfileBans(std::string profileID, Reply<FunctionBanResult> reply) {
///         Execute(ServerFunctions::GetProfileBansMethod, FunctionBaseRequest{profileID}, reply);
///     }
///
/// where `GetProfileBansMethod`, declared beside the bans' records, says what the call takes and answers.
class FabExecuter {
public:
    virtual ~FabExecuter() = default;

    /// The one gateway of that type, which is made on first request and never goes.
    template <std::derived_from<FabExecuter> T>
    static T& Get() {
        static T gateway = [] {
            T made;
            static_cast<FabExecuter&>(made).Init();
            return made;
        }();
        return gateway;
    }

protected:
    virtual void Init() {}

    /// The one road to the server. Whatever goes wrong, on any channel, reaches `reply` as an error. The body and the
    /// reply are of the types that the call declares.
    template <class Request, class Result, std::same_as<Request> Body>
    static void Execute(const ServerCall<Request, Result>& call, const Body& request, Reply<Result> reply) {
        ExecuteAs(std::nullopt, call, request, std::move(reply));
    }
    /// For a function that takes nothing of its own.
    template <class Result>
    static void Execute(const ServerCall<FunctionBaseRequest, Result>& call, Reply<Result> reply) {
        Execute(call, FunctionBaseRequest{}, std::move(reply));
    }
    /// With a ticket that is not, or not yet, the signed-in player's.
    template <class Request, class Result, std::same_as<Request> Body>
    static void ExecuteAs(const std::optional<std::string>& ticket, const ServerCall<Request, Result>& call,
                          const Body& request, Reply<Result> reply) {
        const auto answer = std::make_shared<Result>();
        Send(ticket, call, ToJson(request), TypeOf<Result>(), answer.get(), reply.Owner(),
             [=](const std::optional<QuobError>& error) { error ? reply.Fail(*error) : reply.Succeed(*answer); });
    }

private:
    /// Reads the answer into `body`, which `done` keeps alive.
    static void Send(const std::optional<std::string>& ticket, Endpoint endpoint, const Json& request,
                     const Type& bodyType, void* body, Lifetime owner,
                     std::function<void(const std::optional<QuobError>&)> done);
};

}  // namespace vq
