#pragma once

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <optional>
#include <random>
#include <vector>

namespace vq::server {

/// The service's luck, for drops and draws; never for secrets. Safe on any thread.
class Dice {
public:
    explicit Dice(std::optional<uint64_t> seed) : generator_(seed ? *seed : std::random_device()()) {}

    /// Both ends included.
    int64_t Between(int64_t least, int64_t most) {
        const std::lock_guard lock(mutex_);
        return std::uniform_int_distribution(least, most)(generator_);
    }

    /// From 0 up to, but never, 1.
    double Fraction() {
        const std::lock_guard lock(mutex_);
        return std::uniform_real_distribution()(generator_);
    }

    /// One of the rows, each as likely as its `Weight` says. Null when no weight is positive.
    template <class Row>
    const Row* ByWeight(const std::vector<Row>& rows) {
        int64_t total = 0;
        for (const Row& row : rows) total += std::max(row.Weight, 0);
        if (total == 0) return nullptr;
        int64_t left = Between(1, total);
        return &*std::ranges::find_if(rows, [&](const Row& row) { return (left -= std::max(row.Weight, 0)) <= 0; });
    }

private:
    std::mutex mutex_;
    std::mt19937_64 generator_;
};

}  // namespace vq::server
