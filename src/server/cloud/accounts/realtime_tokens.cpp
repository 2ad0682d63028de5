/*
 * Issues one-use passes into the relay and checks them when they are presented. `Issue` gives the
 * player a random token and hands `RealtimePasses` only its fingerprint, so `Redeem` has to hash
 * what it is shown before it can look it up. The passes lie in two maps, by hash and by profile,
 * which must change together under the one mutex.
 */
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
    std::string token = ToHex(RandomBytes(32));
    call.Get<RealtimePasses>().Add(Fingerprint(token), call.profile, request.AppId, call.now + kLifetime);
    return {std::move(token), call.Get<RelayPort>().port};
}

}  // namespace

void RealtimePasses::Add(const std::string& hash, const std::string& profile, const std::string& appId,
                         Date expires) const {
    const std::lock_guard lock(mutex_);
    // Only `byHash_` is cleared here, as the last line of this method overwrites the profile's
    // entry in the other map.
    if (const auto older = hashOfProfile_.find(profile); older != hashOfProfile_.end()) byHash_.erase(older->second);
    // Passes that nobody redeemed are swept out here. `Issue` sets `expires` to now plus
    // `kLifetime`, so the difference is the time of issue: with `expires` at 160 s, whatever ended
    // at 100 s or before goes.
    std::erase_if(byHash_, [&](const auto& pass) {
        if (pass.second.expires > expires - kLifetime) return false;
        if (const auto held = hashOfProfile_.find(pass.second.profile);
            held != hashOfProfile_.end() && held->second == pass.first)
            hashOfProfile_.erase(held);
        return true;
    });
    byHash_[hash] = {profile, appId, expires};
    hashOfProfile_[profile] = hash;
}

bool RealtimePasses::Redeem(std::string_view profile, std::string_view appId, std::string_view token, Date now) const {
    const std::string hash = Fingerprint(token);
    const std::lock_guard lock(mutex_);
    const auto found = byHash_.find(hash);
    if (found == byHash_.end()) return false;
    // The pass is taken out before it is checked, so a token shown with the wrong profile or
    // application is spent too.
    const Pass pass = std::move(found->second);
    byHash_.erase(found);
    hashOfProfile_.erase(pass.profile);
    return pass.profile == profile && pass.appId == appId && pass.expires > now;
}

void RealtimePasses::Forget(const std::string& profile) const {
    const std::lock_guard lock(mutex_);
    if (const auto held = hashOfProfile_.find(profile); held != hashOfProfile_.end()) {
        byHash_.erase(held->second);
        hashOfProfile_.erase(held);
    }
}

void AddRealtimeTokens(Features& features) {
    // `Call::Get` hands out const objects, hence the const methods and mutable members of both
    // types.
    features.Emplace<RelayPort>();
    features.Emplace<RealtimePasses>();
    // A deleted account's pass admits nobody.
    features.OnAccountDeleted([](Call& call) { call.Get<RealtimePasses>().Forget(call.profile); });
    features.Write(ServiceCalls::GetRealtimeToken, Right::Owner, Issue);
    features.RunEveryTime(ServiceCalls::GetRealtimeToken);
    // The second step drops the table that the first one makes. Both must stay, since a database
    // records how many steps it has run: one at version 1 still needs the drop.
    features.Migrate("realtime_tokens", {R"(
        CREATE TABLE realtime_tokens (
            hash TEXT PRIMARY KEY,
            profile TEXT NOT NULL REFERENCES profiles ON DELETE CASCADE,
            app TEXT NOT NULL,
            expires INTEGER NOT NULL
        ) WITHOUT ROWID)",
                                         "DROP TABLE realtime_tokens"});
}

}  // namespace vq::server
