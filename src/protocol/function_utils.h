#pragma once

#include "protocol/wire.h"

namespace vq {

/// What a call came to, whichever of the three channels a failure took.
struct CloudAnswer {
    std::optional<QuobError> error;
    Json body;
};

/// Reads the service's answers.
namespace FunctionUtils {

/// Never throws: what cannot be decoded is an error too.
CloudAnswer Decode(Endpoint endpoint, const CloudResponse& response);

/// The execution error, or else the refusal in the envelope. Throws `InputError` for a broken envelope.
std::optional<QuobError> GetQuobError(const ExecuteFunctionResult& answer);

/// The envelope's content; null when the answer has none. Throws `InputError` for a broken envelope.
Json Unpack(const ExecuteFunctionResult& answer);

template <class T>
T GetResult(const ExecuteFunctionResult& answer) {
    return FromJson<T>(Unpack(answer));
}

/// The error that stands for an answer which could not be read.
QuobError Undecodable(const std::exception& reason);

}  // namespace FunctionUtils
}  // namespace vq
