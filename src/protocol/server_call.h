#pragma once

#include "protocol/requests.h"
#include "protocol/results.h"
#include "protocol/wire.h"

namespace vq {

/// One thing that the cloud service answers, declared once beside its feature's records: its spelled name, what it
/// takes and what it answers. The server registers it, the gateway and the tests call it, and a body or an answer of
/// another type does not compile on either side.
///
///     inline constexpr ServerCall<FunctionKeyRequest, FunctionTitleDataByKeyResult>
///         GetTitleDataByKeyMethod{"GetTitleDataByKey"};
///
/// A function that takes nothing of its own takes `FunctionBaseRequest`; one that answers nothing answers
/// `FunctionEmptyResult`.
template <class RequestType, class ResultType>
struct ServerCall : Endpoint {
    using Request = RequestType;
    using Result = ResultType;

    constexpr explicit ServerCall(std::string_view name, bool isFunction = true) : Endpoint(name, isFunction) {}
};

/// A call of the service itself, whose answer is plain JSON rather than an envelope.
template <class Request, class Result>
constexpr ServerCall<Request, Result> ServiceCallOf(std::string_view name) {
    return ServerCall<Request, Result>(name, false);
}

}  // namespace vq
