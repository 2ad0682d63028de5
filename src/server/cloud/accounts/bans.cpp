/*
 * Keeps bans as rows and answers whether one holds. Whether a ban is active is worked out by
 * BansOf at each reading, from its revoked mark and its expiry, so nothing has to run when a ban
 * ends. Ban also ends the player's tickets, and LogIn calls RequireNotBanned before it issues a
 * new one. Revoking only marks the row, so List still shows past bans.
 */
#include "server/cloud/accounts/bans.h"

#include "protocol/accounts/bans.h"
#include "server/cloud/accounts/tickets.h"
#include "server/cloud/feature.h"

namespace vq::server {
namespace {

constexpr size_t kMaxReasonBytes = 500;
// Comes to 876,000. A ban of that many hours or more is stored without an expiry, as is one of 0
// hours.
constexpr uint32_t kAsGoodAsForEver = 100 * 365 * 24;  ///< Hours.

// The rows come in the order in which they were added, and Ban relies on that to find its own.
std::vector<BanDetail> BansOf(Call& call, const std::string& profile) {
    std::vector<BanDetail> bans;
    for (auto& [id, created, expires, reason, revoked] :
         call.db.All<std::string, Date, std::optional<Date>, std::string, bool>(
             "SELECT id, created, expires, reason, revoked FROM bans WHERE profile = ? ORDER BY rowid", profile)) {
        // The expiry itself is outside the ban: at exactly that moment it no longer holds.
        const bool active = !revoked && (!expires || call.now < *expires);
        bans.push_back({profile, active, std::move(id), created, expires, std::move(reason)});
    }
    return bans;
}

BanDetail Ban(Call& call, const FunctionBanProfileRequest& request) {
    if (request.ProfileID.empty()) Refuse(ErrorCode::INVALID_INPUT, "The ban names no player");
    RequireAtMost(kMaxReasonBytes, request.Reason, "The reason");
    std::optional<Date> expires;
    if (request.Hours > 0 && request.Hours < kAsGoodAsForEver) expires = call.now + std::chrono::hours(request.Hours);
    call.db.Execute("INSERT INTO bans VALUES (?, ?, ?, ?, ?, 0)", NewId(), call.profile, call.now, expires,
                    request.Reason);
    // The ban is tested at login, so tickets issued earlier have to be ended here.
    EndTickets(call, call.profile);
    // The row just inserted has the highest rowid, so it is the last one.
    return BansOf(call, call.profile).back();
}

// Revoking a ban twice is accepted, since the row still matches; only an unknown ID is refused.
void Revoke(Call& call, const FunctionRevokeBanRequest& request) {
    if (!call.db.Execute("UPDATE bans SET revoked = 1 WHERE id = ?", request.BanID))
        Refuse(ErrorCode::INVALID_INPUT, "There is no such ban");
}

void RevokeAll(Call& call) {
    call.db.Execute("UPDATE bans SET revoked = 1 WHERE profile = ?", call.profile);
}

FunctionBanResult List(Call& call) {
    return {BansOf(call, call.profile)};
}

}  // namespace

// When several bans hold, the reason given is that of the earliest made.
void RequireNotBanned(Call& call, const std::string& profile) {
    for (const BanDetail& ban : BansOf(call, profile)) {
        if (ban.Active) Refuse(ServiceCode::AccountBanned, "This account is banned. " + ban.Reason);
    }
}

void AddBans(Features& features) {
    features.Migrate("bans", {R"(
        CREATE TABLE bans (
            id TEXT PRIMARY KEY,
            profile TEXT NOT NULL REFERENCES profiles ON DELETE CASCADE,
            created INTEGER NOT NULL,
            expires INTEGER,
            reason TEXT NOT NULL,
            revoked INTEGER NOT NULL
        );
        CREATE INDEX bans_by_profile ON bans (profile))"});
    features.Write(ServerFunctions::BanProfileMethod, Right::Operator, Ban);
    features.Write(ServerFunctions::RevokeBanProfileMethod, Right::Operator, Revoke);
    features.Write(ServerFunctions::RevokeAllBansProfileMethod, Right::Operator, RevokeAll);
    features.Read(ServerFunctions::GetProfileBansMethod, Right::Owner, List);
}

}  // namespace vq::server
