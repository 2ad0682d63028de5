/*
 * Formats a line, then hands it to the sink or to standard error under one mutex, so lines from
 * different threads do not mix.
 */
#include "base/log.h"

#include <cstdio>
#include <mutex>

namespace vq {
namespace {

std::mutex mutex;
Log::Sink redirected;

}  // namespace

void Log::Redirect(Sink sink) {
    const std::lock_guard lock(mutex);
    redirected = std::move(sink);
}

void Log::Write(Level level, fmt::string_view format, fmt::format_args args) {
    static constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
    const std::string line = fmt::vformat(format, args);
    const std::lock_guard lock(mutex);
    // The lock is held here, so a sink must not log or call `Redirect`.
    if (redirected) {
        redirected(level, line);
    } else {
        std::fprintf(stderr, "%s%s\n", kPrefixes[static_cast<int>(level)], line.c_str());
    }
}

}  // namespace vq
