#include "server/cloud/writer.h"

#include <atomic>

namespace vq::server {
namespace {

/// Pages in the log beyond which they are copied into the database: SQLite's own default.
constexpr int kCheckpointPages = 1000;

}  // namespace

struct Writer::Job {
    const std::function<void(Database&)>& work;
    std::exception_ptr failure;
};

/// The calls that share one commit. Their callers all wait for `done`, which the writer sets once for all of them:
/// waking each caller on its own cost the writer about as much time as a call's work.
struct Writer::Batch {
    std::vector<Job*> jobs;
    std::atomic<int> done = 0;
};

Writer::Writer(const std::filesystem::path& file)
    : db_(file, Database::Mode::Write), waiting_(std::make_shared<Batch>()), thread_(&Writer::Serve, this) {}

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
    std::shared_ptr<Batch> batch;
    {
        std::lock_guard lock(mutex_);
        batch = waiting_;
        batch->jobs.push_back(&job);
    }
    arrived_.notify_one();
    batch->done.wait(0);
    if (job.failure) std::rethrow_exception(job.failure);
}

void Writer::Serve() {
    while (true) {
        std::shared_ptr<Batch> batch;
        {
            std::unique_lock lock(mutex_);
            arrived_.wait(lock, [&] { return stopping_ || !waiting_->jobs.empty(); });
            if (waiting_->jobs.empty()) return;
            batch = std::exchange(waiting_, std::make_shared<Batch>());
        }
        Commit(batch->jobs);
        // The jobs live on their callers' stacks, and are gone as soon as the callers wake.
        batch->done = 1;
        batch->done.notify_all();
        // Between commits rather than within one, so that the calls whose commit filled the log need not wait for it.
        if (db_.LoggedPages() >= kCheckpointPages) db_.Checkpoint();
    }
}

void Writer::Commit(const std::vector<Job*>& jobs) {
    try {
        db_.Execute("BEGIN IMMEDIATE");
        for (Job* job : jobs) {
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
        for (Job* job : jobs) job->failure = std::make_exception_ptr(StorageError(error.what()));
    }
}

}  // namespace vq::server
