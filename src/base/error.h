#pragma once

#include <fmt/core.h>

#include <stdexcept>

namespace vq {

/// Something from outside was wrong: content, a stored file, a peer. The message says what and where. Caught at the
/// edge where that input entered.
class InputError : public std::runtime_error {
public:
    template <class... Args>
    explicit InputError(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::vformat(format, fmt::make_format_args(args...))) {}
};

[[noreturn]] void FailAssertion(const char* condition, const char* file, int line);

}  // namespace vq

/// Stops the program when one of its own invariants is broken. Checked in every build.
#define VQ_ASSERT(...) ((__VA_ARGS__) ? void() : ::vq::FailAssertion(#__VA_ARGS__, __FILE__, __LINE__))
