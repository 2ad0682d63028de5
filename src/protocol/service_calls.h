#pragma once

#include "protocol/wire.h"

/// The calls of the cloud service itself, as opposed to the title's server functions.
namespace vq::ServiceCalls {

inline constexpr Endpoint LoginWithEmailAddress = ServiceCall("LoginWithEmailAddress");
inline constexpr Endpoint LoginWithUsername = ServiceCall("LoginWithUsername");
inline constexpr Endpoint LoginWithProvider = ServiceCall("LoginWithProvider");
inline constexpr Endpoint RegisterUser = ServiceCall("RegisterUser");
inline constexpr Endpoint SendAccountRecoveryEmail = ServiceCall("SendAccountRecoveryEmail");
inline constexpr Endpoint ResetPassword = ServiceCall("ResetPassword");
inline constexpr Endpoint LinkProvider = ServiceCall("LinkProvider");
inline constexpr Endpoint UnlinkProvider = ServiceCall("UnlinkProvider");
/// Ends the ticket that it is sent with, and no other.
inline constexpr Endpoint Logout = ServiceCall("Logout");
inline constexpr Endpoint GetAccountInfo = ServiceCall("GetAccountInfo");
inline constexpr Endpoint UpdateDisplayName = ServiceCall("UpdateDisplayName");

inline constexpr Endpoint GetCatalogItems = ServiceCall("GetCatalogItems");
inline constexpr Endpoint PurchaseItem = ServiceCall("PurchaseItem");

inline constexpr Endpoint GetRealtimeToken = ServiceCall("GetRealtimeToken");

}  // namespace vq::ServiceCalls
