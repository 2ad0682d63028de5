#pragma once

#include <exception>
#include <string_view>

namespace vq {

/// Keeps one failing callback from stopping the frame.
class Guard {
public:
    /// Runs `action`, and logs an exception from it under the name `who`.
    template <class Action>
    static void Run(std::string_view who, Action&& action) {
        try {
            action();
        } catch (const std::exception& error) {
            Report(who, error.what());
        }
    }

    /// Logs and counts a failure that the game survives but that no test should see.
    static void Report(std::string_view who, std::string_view problem);
    /// The number of failures since the last call.
    static int TakeFailures();
};

}  // namespace vq
