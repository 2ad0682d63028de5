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

std::optional<Json> KeptAnswers::Find(Call& call, std::string_view path, std::string_view requestId) {
    const auto kept = call.db.One<std::string>("SELECT answer FROM kept_answers WHERE key = ? AND expires > ?",
                                               KeyOf(call, path, requestId), call.now);
    if (!kept) return std::nullopt;
    return Json::Parse(*kept);
}

void KeptAnswers::Keep(Call& call, std::string_view path, std::string_view requestId, const Json& answer) {
    call.db.Execute("DELETE FROM kept_answers WHERE expires <= ?", call.now);
    call.db.Execute("REPLACE INTO kept_answers VALUES (?, ?, ?)", KeyOf(call, path, requestId), answer.Text(),
                    call.now + kLifetime);
}

void AddKeptAnswers(Features& features) {
    features.Migrate("kept_answers", {R"(
        CREATE TABLE kept_answers (
            key TEXT PRIMARY KEY,
            answer TEXT NOT NULL,
            expires INTEGER NOT NULL
        ) WITHOUT ROWID;
        CREATE INDEX kept_answers_by_expiry ON kept_answers (expires))"});
}

}  // namespace vq::server
