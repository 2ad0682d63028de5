#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "server/cloud/database.h"

namespace vq::server {

/// Read-only connections, lent to whichever thread needs one. Reads neither wait for the writer nor hold it up.
class Readers {
public:
    explicit Readers(std::filesystem::path file) : file_(std::move(file)) {}

    /// Runs `work` on the calling thread, on one unchanging view of what has been committed.
    void Run(const std::function<void(Database&)>& work);

private:
    std::unique_ptr<Database> Borrow();
    void Return(std::unique_ptr<Database> db);

    std::filesystem::path file_;
    std::mutex mutex_;
    std::vector<std::unique_ptr<Database>> idle_;
};

}  // namespace vq::server
