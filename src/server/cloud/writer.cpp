#include "server/cloud/writer.h"

#include <atomic>

namespace vq::server {
namespace {

/// Pages in the log beyond which they are copied into the database: SQLite's own default.
constexpr int kCheckpointPages = 1000;
/// Beyond this the writer copies them itself, and waits for the copy, should the copier fall behind.
constexpr int kMostLoggedPages = 8 * kCheckpointPages;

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

/// Copies the log into the database on a connection and thread of its own, while the writer goes on committing.
class Writer::Copier {
public:
    explicit Copier(const std::filesystem::path& file)
        : db_(file, Database::Mode::Write), thread_(&Copier::Serve, this) {}
    ~Copier() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wanted_.notify_one();
        thread_.join();
    }

    /// Starts a copy unless one is under way.
    void Start() {
        {
            std::lock_guard lock(mutex_);
            if (copying_) return;
            copying_ = asked_ = true;
        }
        wanted_.notify_one();
    }
    /// Whether a copy has ended since this was last asked.
    bool Ended() {
        std::lock_guard lock(mutex_);
        return std::exchange(ended_, false);
    }

private:
    void Serve() {
        std::unique_lock lock(mutex_);
        while (true) {
            wanted_.wait(lock, [&] { return stopping_ || asked_; });
            if (stopping_) return;
            asked_ = false;
            lock.unlock();
            db_.Checkpoint();
            lock.lock();
            copying_ = false;
            ended_ = true;
        }
    }

    Database db_;
    std::mutex mutex_;
    std::condition_variable wanted_;
    bool asked_ = false;
    bool copying_ = false;  ///< Asked for or under way.
    bool ended_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

Writer::Writer(const std::filesystem::path& file)
    : db_(file, Database::Mode::Write),
      copier_(std::make_unique<Copier>(file)),
      waiting_(std::make_shared<Batch>()),
      thread_(&Writer::Serve, this) {}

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
        CopyLog();
    }
}

// The log starts again from its beginning only at a commit that finds all of it copied and no reader in it. The
// copier never gets there alone, since the writer adds to the log while it copies: so once it has copied, the writer
// copies what came meanwhile, a commit or two, between its commits.
void Writer::CopyLog() {
    const int pages = db_.LoggedPages();
    if (copier_->Ended() || pages >= kMostLoggedPages)
        db_.Checkpoint();
    else if (pages >= kCheckpointPages)
        copier_->Start();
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
