/*
 * Completes a login and gives the client its first data. LogIn turns a known profile into a result
 * with a ticket and whichever parts the client asked for, which Gather collects. GetPostAuthData
 * is a separate call that marks the player as welcomed, may generate a name, and returns the
 * catalog with the player's standing in chats and clan. The helpers read the player from the call
 * itself, so LogIn has to set caller and profile before it gathers.
 */
#include "server/cloud/accounts/login.h"

#include "protocol/accounts/post_login.h"
#include "server/cloud/accounts/bans.h"
#include "server/cloud/accounts/display_names.h"
#include "server/cloud/accounts/levels.h"
#include "server/cloud/accounts/profile_data.h"
#include "server/cloud/accounts/profile_details.h"
#include "server/cloud/accounts/tickets.h"
#include "server/cloud/community/chats.h"
#include "server/cloud/community/clans.h"
#include "server/cloud/economy/catalog.h"
#include "server/cloud/economy/inventory.h"
#include "server/cloud/economy/wallet.h"
#include "server/cloud/feature.h"
#include "server/cloud/title_data.h"

namespace vq::server {
namespace {

// The columns become constructor arguments by position, so their order must stay that of
// UserTitleInfo. A profile without a row makes value() throw.
UserTitleInfo TitleInfoOf(Call& call) {
    return std::make_from_tuple<UserTitleInfo>(
        call.db
            .One<std::string, std::string, Date>("SELECT display_name, avatar_url, created FROM profiles WHERE id = ?",
                                                 call.profile)
            .value());
}

UserAccountInfo GetAccountInfo(Call& call) {
    UserAccountInfo info{call.profile, TitleInfoOf(call)};
    // Other players may ask for this too, but the email, the username and the linked providers are
    // only for the player's own eyes.
    if (call.profile != call.caller) return info;
    // A player who has no password has no row here, and both fields keep their defaults.
    if (auto names = call.db.One<std::string, std::string>("SELECT email, username FROM passwords WHERE profile = ?",
                                                           call.profile))
        std::tie(info.Email, info.Username) = *names;
    info.LinkedProviders =
        call.db.All<IdentityProvider>("SELECT provider FROM identities WHERE profile = ?", call.profile);
    return info;
}

void AddBalances(Call& call, CombinedInfo& info) {
    for (const auto& [code, currency] : Wallet(call, call.profile).Currencies()) {
        info.UserVirtualCurrency[code] = currency.Value;
        // Only rechargeable currencies get an entry among the recharge times, while each one gets
        // a balance.
        if (currency.Rechargeable)
            info.UserVirtualCurrencyRechargeTimes[code] = {currency.MaxRecharge, currency.RechargeTime,
                                                           currency.SecondsToRecharge};
    }
}

CombinedInfo Gather(Call& call, const CombinedInfoRequest& wanted) {
    CombinedInfo info;
    if (wanted.GetUserAccountInfo) info.AccountInfo = GetAccountInfo(call);
    if (wanted.GetPlayerProfile) info.PlayerProfile = TitleInfoOf(call);
    if (wanted.GetUserInventory) info.UserInventory = Inventory(call, call.profile).Items();
    if (wanted.GetUserData) info.UserData = VisibleProfileData(call, call.profile);
    if (wanted.GetTitleData) info.TitleData = PublicTitleData(call);
    if (wanted.GetUserVirtualCurrency) AddBalances(call, info);
    return info;
}

/// Whether this is the profile's first login to be completed.
bool Welcome(Call& call) {
    // Test and mark are one statement: the first call changes a row and returns true, and later
    // ones find `welcomed` set and change none.
    return call.db.Execute("UPDATE profiles SET welcomed = 1 WHERE id = ? AND NOT welcomed", call.profile) > 0;
}

FunctionPostLoginResult GetPostAuthData(Call& call, const FunctionPostLoginRequest& request) {
    // Called on its own line so that the mark is set even when the request's flag decides below.
    const bool justWelcomed = Welcome(call);
    const bool unnamed = DisplayNameOf(call, call.profile).empty();
    // With BACKEND_PROPERTY the client's own flag decides. Otherwise a player without a name still
    // counts as new, even if an earlier login was completed.
    const bool isNew = request.NewPlayerChecker == NewlyCreatedCheck::BACKEND_PROPERTY ? request.NewlyCreated
                                                                                       : justWelcomed || unnamed;
    // Testing `unnamed` as well keeps a generated name from replacing a chosen one when the
    // client's flag says new.
    if (isNew && unnamed && request.AuthGenerateName) GenerateDisplayName(call, call.profile, request.RandomNamePrefix);

    const FunctionFetchItemsResult& catalog = call.Get<Catalog>().Published();
    FunctionPostLoginResult result{catalog};
    result.ProfileID = call.profile;
    // Read again, because the name may have been generated just above.
    result.DisplayName = DisplayNameOf(call, call.profile);
    result.OverridedNewPlayerValue = isNew;
    result.CategoriesResult = catalog.Categories;
    if (request.LoadItems == LoadCatalogItems::SINGLE_CALL) result.ItemsResult = catalog.ItemsResult;
    if (request.PreloadAccountData) result.AvatarID = AvatarOf(call, call.profile).AvatarID;
    if (request.PreloadPlayerLevel) result.PlayerLevelInfo = LevelInfoOf(call, call.profile);
    result.ProfileChatData = Chats::StandingOf(call, call.profile);
    if (const std::optional<Clans::Membership> clan = Clans::MembershipOf(call, call.profile)) {
        result.ClanID = clan->clanID;
        result.ClanRoleID = clan->roleID;
        // Members get the clan's ID and their role in any case; the full description is added only
        // on request.
        if (request.PreloadClan) result.ClanEntity = Clans::Describe(call, clan->clanID, QuobClanConstraints::Full());
    }
    return result;
}

}  // namespace

LoginResult LogIn(Call& call, const std::string& profile, const CombinedInfoRequest& wanted) {
    // Comes before the ticket, so a banned player is refused without getting one.
    RequireNotBanned(call, profile);
    // A login may arrive without a player, so the call takes on the one just proved. With both set
    // alike, GetAccountInfo includes the private details.
    call.caller = call.profile = profile;
    const EntityKey entity{profile, std::string(QuobConstants::EntityPlayerType)};
    // Braces evaluate from left to right, so the ticket is issued before the data is gathered. The
    // false is NewlyCreated, which a login that makes an account sets afterwards.
    return {{profile, IssueTicket(call, profile), entity}, false, Gather(call, wanted)};
}

void AddLogin(Features& features) {
    // A write, although it mostly reads, because it marks the player as welcomed and may store a
    // name.
    features.Write(ServerFunctions::PostAuthMethod, Right::Owner, GetPostAuthData);
    features.Read(ServiceCalls::GetAccountInfo, Right::Player, GetAccountInfo);
}

}  // namespace vq::server
