#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace vq {

/// One measurement, which runs in a process of its own and reports the figures that it names:
///
///     const Bench ride({"frame_ms", "rss_mb"}, [] { ...; Report("frame_ms", mean); ... });
struct Bench {
    /// One that is `onlyWhenNamed` runs only when one of its figures is asked for.
    Bench(std::vector<std::string> figures, void (*run)(), bool onlyWhenNamed = false);

    std::vector<std::string> figures;
    void (*run)();
    bool onlyWhenNamed;
};

void Report(std::string_view figure, double value);
bool IsWanted(std::string_view figure);

/// Calls of `operator new` on this thread so far.
size_t AllocationCount();
/// The processor time that this thread has used, in milliseconds.
double ThreadMilliseconds();
double WallMilliseconds();
/// The value that `share` of the samples do not exceed; 0.5 for the median.
double Percentile(std::vector<double> samples, double share);

}  // namespace vq
