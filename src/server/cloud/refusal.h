#pragma once

#include <exception>

#include "base/error.h"
#include "protocol/errors.h"

namespace vq::server {

/// A rule said no. Thrown by `Refuse`, it undoes the whole call and becomes its answer.
struct Refusal : std::exception {
    explicit Refusal(QuobError error) : error(std::move(error)) {
        VQ_ASSERT(this->error.Exist() && "without a message, the game would take it for a success");
    }
    const char* what() const noexcept override { return error.Message.c_str(); }

    QuobError error;
};

/// The message is shown to the player.
[[noreturn]] inline void Refuse(ServiceCode service, ErrorCode rule, std::string message) {
    throw Refusal({service, rule, std::move(message)});
}

[[noreturn]] inline void Refuse(ErrorCode rule, std::string message) {
    Refuse(ServiceCode::UnknownError, rule, std::move(message));
}

[[noreturn]] inline void Refuse(ServiceCode service, std::string message) {
    Refuse(service, ErrorCode::UNKNOWN, std::move(message));
}

/// Refuses a text of more than `most` bytes, or a list of more than `most` entries.
void RequireAtMost(size_t most, const auto& value, std::string_view what) {
    if (value.size() <= most) return;
    Refuse(ServiceCode::InvalidParams, ErrorCode::INVALID_INPUT, fmt::format("{} is too long: {} at most", what, most));
}

}  // namespace vq::server
