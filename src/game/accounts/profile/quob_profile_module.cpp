/*
 * Keeps the signed-in player's data and sends profile operations to the server. Init has to run
 * first, as it sets fab_ and subscribes to logins; OnLogin then fills the cache and may start
 * online reports, and OnLogout clears the cache and ends them. Operations give fab_ the caller's
 * callback wrapped by Answer, whose second argument runs before the callback and whose third runs
 * after it. GetAccountInfo and GetProfileDataByPlayerID compare ids before they touch the cache.
 */
#include "game/accounts/profile/quob_profile_module.h"

#include "game/accounts/auth/quob_auth_module.h"
#include "game/accounts/auth_data.h"
#include "game/accounts/profile/fab_profile.h"

namespace vq {
namespace {

AccountLinkedInfo LinksOf(const UserAccountInfo& account) {
    const auto has = [&](IdentityProvider provider) {
        return std::ranges::count(account.LinkedProviders, provider) > 0;
    };
    using enum IdentityProvider;
    return {.FacebookLinked = has(Facebook),
            .AppleLinked = has(Apple),
            .GoogleLinked = has(Google),
            .SteamLinked = has(Steam)};
}

}  // namespace

const ProfileConfigData& QuobProfileModule::Settings() {
    return QuobScriptable::Get<ProfileConfigData>();
}

void QuobProfileModule::Init() {
    fab_ = &FabExecuter::Get<FabProfile>();
    onlineThreshold_ = Settings().ConsiderInactiveAfter;
    Get<QuobAuthModule>().OnLoginEvent.Add(this, &QuobProfileModule::OnLogin);
}

void QuobProfileModule::OnLogin(const QuobLoginResult& login) {
    const CombinedInfo& info = login.Result.InfoResultPayload;
    // Without a logout in between, the last player's data would pass for this one's.
    if (login.ProfileID != ProfileID()) cache_.data.clear();
    // ProfileID() reads this context, so the comparison above has to come before it is replaced.
    cache_.context = login.Result;
    // A login without a player profile clears the URL; account info, if there is any, overwrites
    // it just below.
    EditAvatar().AvatarURL = info.PlayerProfile ? info.PlayerProfile->AvatarUrl : "";
    if (info.AccountInfo) {
        TakeAccountInfo(*info.AccountInfo);
        linkedAccounts_ = LinksOf(*info.AccountInfo);
    }
    MergeProfileData(info.UserData);

    if (!Settings().EnableOnlineStatus) return;
    // If an earlier login left a processor, emplace destroys it first. Its destructor stops the
    // loop and removes the call listener, so two never report side by side.
    onlineProcessor_.emplace(*this, Settings(), CoroutineRunner()).StartUpdate();
    UpdateOnlineState();
}

void QuobProfileModule::OnLogout() {
    // The profile id goes with the rest, so a late answer for the old player no longer matches
    // where ids are compared.
    cache_ = {};
    onlineProcessor_.reset();
}

void QuobProfileModule::TakeAccountInfo(const UserAccountInfo& account) {
    EditAvatar().AvatarURL = account.TitleInfo.AvatarUrl;
    cache_.displayName = account.TitleInfo.DisplayName;
    registrationDate_ = account.TitleInfo.Created;
}

void QuobProfileModule::MergeProfileData(const TextMap<UserDataRecord>& data) {
    // Merges instead of replacing, because a read may ask for a few keys only: a cache of a=1, b=2
    // that takes in b=3 becomes a=1, b=3.
    for (const auto& [key, record] : data) cache_.data[key] = record;
}

void QuobProfileModule::ParseClanInfo(std::string clanID, std::optional<vq::ClanEntity> clanEntity) {
    clanID_ = std::move(clanID);
    clanEntity_ = std::move(clanEntity);
}

// A type other than these four changes no flag, but the event is still raised.
void QuobProfileModule::NotifyAboutChangingLinkedAccount(CredentialType type, bool isLinked) {
    if (type == CredentialType::GOOGLE) linkedAccounts_.GoogleLinked = isLinked;
    if (type == CredentialType::FACEBOOK) linkedAccounts_.FacebookLinked = isLinked;
    if (type == CredentialType::STEAM) linkedAccounts_.SteamLinked = isLinked;
    if (type == CredentialType::APPLE) linkedAccounts_.AppleLinked = isLinked;
    OnLinkedAccountInfoChanged.Raise(linkedAccounts_);
}

void QuobProfileModule::UpdateDisplayName(std::string displayName, Done<QuobUpdateDisplayNameResult> done) {
    const auto take = [=, this](auto&, auto& result) { result.DisplayName = cache_.displayName = displayName; };
    fab_->UpdateUserDisplayName(ProfileID(), displayName, QuobScriptable::Get<AuthData>().DisplayNameProfanityCheck,
                                Answer(done, take, [this](auto& result) { OnDisplayNameUpdated.Raise(result); }));
}

void QuobProfileModule::GetAccountInfo(Done<QuobGetAccountInfoResult> done) {
    const auto take = [this](UserAccountInfo& account, auto& result) {
        // Account info that arrives after a change of player still reaches the caller and the
        // event, but not the cache.
        if (account.ProfileID == ProfileID()) TakeAccountInfo(account);
        result.DisplayName = account.TitleInfo.DisplayName;
        result.AvatarUrl = account.TitleInfo.AvatarUrl;
        result.RawAccountInfo = account;
        OnAcountInfoGetted.Raise(result);
    };
    fab_->GetUserAccountInfo(ProfileID(), Answer(done, take));
}

// Leaves the cache and the event alone, even when the id is the signed-in player's own.
void QuobProfileModule::GetProfileAccountInfo(std::string profileID, Done<QuobGetAccountInfoResult> done) {
    const auto take = [](UserAccountInfo& account, auto& result) {
        result.DisplayName = account.TitleInfo.DisplayName;
        result.RawAccountInfo = account;
    };
    fab_->GetUserAccountInfo(profileID, Answer(done, take));
}

void QuobProfileModule::GetAccountLinkedInfo(Done<QuobGetAccountLinkedInfoResult> done) {
    const auto take = [this](auto& account, auto& result) { result.Info = linkedAccounts_ = LinksOf(account); };
    fab_->GetCombinedAccountInfo(ProfileID(), Answer(done, take));
}

void QuobProfileModule::UpdateOnlineState(Done<> done) {
    // The threshold is held in seconds and sent multiplied by 1000: the default of 60 goes out as
    // 60000.
    fab_->UpdateProfileOnlineState(ProfileID(), onlineThreshold_ * 1000, Answer(done));
}

void QuobProfileModule::DeleteMasterPlayerAccount(Done<> done) {
    // Logging out in the third function lets the callback still find the player's cached data. The
    // empty second one only holds its place.
    fab_->DeleteMasterPlayerAccount(Answer(
        done, [](auto&, auto&) {}, [](auto&) { Get<QuobAuthModule>().Logout(); }));
}

void QuobProfileModule::GetProfileDataByPlayerID(std::string playerID, Keys keys, Done<QuobGetProfileDataResult> done) {
    const auto take = [=, this](GetUserDataResult& body, auto& result) {
        if (playerID == ProfileID()) MergeProfileData(body.Data);
        result.Data = body.Data;
    };
    fab_->GetProfileData(playerID, keys, Answer(done, take));
}

void QuobProfileModule::SaveProfileData(std::string key, std::string value, Done<> done) {
    // CachedProfileData can show the old value after a save, until the key is next read.
    fab_->SetProfileData(ProfileID(), key, value, Answer(done));
}

void QuobProfileModule::SaveProfileData(TextMap<std::string> dataSet, Done<> done) {
    fab_->SetProfileData(ProfileID(), dataSet, Answer(done));
}

void QuobProfileModule::GetProfileDetail(const QuobGetProfileRequest& request, Done<QuobGetProfileResult> done) {
    // No copying function is needed, as the result type inherits the server's answer.
    fab_->GetProfileDetail(request.ProfileID, request.Constraints, Answer(done));
}

void QuobProfileModule::GetProfileDetailByDisplayName(std::string displayName, QuobProfileConstraints constraints,
                                                      Done<QuobGetProfileResult> done) {
    fab_->GetProfileDetailByDisplayName(displayName, constraints, Answer(done));
}

void QuobProfileModule::GetProfilesDetails(const QuobGetProfilesRequest& request, Done<QuobGetProfilesResult> done) {
    fab_->GetProfilesDetails(request.ProfilesIDs, request.Constraints, Answer(done));
}

void QuobProfileModule::BanProfile(const QuobBanProfileRequest& request, Done<QuobBanProfileResult> done) {
    fab_->BanProfile(request.ProfileIDToBan, request.Reason, request.BanHours,
                     Answer(done, [](auto& ban, auto& result) { result.BanInfo = ban; }));
}

void QuobProfileModule::RevokeAllProfileBans(std::string profileID, Done<> done) {
    fab_->RevokeAllBans(profileID, Answer(done));
}

void QuobProfileModule::RevokeProfileBan(std::string banID, Done<> done) {
    fab_->RevokeProfileBan(banID, Answer(done));
}

void QuobProfileModule::GetProfileBanList(std::string profileID, Done<QuobBanListResult> done) {
    fab_->GetProfileBans(profileID, Answer(done));
}

}  // namespace vq
