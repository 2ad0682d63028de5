#pragma once

#include "base/callback.h"
#include "protocol/errors.h"

namespace vq {

/// Base of what a module hands to a callback. After a failure, the fields of a derived result mean nothing.
struct QuobBaseResult {
    bool IsSuccess = false;
    std::optional<QuobError> Error;  ///< Present exactly when it is no success.
};

struct QuobBadgeResult : QuobBaseResult {
    int Count = 0;
};

/// Base of the few request models that windows hand to modules.
struct QuobBaseRequest {
    std::string ProfileID;
};

/// How a module's operation reports. It runs once, and may be empty.
template <class Result = QuobBaseResult>
using Done = Callback<const Result&>;

template <class Result = QuobBaseResult>
Result Succeeded() {
    Result result{};
    result.IsSuccess = true;
    return result;
}

template <class Result = QuobBaseResult>
Result Failed(QuobError error) {
    Result result{};
    result.Error = std::move(error);
    return result;
}

}  // namespace vq
