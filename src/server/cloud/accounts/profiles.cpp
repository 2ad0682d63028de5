/*
 * Creates, finds and deletes the rows of the table `profiles`, to which other features' tables
 * refer. CreateProfile and DeleteAccount also run the hooks by which features take part in an
 * account's beginning and end. The order differs: on creation the row comes before the hooks, on
 * deletion after them.
 */
#include "server/cloud/accounts/profiles.h"

#include "protocol/accounts/account.h"
#include "server/cloud/accounts/account_rate.h"
#include "server/cloud/feature.h"

namespace vq::server {
namespace {

[[noreturn]] void RefuseUnknownPlayer() {
    Refuse(ServiceCode::AccountNotFound, "There is no such player");
}

void DeleteAccount(Call& call) {
    Call owner = call.For(call.profile);
    // The hooks run while the profile still exists, so they can read what they need to clean up.
    // The DELETE then cascades to tables that refer to it, such as `passwords` and `profile_data`.
    for (const Features::Hook& hook : call.features.AccountDeletedHooks()) hook(owner);
    call.db.Execute("DELETE FROM profiles WHERE id = ?", call.profile);
}

void CheckHealth(Call& call) {
    // The answer is ignored, since a server without players is healthy too; what counts is that
    // the query can run.
    call.db.Any("SELECT 1 FROM profiles");
}

}  // namespace

std::string CreateProfile(Call& call) {
    // A call without an address is not limited. The test comes before the first write and the
    // hooks, so a refused registration has done none of that work.
    if (!call.address.empty() &&
        !call.Get<AccountRate>().Allow(call.address, call.Get<AccountRules>().MostPerAddressPerMinute, call.now)) {
        Refuse(ServiceCode::TooManyAttempts,
               "Too many new accounts come from your network. Please try again in a minute");
    }
    Call owner = call.For(NewId());
    // Must precede the hooks, which may add rows that refer to this profile.
    call.db.Execute("INSERT INTO profiles (id, created) VALUES (?, ?)", owner.profile, call.now);
    for (const Features::Hook& hook : call.features.AccountCreatedHooks()) hook(owner);
    return owner.profile;
}

bool ProfileExists(Call& call, std::string_view profile) {
    return call.db.Any("SELECT 1 FROM profiles WHERE id = ?", profile);
}

void RequireProfile(Call& call, std::string_view profile) {
    if (!ProfileExists(call, profile)) RefuseUnknownPlayer();
}

std::string ProfileNamed(Call& call, std::string_view displayName) {
    // The column ignores the case of ASCII letters, so "ALICE" finds "Alice". The folded keys are
    // not consulted, so a mere look-alike finds nobody.
    auto profile = call.db.One<std::string>("SELECT id FROM profiles WHERE display_name = ?", displayName);
    if (!profile) RefuseUnknownPlayer();
    return *profile;
}

void SetOperator(Call& call, std::string_view idOrName, bool isOperator) {
    // A player could take another's id for a name, so the id goes first.
    const std::string profile = ProfileExists(call, idOrName) ? std::string(idOrName) : ProfileNamed(call, idOrName);
    call.db.Execute("UPDATE profiles SET is_operator = ? WHERE id = ?", isOperator, profile);
}

void AddProfiles(Features& features) {
    features.Load<AccountRules>("Accounts");
    features.Emplace<AccountRate>();
    // The steps build on one another, as the second and third alter the table that the first
    // creates. Rows from before them get NULL in the new columns, which the unique indexes accept
    // any number of times.
    features.Migrate("profiles", {R"(
        CREATE TABLE profiles (
            id TEXT PRIMARY KEY,
            created INTEGER NOT NULL,
            is_operator INTEGER NOT NULL DEFAULT 0,
            display_name TEXT UNIQUE COLLATE NOCASE,
            avatar_url TEXT,
            avatar_id TEXT,
            experience INTEGER NOT NULL DEFAULT 0,
            welcomed INTEGER NOT NULL DEFAULT 0,
            last_seen INTEGER,
            online_until INTEGER
        ) WITHOUT ROWID)",
                                  // The display name's folded form, by which look-alikes of a name are found.
                                  R"(
        ALTER TABLE profiles ADD COLUMN display_key TEXT;
        CREATE UNIQUE INDEX profiles_by_display_key ON profiles (display_key))",
                                  // Its look-alike form as written, before the case is folded.
                                  R"(
        ALTER TABLE profiles ADD COLUMN display_shape TEXT;
        CREATE UNIQUE INDEX profiles_by_display_shape ON profiles (display_shape))"});
    features.Write(ServerFunctions::DeleteMasterPlayerAccountMethod, Right::Owner, DeleteAccount);
    features.Read(ServerFunctions::CheckHealthMethod, Right::Anyone, CheckHealth);
}

}  // namespace vq::server
