/*
 * Logs each reported failure and counts it until `TakeFailures` hands out the count and resets it.
 */
#include "engine/scene/guard.h"

#include <utility>

#include "base/log.h"

namespace vq {
namespace {

int failures = 0;

}  // namespace

void Guard::Report(std::string_view who, std::string_view problem) {
    ++failures;
    Log::Error("{} failed: {}", who, problem);
}

int Guard::TakeFailures() {
    return std::exchange(failures, 0);
}

}  // namespace vq
