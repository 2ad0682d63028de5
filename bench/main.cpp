/*
 * Runs the benches and gives them their clocks, counters and output. Bench objects enter
 * themselves in a list as they are constructed, before main, which takes the names of figures or
 * groups from the command line. The chosen benches run one after another in processes of their
 * own, and Report prints the figures that were asked for.
 */
#include <fmt/format.h>

#include <cstdlib>
#include <ctime>

#include "base/log.h"
#include "bench.h"
#include "support/process.h"

namespace vq {
namespace {

// Counted per thread, so AllocationCount tells of the calling thread alone and needs no atomic.
thread_local size_t allocations = 0;
std::vector<std::string> requested;

std::vector<const Bench*>& AllBenches() {
    // Created on first use, since benches in other source files may be constructed before this
    // file's own globals.
    static std::vector<const Bench*> benches;
    return benches;
}

double Milliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

/// Whether the figure is one that was asked for: by its name, or by its group's (`soak` for `soak_lost`), where no
/// figure has that name.
bool Asked(std::string_view figure) {
    // `friends` asks for friends_list_ms and friends_growth among others, while `friend` asks for
    // nothing, since an underscore must follow the name.
    return std::ranges::any_of(requested, [&](const std::string& name) {
        return figure == name ||
               (figure.starts_with(name + "_") && std::ranges::none_of(AllBenches(), [&](const Bench* bench) {
                    return std::ranges::find(bench->figures, name) != bench->figures.end();
                }));
    });
}

int RunBenches() {
    std::vector<std::string> known;
    for (const Bench* bench : AllBenches()) known.insert(known.end(), bench->figures.begin(), bench->figures.end());
    for (const std::string& name : requested) {
        if (std::ranges::any_of(
                known, [&](const std::string& figure) { return figure == name || figure.starts_with(name + "_"); }))
            continue;
        Log::Error("'{}' is none of the figures nor a group of them: {}", name, fmt::join(known, ", "));
        return 1;
    }
    bool succeeded = true;
    for (const Bench* bench : AllBenches()) {
        const bool named = std::ranges::any_of(bench->figures, Asked);
        // `&=` still runs the benches after one that failed; the failure shows in the exit code.
        if (named || (requested.empty() && !bench->onlyWhenNamed)) succeeded &= InOwnProcess(bench->run);
    }
    return !succeeded;
}

}  // namespace

Bench::Bench(std::vector<std::string> figures, void (*run)(), bool onlyWhenNamed)
    : figures(std::move(figures)), run(run), onlyWhenNamed(onlyWhenNamed) {
    AllBenches().push_back(this);
}

bool IsWanted(std::string_view figure) {
    return requested.empty() || Asked(figure);
}

void Report(std::string_view figure, double value) {
    if (IsWanted(figure)) fmt::print("{} {:.{}f}\n", figure, value, value >= 100 ? 0 : 2);
}

size_t AllocationCount() {
    return allocations;
}

double ThreadMilliseconds() {
    return Milliseconds(CLOCK_THREAD_CPUTIME_ID);
}

double WallMilliseconds() {
    return Milliseconds(CLOCK_MONOTONIC);
}

double Percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    // The index is rounded down: for 50 samples and a share of 0.5 it is 24, the 25th smallest.
    // There must be at least one sample.
    return samples.at(size_t(share * double(samples.size() - 1)));
}

}  // namespace vq

#ifndef __SANITIZE_ADDRESS__
void* operator new(size_t size) {
    ++vq::allocations;
    // malloc may return null for a size of zero, which operator new must not do.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}
#endif

int main(int argc, char** argv) {
    vq::requested.assign(argv + 1, argv + argc);
    return vq::RunBenches();
}
