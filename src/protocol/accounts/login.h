#pragma once

#include "protocol/accounts/account.h"
#include "protocol/accounts/profile_data.h"
#include "protocol/economy/currency.h"
#include "protocol/economy/item_instance.h"
#include "protocol/server_call.h"

namespace vq {

/// Which parts of `CombinedInfo` a login should bring along.
struct CombinedInfoRequest {
    bool GetUserAccountInfo = false;
    bool GetPlayerProfile = false;
    bool GetPlayerStatistics = false;
    bool GetUserInventory = false;
    bool GetUserData = false;
    bool GetTitleData = false;
    bool GetUserVirtualCurrency = false;
    RECORD(CombinedInfoRequest, GetUserAccountInfo, GetPlayerProfile, GetPlayerStatistics, GetUserInventory,
           GetUserData, GetTitleData, GetUserVirtualCurrency);
};

struct CombinedInfo {
    std::optional<UserAccountInfo> AccountInfo;
    std::optional<UserTitleInfo> PlayerProfile;
    TextMap<int> PlayerStatistics;
    std::vector<ItemInstance> UserInventory;
    TextMap<UserDataRecord> UserData;
    TextMap<std::string> TitleData;
    TextMap<int> UserVirtualCurrency;
    TextMap<CurrencyRecharge> UserVirtualCurrencyRechargeTimes;
    RECORD(CombinedInfo, AccountInfo, PlayerProfile, PlayerStatistics, UserInventory, UserData, TitleData,
           UserVirtualCurrency, UserVirtualCurrencyRechargeTimes);
};

/// By `Email` or by `Username`, as the call's name says. It never makes an account.
struct PasswordLoginRequest {
    std::string Email;
    std::string Username;
    std::string Password;
    TextMap<std::string> CustomTags;  ///< The game's notes on the login. The service keeps none of them.
    CombinedInfoRequest InfoRequestParameters;
    RECORD(PasswordLoginRequest, Email, Username, Password, CustomTags, InfoRequestParameters);
};

struct ProviderLoginRequest : ProviderIdentity {
    bool CreateAccount = false;
    CombinedInfoRequest InfoRequestParameters;
    RECORD(ProviderLoginRequest, CreateAccount, InfoRequestParameters);
};

struct EntityKey {
    std::string Id;
    std::string Type;
    RECORD(EntityKey, Id, Type);
};

/// A player's standing with the service. The ticket is a secret: never log one of these.
struct AuthenticationContext {
    std::string ProfileID;
    std::string Ticket;
    EntityKey Entity;
    RECORD(AuthenticationContext, ProfileID, Ticket, Entity);
};

struct LoginResult : AuthenticationContext {
    bool NewlyCreated = false;
    CombinedInfo InfoResultPayload;
    RECORD(LoginResult, NewlyCreated, InfoResultPayload);
};

}  // namespace vq

namespace vq::ServiceCalls {

inline constexpr auto LoginWithProvider = ServiceCallOf<ProviderLoginRequest, LoginResult>("LoginWithProvider");
inline constexpr auto LoginWithEmailAddress = ServiceCallOf<PasswordLoginRequest, LoginResult>("LoginWithEmailAddress");
inline constexpr auto LoginWithUsername = ServiceCallOf<PasswordLoginRequest, LoginResult>("LoginWithUsername");
/// Ends the ticket that it is sent with, and no other.
inline constexpr auto Logout = ServiceCallOf<FunctionBaseRequest, FunctionEmptyResult>("Logout");

}  // namespace vq::ServiceCalls
