/*
 * Stores named text values for each profile and decides who may read and write them. Writes by
 * players go through SetAsPlayer, which applies the limits before it calls WriteProfileData;
 * server code calls that directly. Reads of a whole profile go through VisibleProfileData, which
 * leaves out private keys unless the caller is the profile's owner.
 */
#include "server/cloud/accounts/profile_data.h"

#include "server/cloud/feature.h"

namespace vq::server {
namespace {

using namespace PlayerDataKeys;

constexpr size_t kMaxKeyBytes = 64;
constexpr size_t kMaxValueBytes = 4096;
constexpr size_t kMaxKeys = 100;

/// The device id is a whole login by itself.
bool IsPrivate(std::string_view key) {
    // Being private and being the server's are separate: a player may write the device id but
    // others cannot see it, while the materials are visible to others but not the player's to
    // write. Keys with the server's prefix are both.
    return key == DeviceId || key == LockTime || key.starts_with(ServerPrefix);
}

/// The animal's look follows from the items that its player owns.
bool IsServerOwned(std::string_view key) {
    return key == Materials || key == Meshes || key.starts_with(ServerPrefix);
}

void SetAsPlayer(Call& call, const std::string& key, const std::string& value) {
    if (key.empty()) Refuse(ErrorCode::INVALID_INPUT, "The key is empty");
    RequireAtMost(kMaxKeyBytes, key, "The key");
    RequireAtMost(kMaxValueBytes, value, "The value");
    if (IsServerOwned(key)) Refuse(ErrorCode::NOT_ENOUGH_RIGHTS, fmt::format("Only the server writes '{}'", key));
    // Leaves out the key being written, so that a full profile can still change what it has. With
    // 100 keys stored, rewriting one counts 99 and passes, while a new one counts 100 and is
    // refused.
    if (call.db.One<size_t>("SELECT count(*) FROM profile_data WHERE profile = ? AND key != ?", call.profile, key) >=
        kMaxKeys)
        Refuse(ErrorCode::INVALID_INPUT, "The profile has no room for another key");
    WriteProfileData(call, call.profile, key, value);
}

void SetOne(Call& call, const FunctionKeyPairRequest& request) {
    SetAsPlayer(call, request.Key, request.Value);
}

void SetMany(Call& call, const FunctionDictionaryRequest& request) {
    // Each pair is written before the next is tested, so the limit on keys counts those that this
    // request has just added.
    for (const auto& [key, value] : request.Dictionary) SetAsPlayer(call, key, value);
}

/// No keys means all of them.
GetUserDataResult Get(Call& call, const FunctionKeysRequest& request) {
    GetUserDataResult result;
    for (auto& [key, record] : VisibleProfileData(call, call.profile)) {
        // A requested key that is absent or hidden from the caller is left out of the result
        // without a refusal.
        if (request.Keys.empty() || std::ranges::count(request.Keys, key)) result.Data.Append(key) = std::move(record);
    }
    return result;
}

}  // namespace

std::optional<std::string> ReadProfileData(Call& call, std::string_view profile, std::string_view key) {
    return call.db.One<std::string>("SELECT value FROM profile_data WHERE profile = ? AND key = ?", profile, key);
}

void WriteProfileData(Call& call, std::string_view profile, std::string_view key, std::string_view value) {
    // The key and profile form the primary key, so this inserts or overwrites, and renews the date
    // either way. The values go by position and must follow the table's column order.
    call.db.Execute("REPLACE INTO profile_data VALUES (?, ?, ?, ?)", profile, key, value, call.now);
}

TextMap<UserDataRecord> VisibleProfileData(Call& call, std::string_view profile) {
    TextMap<UserDataRecord> data;
    for (auto& [key, value, updated] : call.db.All<std::string, std::string, Date>(
             "SELECT key, value, updated FROM profile_data WHERE profile = ?", profile)) {
        // Not even an operator has a use for another player's login.
        if (IsPrivate(key) && profile != call.caller) continue;
        const auto permission = IsPrivate(key) ? UserDataPermission::Private : UserDataPermission::Public;
        data.Append(key) = {std::move(value), updated, permission};
    }
    return data;
}

void AddProfileData(Features& features) {
    features.Migrate("profile_data", {R"(
        CREATE TABLE profile_data (
            profile TEXT NOT NULL REFERENCES profiles ON DELETE CASCADE,
            key TEXT NOT NULL,
            value TEXT NOT NULL,
            updated INTEGER NOT NULL,
            PRIMARY KEY (profile, key)
        ) WITHOUT ROWID)"});
    features.Read(ServerFunctions::GetProfilesDataMethod, Right::Player, Get);
    features.Write(ServerFunctions::SetProfilesDataMethod, Right::Owner, SetOne);
    features.Write(ServerFunctions::SetProfilesMultiplyDataMethod, Right::Owner, SetMany);
}

}  // namespace vq::server
