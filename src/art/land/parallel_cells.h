#pragma once

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace vq::art {

/// Calls `visit(column, row)` for every cell of a square, on all cores. A call may write only what
/// belongs to its own cell, which keeps the result the same on every machine.
template <class Visit>
void ForEachCellInParallel(int side, Visit visit) {
    std::atomic<int> nextRow = 0;
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers)
        worker = std::jthread([&] {
            for (int row = nextRow++; row < side; row = nextRow++)
                for (int column = 0; column < side; ++column) visit(column, row);
        });
}

}  // namespace vq::art
