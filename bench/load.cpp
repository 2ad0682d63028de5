/*
 * Puts an HTTP service under load from many threads, one client each, and sums up the answers that
 * came within the measured time. The clients write to separate lists of waiting times, which are
 * joined after the threads have ended, so no lock is needed.
 */
#include "load.h"

#include <thread>

#include "base/error.h"
#include "bench.h"
#include "support/server_process.h"

namespace vq {
namespace {

constexpr double kWarmUpMs = 1000;
constexpr double kMeasuredMs = 4000;

}  // namespace

Load MeasureLoad(const std::string& url, int clientCount, const PickRequest& pick) {
    const double start = WallMilliseconds() + kWarmUpMs, end = start + kMeasuredMs;
    std::vector<std::vector<double>> waits(clientCount);
    {
        std::vector<std::jthread> clients;
        for (int client = 0; client < clientCount; ++client) {
            // `pick` is called from all these threads at once and must allow that. The generator
            // is seeded with the client's number, which repeats its draws from run to run.
            clients.emplace_back([&, client, send = HttpConnection(url)] {
                std::mt19937 luck(client);
                while (true) {
                    const CloudRequest& request = pick(client, luck);
                    const double sent = WallMilliseconds();
                    const CloudResponse response = send(request);
                    const double answered = WallMilliseconds();
                    VQ_ASSERT(response.status == CloudResponse::kOk);
                    if (answered > end) return;
                    // The time of the answer decides: a request sent during the warm-up but
                    // answered after it counts in full.
                    if (answered > start) waits[client].push_back(answered - sent);
                }
            });
        }
    }
    std::vector<double> all;
    for (const std::vector<double>& some : waits) all.insert(all.end(), some.begin(), some.end());
    return {all.size() * 1000 / kMeasuredMs, Percentile(all, 0.99)};
}

}  // namespace vq
