#pragma once

#include "services/device/analytics.h"

namespace vq {

/// Writes each event to the log, as "analytics: name key=value", and nowhere else.
class DesktopAnalytics : public Analytics {
public:
    DependencyStatus status = DependencyStatus::Available;

    void CheckDependencies(Callback<DependencyStatus> done) override;
    void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) override;
};

}  // namespace vq
