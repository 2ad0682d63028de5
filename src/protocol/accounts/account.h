#pragma once

#include "protocol/accounts/identity_token.h"
#include "protocol/requests.h"
#include "protocol/server_call.h"

namespace vq {

/// Who somebody claims to be with a provider, and the proof.
struct ProviderIdentity {
    IdentityProvider Provider{};
    std::string Token;            ///< The device id, custom id, server auth code, ticket or token.
    std::string ConnectionId;     ///< For `OpenID`.
    std::optional<int> IssuerId;  ///< For `Playstation`, as is the next.
    std::string RedirectUri;
    RECORD(ProviderIdentity, Provider, Token, ConnectionId, IssuerId, RedirectUri);
};

struct LinkProviderRequest : ProviderIdentity {
    bool ForceLink = false;  ///< Take the identity even from another player, and in place of an earlier one.
    RECORD(LinkProviderRequest, ForceLink);
};

struct UnlinkProviderRequest {
    IdentityProvider Provider{};
    RECORD(UnlinkProviderRequest, Provider);
};

/// Needs an e-mail address, a user name or both.
struct RegisterUserRequest {
    std::string Email;
    std::string Username;
    std::string Password;
    std::string DisplayName;
    RECORD(RegisterUserRequest, Email, Username, Password, DisplayName);
};

struct RegisterUserResult {
    std::string ProfileID;
    std::string Ticket;
    RECORD(RegisterUserResult, ProfileID, Ticket);
};

struct AccountRecoveryRequest {
    std::string Email;
    std::string TitleId;
    RECORD(AccountRecoveryRequest, Email, TitleId);
};

struct ResetPasswordRequest {
    std::string Code;  ///< From the recovery mail.
    std::string Password;
    RECORD(ResetPasswordRequest, Code, Password);
};

/// What everybody may know of a player.
struct UserTitleInfo {
    std::string DisplayName;
    std::string AvatarUrl;
    Date Created;
    RECORD(UserTitleInfo, DisplayName, AvatarUrl, Created);
};

/// The fields after `TitleInfo` are told only to the account's owner.
struct UserAccountInfo {
    std::string ProfileID;
    UserTitleInfo TitleInfo;
    std::string Email;
    std::string Username;
    std::vector<IdentityProvider> LinkedProviders;
    RECORD(UserAccountInfo, ProfileID, TitleInfo, Email, Username, LinkedProviders);
};

struct FunctionUpdateDisplayNameRequest : FunctionBaseRequest {
    std::string DisplayName;
    bool ProfanityCheck = false;
    RECORD(FunctionUpdateDisplayNameRequest, DisplayName, ProfanityCheck);
};

}  // namespace vq

namespace vq::ServerFunctions {

inline constexpr ServerCall<FunctionUpdateDisplayNameRequest, FunctionEmptyResult> UpdateProfileDisplayNameMethod{
    "UpdateProfileDisplayName"};
inline constexpr ServerCall<FunctionBaseRequest, FunctionEmptyResult> DeleteMasterPlayerAccountMethod{
    "DeleteMasterPlayerAccount"};
inline constexpr ServerCall<FunctionBaseRequest, FunctionEmptyResult> CheckHealthMethod{"CheckHealth"};

}  // namespace vq::ServerFunctions

namespace vq::ServiceCalls {

inline constexpr auto LinkProvider = ServiceCallOf<LinkProviderRequest, FunctionEmptyResult>("LinkProvider");
inline constexpr auto UnlinkProvider = ServiceCallOf<UnlinkProviderRequest, FunctionEmptyResult>("UnlinkProvider");
inline constexpr auto GetAccountInfo = ServiceCallOf<FunctionBaseRequest, UserAccountInfo>("GetAccountInfo");
inline constexpr auto UpdateDisplayName =
    ServiceCallOf<FunctionUpdateDisplayNameRequest, FunctionEmptyResult>("UpdateDisplayName");
inline constexpr auto RegisterUser = ServiceCallOf<RegisterUserRequest, RegisterUserResult>("RegisterUser");
inline constexpr auto SendAccountRecoveryEmail =
    ServiceCallOf<AccountRecoveryRequest, FunctionEmptyResult>("SendAccountRecoveryEmail");
inline constexpr auto ResetPassword = ServiceCallOf<ResetPasswordRequest, FunctionEmptyResult>("ResetPassword");

}  // namespace vq::ServiceCalls
