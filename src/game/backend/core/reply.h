#pragma once

#include "base/error.h"
#include "game/backend/core/quob_result.h"
#include "protocol/function_utils.h"
#include "protocol/results.h"

namespace vq {

/// What a gateway does with the outcome of a call: exactly one of the two runs, in a later frame.
template <class Body = FunctionEmptyResult>
struct Reply {
    std::function<void(Body&)> onSuccess;
    std::function<void(const QuobError&)> onFailed;

    /// Either handler may be empty.
    void Succeed(Body& body) const {
        if (onSuccess) onSuccess(body);
    }
    void Fail(const QuobError& error) const {
        if (onFailed) onFailed(error);
    }
};

/// Becomes whichever `Reply` a gateway asks for, so that a module need not name the body's type.
template <class OnSuccess>
struct AnyReply {
    OnSuccess onSuccess;
    std::function<void(const QuobError&)> onFailed;

    template <class Body>
    operator Reply<Body>() const {
        return {onSuccess, onFailed};
    }
};

/// One step of a longer operation: a failure goes to `done`, and success is left to `next(body)`.
template <class Result, class Next>
AnyReply<Next> Then(Done<Result> done, Next next) {
    return {std::move(next), [done](const QuobError& error) { done(Failed<Result>(error)); }};
}

/// The whole of a usual module operation. A failure goes to `done` and does nothing else. Success runs, in order:
/// `fill(body, result)`, which also updates the cache and raises the events that precede the callback; `done`; and
/// `after(result)`, for the events that follow it.
///
///     fab_->GetLevelTable(id, Answer(done, [](auto& table, auto& result) { result.Table = table; }));
///
/// An `InputError` from `fill` counts as an answer that cannot be read.
template <class Result, class Fill, class After>
auto Answer(Done<Result> done, Fill fill, After after) {
    return Then(done, [=](auto& body) {
        Result result = Succeeded<Result>();
        try {
            fill(body, result);
        } catch (const InputError& reason) {
            return done(Failed<Result>(FunctionUtils::Undecodable(reason)));
        }
        done(result);
        after(std::as_const(result));
    });
}

template <class Result, class Fill>
auto Answer(Done<Result> done, Fill fill) {
    return Answer(std::move(done), std::move(fill), [](const Result&) {});
}

/// For an operation that only hands the answer on. Its result derives from the answer's body as well, unless it tells
/// nothing but success or failure.
template <class Result>
auto Answer(Done<Result> done) {
    return Answer(std::move(done), []<class Body>([[maybe_unused]] Body& body, [[maybe_unused]] Result& result) {
        if constexpr (sizeof(Result) > sizeof(QuobBaseResult)) static_cast<Body&>(result) = std::move(body);
    });
}

}  // namespace vq
