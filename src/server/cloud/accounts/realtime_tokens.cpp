#include "server/cloud/accounts/realtime_tokens.h"

#include "base/crypto.h"
#include "protocol/realtime/token.h"
#include "server/cloud/accounts/tickets.h"
#include "server/cloud/feature.h"

namespace vq::server {
namespace {

/// Long enough to reach the relay from the answer, and no longer.
constexpr auto kLifetime = std::chrono::seconds(60);
constexpr size_t kMaxAppIdBytes = 64;

GetRealtimeTokenResult Issue(Call& call, const GetRealtimeTokenRequest& request) {
    if (request.AppId.empty()) Refuse(ErrorCode::INVALID_INPUT, "The application id is empty");
    RequireAtMost(kMaxAppIdBytes, request.AppId, "The application id");
    call.db.Execute("DELETE FROM realtime_tokens WHERE profile = ? OR expires <= ?", call.profile, call.now);
    std::string token = ToHex(RandomBytes(32));
    call.db.Execute("INSERT INTO realtime_tokens VALUES (?, ?, ?, ?)", Fingerprint(token), call.profile, request.AppId,
                    call.now + kLifetime);
    return {std::move(token), call.Get<RelayPort>().port};
}

}  // namespace

bool RedeemRealtimeToken(Call& call, std::string_view profile, std::string_view appId, std::string_view token) {
    const std::string hash = Fingerprint(token);
    const auto issued = call.db.One<std::string, std::string, Date>(
        "SELECT profile, app, expires FROM realtime_tokens WHERE hash = ?", hash);
    if (!issued) return false;
    call.db.Execute("DELETE FROM realtime_tokens WHERE hash = ?", hash);
    const auto& [owner, app, expires] = *issued;
    return owner == profile && app == appId && expires > call.now;
}

void AddRealtimeTokens(Features& features) {
    features.Emplace<RelayPort>();
    features.Write(ServiceCalls::GetRealtimeToken, Right::Owner, Issue);
    features.Migrate("realtime_tokens", {R"(
        CREATE TABLE realtime_tokens (
            hash TEXT PRIMARY KEY,
            profile TEXT NOT NULL REFERENCES profiles ON DELETE CASCADE,
            app TEXT NOT NULL,
            expires INTEGER NOT NULL
        ) WITHOUT ROWID)"});
}

}  // namespace vq::server
