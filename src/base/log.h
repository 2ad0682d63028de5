#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace vq {

/// Plain diagnostic lines on standard error. Safe on any thread.
class Log {
public:
    enum class Level { Info, Warning, Error };
    using Sink = std::function<void(Level, std::string_view)>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Warning, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Error, format, fmt::make_format_args(args...));
    }

    /// Sends the lines to `sink` instead, one at a time; an empty one restores standard error.
    static void Redirect(Sink sink);

private:
    static void Write(Level level, fmt::string_view format, fmt::format_args args);
};

}  // namespace vq
