#pragma once

#include "base/error.h"
#include "game/backend/core/quob_result.h"
#include "protocol/function_utils.h"
#include "protocol/results.h"

namespace vq {

/// What a gateway does with the outcome of a call: at most one of the two runs, in a later frame, and neither once
/// its owner has gone. A module's replies are owned by the login that made them.
template <class Body = FunctionEmptyResult>
class Reply {
public:
    using OnSuccess = std::function<void(Body&)>;
    using OnFailed = std::function<void(const QuobError&)>;

    /// Answers nobody.
    Reply() = default;
    /// Either handler may be empty.
    Reply(Lifetime owner, OnSuccess onSuccess, OnFailed onFailed)
        : owner_(owner), onSuccess_(std::move(onSuccess)), onFailed_(std::move(onFailed)) {}

    void Succeed(Body& body) const {
        if (onSuccess_ && owner_.IsAlive()) onSuccess_(body);
    }
    void Fail(const QuobError& error) const {
        if (onFailed_ && owner_.IsAlive()) onFailed_(error);
    }

    Lifetime Owner() const { return owner_; }

    /// The reply to an earlier step of the same operation: it has this one's owner, and its failure is this one's.
    template <class Earlier>
    Reply<Earlier> After(std::function<void(Earlier&)> next) const {
        return {owner_, std::move(next), onFailed_};
    }
    /// The same, with its failure noted first.
    template <class Earlier>
    Reply<Earlier> After(std::function<void(Earlier&)> next, std::function<void(const QuobError&)> noteFailure) const {
        return {owner_, std::move(next), [noteFailure, *this](const QuobError& error) {
                    noteFailure(error);
                    Fail(error);
                }};
    }

private:
    Lifetime owner_;
    OnSuccess onSuccess_;
    OnFailed onFailed_;
};

/// Becomes whichever `Reply` a gateway asks for, so that a module need not name the body's type.
template <class OnSuccess>
struct AnyReply {
    Lifetime owner;
    OnSuccess onSuccess;
    std::function<void(const QuobError&)> onFailed;

    template <class Body>
    operator Reply<Body>() const {
        return {owner, onSuccess, onFailed};
    }
};

/// One step of a longer operation: a failure goes to `done`, and success is left to `next(body)`.
template <class Result, class Next>
AnyReply<Next> Then(Lifetime owner, Done<Result> done, Next next) {
    return {owner, std::move(next), [done](const QuobError& error) { done(Failed<Result>(error)); }};
}

/// The whole of a usual module operation. A failure goes to `done` and does nothing else. Success runs, in order:
/// `fill(body, result)`, which also updates the cache and raises the events that precede the callback; `done`; and
/// `after(result)`, for the events that follow it.
///
///     fab_->GetLevelTable(id, Answer(done, [](auto& table, auto& result) { result.Table = table; }));
///
/// (in a module, whose `Answer` names the current login as the owner).
///
/// An `InputError` from `fill` counts as an answer that cannot be read.
template <class Result, class Fill, class After>
auto Answer(Lifetime owner, Done<Result> done, Fill fill, After after) {
    return Then(owner, done, [=](auto& body) {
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
auto Answer(Lifetime owner, Done<Result> done, Fill fill) {
    return Answer(owner, std::move(done), std::move(fill), [](const Result&) {});
}

/// For an operation that only hands the answer on. Its result derives from the answer's body as well, unless it tells
/// nothing but success or failure.
template <class Result>
auto Answer(Lifetime owner, Done<Result> done) {
    return Answer(owner, std::move(done), []<class Body>([[maybe_unused]] Body& body, [[maybe_unused]] Result& result) {
        if constexpr (sizeof(Result) > sizeof(QuobBaseResult)) static_cast<Body&>(result) = std::move(body);
    });
}

}  // namespace vq
