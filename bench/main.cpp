#include <fmt/format.h>

#include <cstdlib>
#include <ctime>

#include "base/log.h"
#include "bench.h"
#include "support/process.h"

namespace vq {
namespace {

thread_local size_t allocations = 0;
std::vector<std::string> requested;

std::vector<const Bench*>& AllBenches() {
    static std::vector<const Bench*> benches;
    return benches;
}

double Milliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

int RunBenches() {
    std::vector<std::string> known;
    for (const Bench* bench : AllBenches()) known.insert(known.end(), bench->figures.begin(), bench->figures.end());
    for (const std::string& figure : requested) {
        if (std::ranges::find(known, figure) != known.end()) continue;
        Log::Error("'{}' is none of the figures: {}", figure, fmt::join(known, ", "));
        return 1;
    }
    bool succeeded = true;
    for (const Bench* bench : AllBenches()) {
        const bool named = std::ranges::any_of(bench->figures, [](const std::string& figure) {
            return std::ranges::find(requested, figure) != requested.end();
        });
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
    return requested.empty() || std::ranges::find(requested, figure) != requested.end();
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
    return samples.at(size_t(share * double(samples.size() - 1)));
}

}  // namespace vq

#ifndef __SANITIZE_ADDRESS__
void* operator new(size_t size) {
    ++vq::allocations;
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
