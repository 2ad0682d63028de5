/*
 * Puts together what one player may see of another: name, avatar, online status, level, clan and
 * data. The three read calls find the profile by id, by name or from a list, and all end in
 * DescribeProfile, which queries only the parts that the request's constraints ask for. The online
 * status rests on ReportOnline, which stores an end time that later reads compare with the clock.
 */
#include "server/cloud/accounts/profile_details.h"

#include "server/cloud/accounts/display_names.h"
#include "server/cloud/accounts/levels.h"
#include "server/cloud/accounts/profile_data.h"
#include "server/cloud/accounts/profiles.h"
#include "server/cloud/community/clans.h"
#include "server/cloud/feature.h"

namespace vq::server {
namespace {

// Each profile in a list costs several queries, which this bounds.
constexpr size_t kMaxProfilesPerRead = 100;
constexpr Duration kLongestOnlineReport = std::chrono::hours(1);

OnlineStatusData OnlineStatusOf(Call& call, std::string_view profile) {
    // A player who has never reported counts as last seen when the profile was created. For an
    // unknown profile the default dates are used and nothing is refused.
    const auto [lastSeen, until] =
        call.db.One<Date, Date>("SELECT coalesce(last_seen, created), online_until FROM profiles WHERE id = ?", profile)
            .value_or(std::tuple<Date, Date>());
    return {call.now < until, lastSeen, call.now, (call.now - lastSeen).count()};
}

void ReportOnline(Call& call, const FunctionUpdateOnlineRequest& request) {
    // A longer claim is cut to one hour and a negative one becomes zero. Zero sets the end to the
    // present moment, which the strict comparison in OnlineStatusOf already reads as offline.
    const Duration holds = std::clamp(Duration(request.OnlineThreshold), Duration(), kLongestOnlineReport);
    call.db.Execute("UPDATE profiles SET last_seen = ?, online_until = ? WHERE id = ?", call.now, call.now + holds,
                    call.profile);
}

ProfileEntity GetById(Call& call, const FunctionGetProfileDetailRequest& request) {
    return DescribeProfile(call, call.profile, request.Constraints);
}

ProfileEntity GetByName(Call& call, const FunctionGetProfileDetailRequest& request) {
    // Unlike a lookup by id, an unknown name is refused, by ProfileNamed.
    return DescribeProfile(call, ProfileNamed(call, request.DisplayName), request.Constraints);
}

FunctionProfilesResult GetMany(Call& call, const FunctionGetProfilesDetailsRequest& request) {
    RequireAtMost(kMaxProfilesPerRead, request.ProfilesIDs, "The list of players");
    FunctionProfilesResult result;
    for (const std::string& profile : request.ProfilesIDs) {
        // An id with no profile is left out, so one deleted player does not spoil the whole list.
        // The caller must expect fewer entries than ids.
        if (ProfileExists(call, profile))
            result.Profiles[profile] = DescribeProfile(call, profile, request.Constraints);
    }
    return result;
}

}  // namespace

// Parts that were not asked for keep their defaults, so an empty part does not by itself mean that
// the player has none.
ProfileEntity DescribeProfile(Call& call, const std::string& profile, const QuobProfileConstraints& constraints) {
    ProfileEntity entity{.ProfileID = profile, .DisplayName = DisplayNameOf(call, profile)};
    if (constraints.LoadAvatar) entity.Avatar = AvatarOf(call, profile);
    if (constraints.LoadOnlineStatus) entity.OnlineStatus = OnlineStatusOf(call, profile);
    if (constraints.LoadLevel) {
        const LevelInfo level = LevelInfoOf(call, profile);
        entity.Level = {level.CurrentExp, level.CurrentLevel};
    }
    if (constraints.LoadClan) {
        // A player without a clan leaves both clan fields unset. The clan is described with its
        // own default constraints, whatever the request asked of the profile.
        if (const std::optional<Clans::Membership> clan = Clans::MembershipOf(call, profile)) {
            entity.ClanID = clan->clanID;
            entity.ClanEntity = Clans::Describe(call, clan->clanID, QuobClanConstraints::Default());
        }
    }
    if (constraints.LoadProfileData) {
        // Set before the loop, so that a profile with no visible data yields an empty set,
        // distinct from data that was not requested.
        entity.ProfileData = DataInfo();
        for (auto& [key, record] : VisibleProfileData(call, profile))
            entity.ProfileData->Data.Append(key) = std::move(record.Value);
    }
    return entity;
}

AvatarInfo AvatarOf(Call& call, std::string_view profile) {
    const auto row =
        call.db.One<std::string, std::string>("SELECT avatar_url, avatar_id FROM profiles WHERE id = ?", profile);
    // The columns are passed on in the order selected, address before id, so the SELECT and
    // AvatarInfo must keep the same order.
    return row ? std::make_from_tuple<AvatarInfo>(*row) : AvatarInfo();
}

// Adds no table, as the columns read and written here belong to `profiles`.
void AddProfileDetails(Features& features) {
    features.Read(ServerFunctions::GetProfileDetailMethod, Right::Player, GetById);
    features.Read(ServerFunctions::GetProfileDetailByDisplayNameMethod, Right::Player, GetByName);
    features.Read(ServerFunctions::GetProfilesDetailsMethod, Right::Player, GetMany);
    features.Write(ServerFunctions::UpdateProfileOnlineStateMethod, Right::Owner, ReportOnline);
}

}  // namespace vq::server
