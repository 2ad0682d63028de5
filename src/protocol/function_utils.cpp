/*
 * Turns a cloud response into an error or a JSON body. A failure is looked for in order: the
 * response status, the execution error in a function's answer, then an "Error" entry inside the
 * unpacked envelope. Decode catches unreadable input itself, while GetQuobError and Unpack let
 * InputError through.
 */
#include "protocol/function_utils.h"

#include "base/error.h"
#include "protocol/json_plugin.h"

namespace vq::FunctionUtils {
namespace {

CloudAnswer Open(const ExecuteFunctionResult& answer) {
    if (answer.Error) return {QuobError::FromTemplate(*answer.Error)};
    Json body = Unpack(answer);
    if (const Json* refusal = body.Find("Error")) {
        // A refusal with an empty message does not count: the body, its "Error" entry included, is
        // then returned as a success.
        if (const auto error = FromJson<QuobError>(*refusal); error.Exist()) return {error};
    }
    return {.body = std::move(body)};
}

QuobError ReadServiceError(const CloudResponse& response) {
    ServiceError error;
    try {
        error = JsonPlugin::FromJson<ServiceError>(response.body);
    } catch (const InputError&) {
        // A proxy's error page, most likely.
    }
    // QuobError::Exist goes by the message alone, so an empty one would read as no error. An
    // unreadable body also ends up here, with the default code UnknownError.
    if (error.Message.empty()) error.Message = fmt::format("The server answered with status {}", response.status);
    return QuobError::FromTemplate(error);
}

}  // namespace

CloudAnswer Decode(Endpoint endpoint, const CloudResponse& response) {
    if (response.status != CloudResponse::kOk) return {ReadServiceError(response)};
    try {
        Json body = Json::Parse(response.body);
        if (!endpoint.isFunction) return {.body = std::move(body)};
        return Open(FromJson<ExecuteFunctionResult>(body));
    } catch (const InputError& reason) {
        return {Undecodable(reason)};
    }
}

std::optional<QuobError> GetQuobError(const ExecuteFunctionResult& answer) {
    return Open(answer).error;
}

Json Unpack(const ExecuteFunctionResult& answer) {
    return answer.FunctionResult.empty() ? Json() : Json::Parse(Compressor::Decompress(answer.FunctionResult));
}

QuobError Undecodable(const std::exception& reason) {
    return {ServiceCode::UndecodableAnswer, {}, fmt::format("The server's answer cannot be read: {}", reason.what())};
}

}  // namespace vq::FunctionUtils
