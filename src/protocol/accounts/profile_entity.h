/*
 * Describes a player as others see them, with the calls that read such profiles singly or in
 * groups and the one that reports online state. A request's constraints choose the sections to
 * load. Those sections are mostly optional in the answer, so a reader must check that one is there
 * before using it.
 */
#pragma once

#include "protocol/community/clan_entity.h"
#include "protocol/requests.h"
#include "protocol/server_call.h"

namespace vq {

struct AvatarInfo {
    std::string AvatarURL;
    std::string AvatarID;
    RECORD(AvatarInfo, AvatarURL, AvatarID);
};

struct OnlineStatusData {
    bool IsOnline = false;
    Date LastUpdate;
    Date ServerTime;
    int64_t LastSeenOnlineTimeStamp = 0;  ///< Despite its name, the milliseconds since `LastUpdate`.
    RECORD(OnlineStatusData, IsOnline, LastUpdate, ServerTime, LastSeenOnlineTimeStamp);

    // Zero while online, whatever the stamp says. Otherwise the stamp counts, so 90000 is a minute
    // and a half.
    Duration LastSeenOnline() const { return Duration(IsOnline ? 0 : LastSeenOnlineTimeStamp); }
};

/// Which sections of a `ProfileEntity` a read fills.
struct QuobProfileConstraints {
    bool LoadAvatar = false;
    bool LoadClan = false;
    bool LoadLevel = false;
    bool LoadStatistics = false;
    bool LoadOnlineStatus = false;
    bool LoadProfileData = false;
    RECORD(QuobProfileConstraints, LoadAvatar, LoadClan, LoadLevel, LoadStatistics, LoadOnlineStatus, LoadProfileData);

    // Filled by position, so a section added to the struct needs another `true` here, or it stays
    // off.
    static QuobProfileConstraints Full() { return {true, true, true, true, true, true}; }
    static QuobProfileConstraints Default() {
        // Statistics and profile data stay off, so a caller who needs them must ask for them or
        // use `Full`.
        return {.LoadAvatar = true, .LoadClan = true, .LoadLevel = true, .LoadOnlineStatus = true};
    }
};

/// A player, as other players see them.
struct ProfileEntity {
    std::string ProfileID;
    std::string DisplayName;
    std::optional<AvatarInfo> Avatar;
    std::string ClanID;
    // `vq::` tells the type from the member of the same name.
    std::optional<vq::ClanEntity> ClanEntity;
    std::optional<EntityLevelInfo> Level;
    std::optional<StatisticsInfo> Statistics;
    std::optional<DataInfo> ProfileData;
    std::optional<OnlineStatusData> OnlineStatus;
    RECORD(ProfileEntity, ProfileID, DisplayName, Avatar, ClanID, ClanEntity, Level, Statistics, ProfileData,
           OnlineStatus);

    // False also when the online section is absent, so it does not prove that the player is
    // offline.
    bool IsOnline() const { return OnlineStatus && OnlineStatus->IsOnline; }
};

struct FunctionGetProfileDetailRequest : FunctionBaseRequest {
    // Lets one request type serve both single lookups, by id and by display name.
    std::string DisplayName;
    QuobProfileConstraints Constraints;
    RECORD(FunctionGetProfileDetailRequest, DisplayName, Constraints);
};

struct FunctionGetProfilesDetailsRequest : FunctionBaseRequest {
    std::vector<std::string> ProfilesIDs;
    QuobProfileConstraints Constraints;
    RECORD(FunctionGetProfilesDetailsRequest, ProfilesIDs, Constraints);
};

struct FunctionProfilesResult {
    // Look entries up by id and expect gaps: asking for three ids, one of them unknown, gives two
    // entries.
    TextMap<ProfileEntity> Profiles;  ///< By id. Unknown ids are left out.
    RECORD(FunctionProfilesResult, Profiles);
};

struct FunctionUpdateOnlineRequest : FunctionBaseRequest {
    int OnlineThreshold = 0;  ///< For how many milliseconds the report holds.
    RECORD(FunctionUpdateOnlineRequest, OnlineThreshold);
};

}  // namespace vq

namespace vq::ServerFunctions {

inline constexpr ServerCall<FunctionGetProfileDetailRequest, ProfileEntity> GetProfileDetailMethod{"GetProfileDetail"};
inline constexpr ServerCall<FunctionGetProfileDetailRequest, ProfileEntity> GetProfileDetailByDisplayNameMethod{
    "GetProfileDetailByDisplayName"};
inline constexpr ServerCall<FunctionGetProfilesDetailsRequest, FunctionProfilesResult> GetProfilesDetailsMethod{
    "GetProfilesDetails"};
inline constexpr ServerCall<FunctionUpdateOnlineRequest, FunctionEmptyResult> UpdateProfileOnlineStateMethod{
    "UpdateProfileOnlineState"};

}  // namespace vq::ServerFunctions
