/*
 * Interface for logging named events with typed parameters, and for asking whether what the
 * service depends on is available.
 */
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "base/callback.h"

namespace vq {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableOther };

/// Takes note of named events. Sending never fails.
class Analytics {
public:
    struct Parameter {
        std::string name;
        std::variant<std::string, int64_t, double> value;
    };

    virtual ~Analytics() = default;

    // The status comes through `done`, not as a return value.
    virtual void CheckDependencies(Callback<DependencyStatus> done) = 0;
    virtual void LogEvent(std::string_view name, const std::vector<Parameter>& parameters = {}) = 0;
};

}  // namespace vq
