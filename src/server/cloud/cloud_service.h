#pragma once

#include "protocol/wire.h"
#include "server/cloud/call.h"
#include "server/cloud/readers.h"
#include "server/cloud/writer.h"

namespace vq::server {

/// The cloud service, whichever way its calls arrive: bytes in, bytes out.
class CloudService {
public:
    static constexpr size_t kMaxBodyBytes = 128 << 10;

    struct Settings {
        Path dataFolder;
        Path titleFolder = ContentFolder() / "title";
        const Clock* clock = &Clock::System();
        std::optional<uint64_t> seed;  ///< Makes its luck repeatable.
        /// Adds to the game's features, or replaces what they provided.
        std::function<void(Features&)> extend;
    };

    /// Loads the title and brings the database up to date. Throws when either cannot be done.
    explicit CloudService(const Settings& settings);
    ~CloudService();

    /// Returns once the call is done and durable, and never throws. Any number of threads may call it at once.
    CloudResponse Handle(const CloudRequest& request);
    /// Whether a call to `path` takes the writer for certain, rather than for a first time at most.
    bool MayWrite(std::string_view path) const;

    /// Runs `work` in one transaction with the host's own authority, and throws what it throws.
    void Administer(const std::function<void(Call&)>& work);

    /// Does the work that the clock has made due. The service does so before and after each call, and on its own
    /// at least every `kTimerSeconds`.
    void Tick();
    static constexpr int kTimerSeconds = 20;

    const Features& GetFeatures() const { return features_; }
    const Clock& GetClock() const { return clock_; }
    Path DatabaseFile() const { return features_.DataFolder() / "cloud.db"; }

private:
    Json Run(const Features::Function& function, const CloudRequest& request);
    Call Begin(Database& db) { return {db, features_, dice_, clock_.Now()}; }

    const Features features_;
    const Clock& clock_;
    Dice dice_;
    Writer writer_;
    Readers readers_;
    std::mutex ticking_;
    std::mutex stopping_;
    std::condition_variable stopped_;
    bool stop_ = false;
    std::thread timer_;  ///< Last, so that it is stopped first.
};

}  // namespace vq::server
