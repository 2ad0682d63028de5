#include "server/cloud/database.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

namespace vq::server {
namespace {

constexpr int kBusyTimeoutMs = 2000;

/// Tells trouble with the storage, which may pass, from a fault in a statement, which will not.
template <class Step>
decltype(auto) Guarded(Step step) {
    try {
        return step();
    } catch (const SQLite::Exception& error) {
        switch (error.getErrorCode()) {
            case SQLITE_BUSY:
            case SQLITE_LOCKED:
            case SQLITE_FULL:
            case SQLITE_IOERR:
            case SQLITE_CORRUPT:
            case SQLITE_CANTOPEN:
            case SQLITE_NOTADB: throw StorageError(error.what());
            default: throw;
        }
    }
}

}  // namespace

Database::Database(const Path& file, Mode mode) {
    // Counting allocations takes a lock that every connection would share.
    [[maybe_unused]] static const int configured = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (mode == Mode::Write ? SQLITE_OPEN_CREATE : 0);
    connection_ = Guarded([&] { return std::make_unique<SQLite::Database>(file.string(), flags, kBusyTimeoutMs); });
    RunScript("PRAGMA temp_store = MEMORY");
    if (mode == Mode::Write) {
        RunScript(
            "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON;"
            "PRAGMA cache_size = -32768");
        // In place of SQLite's own checkpoints, which it makes within the commit that fills the log.
        sqlite3_wal_hook(
            connection_->getHandle(),
            [](void* self, sqlite3*, const char*, int pages) {
                static_cast<Database*>(self)->loggedPages_ = pages;
                return SQLITE_OK;
            },
            this);
    } else {
        // Not mapped: a reader drops its pages, mapped or cached, whenever a write has been committed since its last
        // read, and unmapping would stop every thread of the process to flush what it has mapped.
        RunScript("PRAGMA query_only = ON");
    }
}

Database::~Database() = default;

void Database::RunScript(Sql script) {
    Guarded([&] { connection_->exec(script.text); });
}

void Database::Abandon() noexcept {
    connection_->tryExec("ROLLBACK");
}

void Database::Checkpoint() noexcept {
    // A failure leaves the pages in the log, where readers find them, and the next checkpoint tries again.
    sqlite3_wal_checkpoint_v2(connection_->getHandle(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

SQLite::Statement& Database::Prepare(Sql sql) {
    std::unique_ptr<SQLite::Statement>& statement = statements_[sql.text];
    if (!statement) statement = Guarded([&] { return std::make_unique<SQLite::Statement>(*connection_, sql.text); });
    return *statement;
}

Database::Cursor::~Cursor() {
    if (statement_) statement_->tryReset();
}

void Database::Cursor::Bind(const std::variant<std::monostate, int64_t, double, std::string_view>& value) {
    const int index = ++parameter_;
    if (const auto* integer = std::get_if<int64_t>(&value)) return statement_->bind(index, *integer);
    if (const auto* number = std::get_if<double>(&value)) return statement_->bind(index, *number);
    if (const auto* text = std::get_if<std::string_view>(&value)) return statement_->bind(index, std::string(*text));
    statement_->bind(index);
}

bool Database::Cursor::Next() {
    column_ = 0;
    return Guarded([&] { return statement_->executeStep(); });
}

int Database::Cursor::Changes() const {
    return statement_->getChanges();
}

bool Database::Cursor::SkipNull() {
    const bool isNull = statement_->isColumnNull(column_);
    column_ += isNull;
    return isNull;
}

int64_t Database::Cursor::TakeInteger() {
    return statement_->getColumn(column_++).getInt64();
}

double Database::Cursor::TakeNumber() {
    return statement_->getColumn(column_++).getDouble();
}

std::string Database::Cursor::TakeText() {
    return statement_->getColumn(column_++).getString();
}

}  // namespace vq::server
