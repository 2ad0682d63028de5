/*
 * Answers the dependency check a frame later, and turns each event into one log line by appending
 * its parameters in order.
 */
#include "services/device/desktop/desktop_analytics.h"

#include "base/log.h"
#include "services/device/desktop/later.h"

namespace vq {

void DesktopAnalytics::CheckDependencies(Callback<DependencyStatus> done) {
    // `status` is read when the answer runs, not at the call.
    Later([=, this] { done(status); });
}

void DesktopAnalytics::LogEvent(std::string_view name, const std::vector<Parameter>& parameters) {
    std::string line(name);
    for (const Parameter& parameter : parameters) {
        std::visit([&](const auto& value) { line += fmt::format(" {}={}", parameter.name, value); }, parameter.value);
    }
    Log::Info("analytics: {}", line);
}

}  // namespace vq
