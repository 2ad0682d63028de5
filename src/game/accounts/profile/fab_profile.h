/*
 * Turns profile operations into calls to the server: each method names what to run, packs its
 * arguments into a request if it has any, and passes `reply` on to `Execute`. Nothing is stored or
 * checked here, so values go out as given. Account info goes through `ServiceCalls`, the rest
 * through `ServerFunctions`. Where a request has nested braces, the inner pair fills the part that
 * holds the profile id.
 */
#pragma once

#include "game/backend/core/fab_executer.h"
#include "protocol/accounts/account.h"
#include "protocol/accounts/avatars.h"
#include "protocol/accounts/bans.h"
#include "protocol/accounts/levels.h"
#include "protocol/accounts/profile_data.h"
#include "protocol/accounts/profile_entity.h"
#include "protocol/constants.h"

namespace vq {

/// "Expirience" is experience.
class FabProfile : public FabExecuter {
public:
    void GetUserAccountInfo(std::string playerID, Reply<UserAccountInfo> reply) {
        Execute(ServiceCalls::GetAccountInfo, FunctionBaseRequest{playerID}, reply);
    }
    // Sends the same request as `GetUserAccountInfo`; only the parameter's name differs.
    void GetCombinedAccountInfo(std::string profileID, Reply<UserAccountInfo> reply) {
        Execute(ServiceCalls::GetAccountInfo, FunctionBaseRequest{profileID}, reply);
    }
    void UpdateUserDisplayName(std::string profileID, std::string displayName, bool profanityCheck, Reply<> reply) {
        Execute(ServerFunctions::UpdateProfileDisplayNameMethod,
                FunctionUpdateDisplayNameRequest{{profileID}, displayName, profanityCheck}, reply);
    }
    void UpdateProfileOnlineState(std::string profileID, int onlineThreshold, Reply<> reply) {
        Execute(ServerFunctions::UpdateProfileOnlineStateMethod,
                FunctionUpdateOnlineRequest{{profileID}, onlineThreshold}, reply);
    }
    // No id is passed on from here, so a caller cannot choose the account by argument.
    void DeleteMasterPlayerAccount(Reply<> reply) { Execute(ServerFunctions::DeleteMasterPlayerAccountMethod, reply); }

    void AddPlayerExpirience(std::string profileID, int expToAdd, Reply<FunctionAddExpirienceResult> reply) {
        Execute(ServerFunctions::AddExperienceToPlayerMethod, FunctionAddExpRequest{{profileID}, expToAdd}, reply);
    }
    void GetProfileExpirienceDetail(std::string profileID, Reply<LevelInfo> reply) {
        Execute(ServerFunctions::GetProfileExperienceMethod, FunctionBaseRequest{profileID}, reply);
    }
    // The key is fixed to the level table's own, so callers choose only the profile.
    void GetLevelTable(std::string profileID, Reply<LevelTable> reply) {
        Execute(ServerFunctions::GetProfileLevelTableMethod,
                FunctionKeyRequest{{profileID}, std::string(TitleKeys::LevelTable)}, reply);
    }

    void GetProfileDetail(std::string profileID, QuobProfileConstraints constraints, Reply<ProfileEntity> reply) {
        // The empty second field is the display name, which the lookup by name fills instead.
        Execute(ServerFunctions::GetProfileDetailMethod, FunctionGetProfileDetailRequest{{profileID}, {}, constraints},
                reply);
    }
    void GetProfileDetailByDisplayName(std::string displayName, QuobProfileConstraints constraints,
                                       Reply<ProfileEntity> reply) {
        // Here the profile id stays empty and the display name identifies the profile.
        Execute(ServerFunctions::GetProfileDetailByDisplayNameMethod,
                FunctionGetProfileDetailRequest{{}, displayName, constraints}, reply);
    }
    void GetProfilesDetails(std::vector<std::string> profilesIDs, QuobProfileConstraints constraints,
                            Reply<FunctionProfilesResult> reply) {
        // The ids travel in a list of their own, so the part for a single id stays empty.
        Execute(ServerFunctions::GetProfilesDetailsMethod,
                FunctionGetProfilesDetailsRequest{{}, profilesIDs, constraints}, reply);
    }
    void GetProfileData(std::string profileID, std::vector<std::string> keys, Reply<GetUserDataResult> reply) {
        Execute(ServerFunctions::GetProfilesDataMethod, FunctionKeysRequest{{profileID}, keys}, reply);
    }
    void SetProfileData(std::string profileID, std::string key, std::string value, Reply<> reply) {
        Execute(ServerFunctions::SetProfilesDataMethod, FunctionKeyPairRequest{{profileID}, key, value}, reply);
    }
    // Writes many pairs in one call, through a different server function than the single pair
    // above. The arguments choose the overload: a key with a value, or a map.
    void SetProfileData(std::string profileID, TextMap<std::string> dataSet, Reply<> reply) {
        Execute(ServerFunctions::SetProfilesMultiplyDataMethod, FunctionDictionaryRequest{{profileID}, dataSet}, reply);
    }

    // `hours` is unsigned, so a negative length cannot be expressed: passing -1 would send
    // 4294967295.
    void BanProfile(std::string profileID, std::string reason, uint32_t hours, Reply<BanDetail> reply) {
        Execute(ServerFunctions::BanProfileMethod, FunctionBanProfileRequest{{profileID}, reason, hours}, reply);
    }
    void RevokeAllBans(std::string profileID, Reply<> reply) {
        Execute(ServerFunctions::RevokeAllBansProfileMethod, FunctionBaseRequest{profileID}, reply);
    }
    // A ban is found by its own id, so the profile part stays empty; `RevokeAllBans` works the
    // other way round, from the profile.
    void RevokeProfileBan(std::string banID, Reply<> reply) {
        Execute(ServerFunctions::RevokeBanProfileMethod, FunctionRevokeBanRequest{{}, banID}, reply);
    }
    void GetProfileBans(std::string profileID, Reply<FunctionBanResult> reply) {
        Execute(ServerFunctions::GetProfileBansMethod, FunctionBaseRequest{profileID}, reply);
    }

    void SetAvatarUrl(std::string profileID, std::string imageUrl, Reply<> reply) {
        Execute(ServerFunctions::UpdateProfileImageURLMethod, FunctionUpdateURLRequest{{profileID}, imageUrl}, reply);
    }
    // Choosing, buying and granting an avatar share one request type, so the server function named
    // in the call is what tells them apart.
    void UpdateProfileAvatarID(std::string profileID, std::string avatarID, Reply<FunctionUpdateAvatarIDResult> reply) {
        Execute(ServerFunctions::UpdateProfileAvatarIDMethod, FunctionIDRequest{{profileID}, avatarID}, reply);
    }
    void PurchaseAvatar(std::string profileID, std::string avatarID, Reply<FunctionPurchaseAvatarResult> reply) {
        Execute(ServerFunctions::PurchaseProfileAvatarMethod, FunctionIDRequest{{profileID}, avatarID}, reply);
    }
    void GrantAvatar(std::string profileID, std::string avatarID, Reply<FunctionGrantAvatarResult> reply) {
        Execute(ServerFunctions::GrantProfileAvatarMethod, FunctionIDRequest{{profileID}, avatarID}, reply);
    }
    // The answer is a bare string, so it comes wrapped in `ExecuteResult` and not as a type of its
    // own.
    void GetProfileAvatarID(std::string profileID, Reply<ExecuteResult<std::string>> reply) {
        Execute(ServerFunctions::GetProfileAvatarIDMethod, FunctionBaseRequest{profileID}, reply);
    }
    // The request is left empty, as this table is asked for without a profile. The version with
    // states names one, because whether an avatar is selected or bought depends on the player.
    void GetProfileAvatarTable(Reply<AvatarsTable> reply) {
        Execute(ServerFunctions::GetProfileAvatarTableMethod, FunctionBaseRequest{}, reply);
    }
    void GetProfileAvatarTableWithStates(std::string profileID, Reply<AvatarsTableWithStates> reply) {
        Execute(ServerFunctions::GetProfileAvatarTableWithStatesMethod, FunctionBaseRequest{profileID}, reply);
    }
};
using IFabProfile = FabProfile;

}  // namespace vq
