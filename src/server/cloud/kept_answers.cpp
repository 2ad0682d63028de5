#include "server/cloud/kept_answers.h"

#include <charconv>

#include "server/cloud/accounts/tickets.h"
#include "server/cloud/feature.h"

namespace vq::server {
namespace {

constexpr auto kLifetime = std::chrono::hours(24);

std::string KeyOf(const Call& call, std::string_view path, std::string_view requestId) {
    return Fingerprint(fmt::format("{}\n{}\n{}", call.caller, path, requestId));
}

uint64_t HintOf(std::string_view key) {
    uint64_t hint = 0;
    std::from_chars(key.data(), key.data() + std::min<size_t>(key.size(), 16), hint, 16);
    return hint;
}

}  // namespace

std::optional<Json> KeptAnswers::Find(Call& call, std::string_view path, std::string_view requestId) const {
    const std::lock_guard lock(mutex_);
    Load(call);
    const std::string key = KeyOf(call, path, requestId);
    const auto found = rows_.find(HintOf(key));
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
    const Date expires = call.now + kLifetime;
    const std::string key = KeyOf(call, path, requestId);
    call.db.Execute("INSERT INTO kept_answers (key, answer, expires) VALUES (?, ?, ?)", key, answer.Text(), expires);
    const int64_t row = call.db.One<int64_t>("SELECT last_insert_rowid()").value();
    rows_[HintOf(key)] = row;
    byAge_.push_back({expires, HintOf(key), row});
    // Every row before the first that is still good has expired, whatever the clock did in between. A row is numbered
    // one past the highest, so every row that is remembered is among the newest `most_` numbers. Those older are
    // deleted a few pages at a time, so that a call seldom adds a page to delete.
    const int64_t older = row - int64_t(most_);
    if (older >= trimmedBelow_ + int64_t(most_ / 64 + 1)) trimmedBelow_ = older;
    call.db.Execute(
        "DELETE FROM kept_answers WHERE id < max(?2, (SELECT id FROM kept_answers WHERE expires > ?1 ORDER BY id LIMIT "
        "1))",
        call.now, trimmedBelow_);
}

void KeptAnswers::Load(Call& call) const {
    if (loaded_) return;
    // Nothing that this service kept exists yet, so every row is one that an earlier run committed.
    for (auto& [row, key, expires] : call.db.All<int64_t, std::string, Date>(
             "SELECT * FROM (SELECT id, key, expires FROM kept_answers WHERE expires > ? ORDER BY id DESC LIMIT ?) "
             "ORDER BY id",
             call.now, int64_t(most_))) {
        rows_[HintOf(key)] = row;
        byAge_.push_back({expires, HintOf(key), row});
    }
    loaded_ = true;
}

void KeptAnswers::Forget(Date now) const {
    for (; !byAge_.empty() && (byAge_.front().expires <= now || byAge_.size() >= most_); byAge_.pop_front()) {
        const auto found = rows_.find(byAge_.front().hint);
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
