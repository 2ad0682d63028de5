#include "server/cloud/writer.h"

#include <future>

namespace vq::server {

struct Writer::Job {
    const std::function<void(Database&)>& work;
    std::promise<void> outcome;
    std::exception_ptr failure;
};

Writer::Writer(const std::filesystem::path& file) : db_(file, Database::Mode::Write), thread_(&Writer::Serve, this) {}

Writer::~Writer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    arrived_.notify_one();
    thread_.join();
}

void Writer::Run(const std::function<void(Database&)>& work) {
    Job job{work};
    std::future<void> outcome = job.outcome.get_future();
    {
        std::lock_guard lock(mutex_);
        waiting_.push_back(&job);
    }
    arrived_.notify_one();
    outcome.get();
}

void Writer::Serve() {
    std::vector<Job*> batch;
    while (true) {
        {
            std::unique_lock lock(mutex_);
            arrived_.wait(lock, [&] { return stopping_ || !waiting_.empty(); });
            if (waiting_.empty()) return;
            batch = std::exchange(waiting_, {});
        }
        Commit(batch);
        for (Job* job : batch) {
            // The job lives on its caller's stack, and is gone as soon as the caller wakes.
            std::promise<void> outcome = std::move(job->outcome);
            if (job->failure)
                outcome.set_exception(job->failure);
            else
                outcome.set_value();
        }
    }
}

void Writer::Commit(const std::vector<Job*>& batch) {
    try {
        db_.Execute("BEGIN IMMEDIATE");
        for (Job* job : batch) {
            db_.Execute("SAVEPOINT call");
            try {
                job->work(db_);
            } catch (...) {
                job->failure = std::current_exception();
                // Throws when the fault (a full disk, say) took the whole transaction with it.
                db_.Execute("ROLLBACK TO call");
            }
            db_.Execute("RELEASE call");
        }
        db_.Execute("COMMIT");
    } catch (const std::exception& error) {
        db_.Abandon();
        for (Job* job : batch) job->failure = std::make_exception_ptr(StorageError(error.what()));
    }
}

}  // namespace vq::server
