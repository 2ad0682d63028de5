#pragma once

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "server/cloud/database.h"

namespace vq::server {

/// The one thread that changes the database. Waiting for the disk costs far more than a call's own work, so all the
/// calls that arrive during one commit share the next, each inside a savepoint of its own.
class Writer {
public:
    explicit Writer(const std::filesystem::path& file);
    ~Writer();

    /// Runs `work` whole or not at all, and returns once it is durable. Throws what `work` threw, or a
    /// `StorageError` when the commit failed. Any thread may call it.
    void Run(const std::function<void(Database&)>& work);

private:
    struct Job;
    struct Batch;
    class Copier;

    void Serve();
    void Commit(const std::vector<Job*>& jobs);
    void CopyLog();

    Database db_;
    std::unique_ptr<Copier> copier_;
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::shared_ptr<Batch> waiting_;  ///< The calls for the next commit.
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace vq::server
