#include "server/cloud/kept_answers.h"

#include "server/cloud/accounts/tickets.h"
#include "server/cloud/feature.h"

namespace vq::server {
namespace {

constexpr auto kLifetime = std::chrono::hours(24);

std::string KeyOf(const Call& call, std::string_view path, std::string_view requestId) {
    return Fingerprint(fmt::format("{}\n{}\n{}", call.caller, path, requestId));
}

}  // namespace

std::optional<Json> KeptAnswers::Find(Call& call, std::string_view path, std::string_view requestId) const {
    const std::lock_guard lock(mutex_);
    Load(call);
    const std::string key = KeyOf(call, path, requestId);
    const auto found = rows_.find(key);
    if (found == rows_.end()) return std::nullopt;
    // Absent when the call that kept it was undone, or the row has been given to another since.
    const auto kept = call.db.One<std::string>(
        "SELECT answer FROM kept_answers WHERE id = ? AND key = ? AND expires > ?", found->second, key, call.now);
    if (!kept) return std::nullopt;
    return Json::Parse(*kept);
}

void KeptAnswers::Keep(Call& call, std::string_view path, std::string_view requestId, const Json& answer) const {
    const std::lock_guard lock(mutex_);
    Load(call);
    Forget(call.now);
    // Every row before the first that is still good has expired, whatever the clock did in between.
    call.db.Execute(
        "DELETE FROM kept_answers WHERE id < coalesce("
        "(SELECT id FROM kept_answers WHERE expires > ?1 ORDER BY id LIMIT 1), (SELECT max(id) + 1 FROM kept_answers))",
        call.now);
    const Date expires = call.now + kLifetime;
    std::string key = KeyOf(call, path, requestId);
    call.db.Execute("INSERT INTO kept_answers (key, answer, expires) VALUES (?, ?, ?)", key, answer.Text(), expires);
    const int64_t row = call.db.One<int64_t>("SELECT last_insert_rowid()").value();
    rows_[key] = row;
    byAge_.push_back({expires, std::move(key), row});
}

void KeptAnswers::Load(Call& call) const {
    if (loaded_) return;
    // Nothing that this service kept exists yet, so every row is one that an earlier run committed.
    for (auto& [row, key, expires] : call.db.All<int64_t, std::string, Date>(
             "SELECT id, key, expires FROM kept_answers WHERE expires > ? ORDER BY id", call.now)) {
        rows_[key] = row;
        byAge_.push_back({expires, std::move(key), row});
    }
    loaded_ = true;
}

void KeptAnswers::Forget(Date now) const {
    for (; !byAge_.empty() && byAge_.front().expires <= now; byAge_.pop_front()) {
        const auto found = rows_.find(byAge_.front().key);
        if (found != rows_.end() && found->second == byAge_.front().row) rows_.erase(found);
    }
}

void AddKeptAnswers(Features& features) {
    features.Emplace<KeptAnswers>();
    features.Migrate("kept_answers", {R"(
        CREATE TABLE kept_answers (
            key TEXT PRIMARY KEY,
            answer TEXT NOT NULL,
            expires INTEGER NOT NULL
        ) WITHOUT ROWID;
        CREATE INDEX kept_answers_by_expiry ON kept_answers (expires))",
                                      R"(
        CREATE TABLE kept_answers_in_order (
            id INTEGER PRIMARY KEY,
            key TEXT NOT NULL,
            answer TEXT NOT NULL,
            expires INTEGER NOT NULL
        );
        INSERT INTO kept_answers_in_order (key, answer, expires)
            SELECT key, answer, expires FROM kept_answers ORDER BY expires;
        DROP TABLE kept_answers;
        ALTER TABLE kept_answers_in_order RENAME TO kept_answers)"});
}

}  // namespace vq::server
