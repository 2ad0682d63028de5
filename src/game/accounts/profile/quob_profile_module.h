#pragma once

#include "game/accounts/auth/credential.h"
#include "game/accounts/profile/online_status_processor.h"
#include "game/accounts/profile/profile_models.h"
#include "game/backend/core/quob_module.h"
#include "protocol/accounts/login.h"

namespace vq {

class FabProfile;
struct QuobLoginResult;

/// What the game knows of the signed-in player, and the way to every other player's profile. An operation without a
/// profile id is about the signed-in player. One that fails changes nothing and raises nothing.
class QuobProfileModule : public QuobModule {
public:
    /// These two are raised before the operation's callback: account info was fetched, experience was added.
    Event<const QuobGetAccountInfoResult&> OnAcountInfoGetted;
    Event<const QuobLevelDataResult&> OnPlayerExperienceUpdated;
    /// These three are raised after it.
    Event<const QuobUpdateDisplayNameResult&> OnDisplayNameUpdated;
    Event<const AvatarInfo&> OnAvatarUpdated;
    Event<const AccountLinkedInfo&> OnLinkedAccountInfoChanged;

    /// A logout empties these.
    const std::string& ProfileID() const { return cache_.context.ProfileID; }
    const std::string& DisplayName() const { return cache_.displayName; }
    const std::string& EntityID() const { return cache_.context.Entity.Id; }
    const std::string& EntityType() const { return cache_.context.Entity.Type; }
    vq::EntityKey EntityKey() const { return cache_.context.Entity; }
    /// The authentication context.
    const AuthenticationContext& AuthenticationContex() const { return cache_.context; }
    const LevelInfo& CachedLevelInfo() const { return cache_.level; }
    /// Reads fill it; writes do not.
    const TextMap<UserDataRecord>& CachedProfileData() const { return cache_.data; }
    const std::optional<AvatarInfo>& Avatar() const { return cache_.avatar; }

    /// These stay until the next login.
    const std::string& ClanID() const { return clanID_; }
    const std::optional<vq::ClanEntity>& ClanEntity() const { return clanEntity_; }
    bool ExistInClan() const { return !clanID_.empty(); }
    Date RegistrationDate() const { return registrationDate_; }
    const AccountLinkedInfo& LinkedAccounts() const { return linkedAccounts_; }

    void UpdateDisplayName(std::string displayName, Done<QuobUpdateDisplayNameResult> done = {});
    void GetAccountInfo(Done<QuobGetAccountInfoResult> done = {});
    void GetProfileAccountInfo(std::string profileID, Done<QuobGetAccountInfoResult> done);
    void GetAccountLinkedInfo(Done<QuobGetAccountLinkedInfoResult> done = {});
    void UpdateOnlineState(Done<> done = {});
    /// Calls back, and then logs out.
    void DeleteMasterPlayerAccount(Done<> done = {});

    /// Adds experience.
    void AddExpirienceToProfile(int expToAdd, Done<QuobLevelDataResult> done = {});
    void GetProfileLevelDetail(Done<QuobLevelDataResult> done = {}) { GetProfileLevelDetail(ProfileID(), done); }
    void GetProfileLevelDetail(std::string profileID, Done<QuobLevelDataResult> done);
    void GetLevelTable(Done<QuobGetLevelTableResult> done);

    void UpdateAvatarUrl(std::string url, Done<QuobUpdateAvatarUrlResult> done = {});
    void UpdateAvatarID(std::string avatarID, Done<QuobUpdateAvatarIDResult> done = {});
    /// Neither of these two selects the avatar.
    void PurchaseAvatar(std::string avatarID, Done<QuobPurchaseAvatarResult> done = {});
    void GrantAvatar(std::string avatarID, Done<QuobGrantAvatarResult> done = {});
    void GetProfileAvatarID(Done<QuobGetProfileAvatarIDResult> done) { GetProfileAvatarID(ProfileID(), done); }
    void GetProfileAvatarID(std::string profileID, Done<QuobGetProfileAvatarIDResult> done);
    void GetProfileAvatarTable(Done<QuobGetProfileAvatarTableResult> done);
    void GetProfileAvatarTableWithStates(Done<QuobGetProfileAvatarTableWithStatesResult> done);

    /// A key that has no value, or that the player may not read, is missing from the result.
    using Keys = std::vector<std::string>;
    void GetProfileData(std::string key, Done<QuobGetProfileDataResult> done = {}) { GetProfileData(Keys{key}, done); }
    void GetProfileData(Keys keys, Done<QuobGetProfileDataResult> done = {}) {
        GetProfileDataByPlayerID(ProfileID(), keys, done);
    }
    void GetProfileDataByPlayerID(std::string playerID, std::string key, Done<QuobGetProfileDataResult> done) {
        GetProfileDataByPlayerID(playerID, Keys{key}, done);
    }
    void GetProfileDataByPlayerID(std::string playerID, Keys keys, Done<QuobGetProfileDataResult> done);
    void SaveProfileData(std::string key, std::string value, Done<> done = {});
    void SaveProfileData(TextMap<std::string> dataSet, Done<> done = {});

    void GetProfileDetail(const QuobGetProfileRequest& request, Done<QuobGetProfileResult> done);
    void GetProfileDetailByDisplayName(std::string displayName, QuobProfileConstraints constraints,
                                       Done<QuobGetProfileResult> done);
    void GetProfilesDetails(const QuobGetProfilesRequest& request, Done<QuobGetProfilesResult> done);

    void BanProfile(const QuobBanProfileRequest& request, Done<QuobBanProfileResult> done = {});
    void RevokeAllProfileBans(std::string profileID, Done<> done = {});
    void RevokeProfileBan(std::string banID, Done<> done = {});
    void GetProfileBanList(std::string profileID, Done<QuobBanListResult> done);

    /// For other modules, which learn these things first.
    void ParseLevelData(const LevelInfo& info) { cache_.level = info; }
    void ParseAvatarID(std::string avatarID) { EditAvatar().AvatarID = std::move(avatarID); }
    void ParseClanInfo(std::string clanID, std::optional<vq::ClanEntity> clanEntity);
    void NotifyAboutChangingLinkedAccount(CredentialType type, bool isLinked);

private:
    struct Cache {
        AuthenticationContext context;
        std::string displayName;
        LevelInfo level;
        TextMap<UserDataRecord> data;
        std::optional<AvatarInfo> avatar;
    };

    void Init() override;
    static const ProfileConfigData& Settings();
    void OnLogout() override;
    void OnLogin(const QuobLoginResult& login);

    AvatarInfo& EditAvatar() { return cache_.avatar ? *cache_.avatar : cache_.avatar.emplace(); }
    void TakeAccountInfo(const UserAccountInfo& account);
    void MergeProfileData(const TextMap<UserDataRecord>& data);

    FabProfile* fab_ = nullptr;
    std::optional<OnlineStatusProcessor> onlineProcessor_;
    int onlineThreshold_ = 0;  ///< Seconds for which a report holds, as the settings were when the module was made.

    Cache cache_;
    std::string clanID_;
    std::optional<vq::ClanEntity> clanEntity_;
    Date registrationDate_;
    AccountLinkedInfo linkedAccounts_;
};
using IProfile = QuobProfileModule;

}  // namespace vq
