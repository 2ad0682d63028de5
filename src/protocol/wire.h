#pragma once

#include "protocol/errors.h"

namespace vq {

/// Something that the cloud service can be asked to do: a server function, whose answer comes in the envelope, or a
/// call of the service itself, whose answer is plain JSON.
struct Endpoint {
    std::string_view name;
    bool isFunction = true;

    /// A plain name, such as those of `ServerFunctions`, is a function's.
    constexpr Endpoint(std::string_view name, bool isFunction = true) : name(name), isFunction(isFunction) {}

    std::string Path() const { return (isFunction ? "/api/" : "/client/") + std::string(name); }
};

constexpr Endpoint ServiceCall(std::string_view name) {
    return {name, false};
}

/// One call as it travels, over HTTP or inside the game's own process.
struct CloudRequest {
    std::string path;
    std::string ticket;
    std::string body;  ///< A JSON object, or empty.
    /// Chosen by the client, and the same when it sends the call again: a write is carried out once for each.
    std::string requestId;
    std::string address;  ///< The network address that it came from, as the server saw it; empty from the game itself.
};

struct CloudResponse {
    static constexpr int kOk = 200;

    int status = kOk;  ///< As in HTTP. With any other, `body` is a `ServiceError`.
    std::string body;
};

CloudResponse ErrorResponse(const ServiceError& error);

/// The body of the response to a server function.
struct ExecuteFunctionResult {
    std::string FunctionResult;  ///< The envelope.
    std::optional<ExecutionError> Error;
    RECORD(ExecuteFunctionResult, FunctionResult, Error);
};

}  // namespace vq
