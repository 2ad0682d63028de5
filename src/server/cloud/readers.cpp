/*
 * Gives each read a connection and a transaction of its own; the lock covers only borrowing and
 * returning, so reads run side by side.
 */
#include "server/cloud/readers.h"

namespace vq::server {
namespace {

constexpr size_t kMaxIdle = 64;

}  // namespace

void Readers::Run(const std::function<void(Database&)>& work) {
    std::unique_ptr<Database> db = Borrow();
    try {
        db->Execute("BEGIN");
        work(*db);
        db->Execute("COMMIT");
    } catch (...) {
        db->Abandon();
        Return(std::move(db));
        throw;
    }
    Return(std::move(db));
}

std::unique_ptr<Database> Readers::Borrow() {
    {
        std::lock_guard lock(mutex_);
        if (!idle_.empty()) {
            std::unique_ptr<Database> db = std::move(idle_.back());
            idle_.pop_back();
            return db;
        }
    }
    return std::make_unique<Database>(file_, Database::Mode::Read);
}

void Readers::Return(std::unique_ptr<Database> db) {
    std::lock_guard lock(mutex_);
    // A burst of reads may open more than 64 connections; those that come back to a full list are
    // destroyed.
    if (idle_.size() < kMaxIdle) idle_.push_back(std::move(db));
}

}  // namespace vq::server
