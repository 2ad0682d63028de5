#pragma once

#include <map>
#include <random>

#include "services/cloud/cloud_transport.h"

namespace vq {

/// Stands in front of the game's transport and makes the line worse: it answers some calls late and fails some, by a
/// seeded draw, so that a run can be repeated. Install it with `CloudClient::Interpose`.
class UnreliableTransport : public CloudTransport {
public:
    struct Settings {
        uint32_t seed = 1;
        float lateShare = 0.2f;    ///< Of the answers, those held back.
        int mostLateFrames = 120;  ///< How long one may be held, in frames.
        float failedShare =
            0.1f;  ///< Of the calls, those that fail: half never reach the service, half lose the answer.
    };

    UnreliableTransport(std::unique_ptr<CloudTransport> line, Settings settings);

    void Send(int id, CloudRequest request) override;
    /// Each call is a frame of the game, or a round of a wait for the answers.
    std::vector<Arrival> Receive(bool all) override;

    int LateCount() const { return late_; }
    int FailedCount() const { return failed_; }
    /// The calls sent so far, by path, those that failed included and each once however often it was sent again.
    const std::map<std::string, int>& SentCounts() const { return sent_; }

private:
    struct Held {
        Arrival arrival;
        int frames;  ///< Receives still to pass before it is handed on.
    };

    bool Chance(float share) { return std::bernoulli_distribution(share)(random_); }
    void Hold(Arrival arrival);

    std::unique_ptr<CloudTransport> line_;
    Settings settings_;
    std::mt19937 random_;
    std::vector<Held> held_;
    int late_ = 0;
    int failed_ = 0;
    std::map<std::string, int> sent_;
    int lastId_ = -1;
};

}  // namespace vq
