/*
 * Carries bans between caller and server: one call makes a ban, two lift bans and one lists them.
 * Making a ban answers with its `BanDetail`, whose `BanId` is what a `FunctionRevokeBanRequest`
 * names to lift that one. Lifting all of them needs only the base request.
 */
#pragma once

#include "protocol/requests.h"
#include "protocol/server_call.h"

namespace vq {

struct BanDetail {
    std::string ProfileID;
    bool Active = false;
    std::string BanId;
    std::optional<Date> Created;
    std::optional<Date> Expires;  ///< None for a ban without end.
    std::string Reason;
    RECORD(BanDetail, ProfileID, Active, BanId, Created, Expires, Reason);
};

/// Here `ProfileID` is the player to ban.
struct FunctionBanProfileRequest : FunctionBaseRequest {
    std::string Reason;
    // Whole hours and unsigned, so a day is 24 and no negative length can be held.
    uint32_t Hours = 0;  ///< 0 is for ever.
    RECORD(FunctionBanProfileRequest, Reason, Hours);
};

struct FunctionRevokeBanRequest : FunctionBaseRequest {
    std::string BanID;
    RECORD(FunctionRevokeBanRequest, BanID);
};

struct FunctionBanResult {
    std::vector<BanDetail> BanList;
    RECORD(FunctionBanResult, BanList);
};

}  // namespace vq

namespace vq::ServerFunctions {

inline constexpr ServerCall<FunctionBanProfileRequest, BanDetail> BanProfileMethod{"BanProfile"};
inline constexpr ServerCall<FunctionRevokeBanRequest, FunctionEmptyResult> RevokeBanProfileMethod{"RevokeBanProfile"};
inline constexpr ServerCall<FunctionBaseRequest, FunctionEmptyResult> RevokeAllBansProfileMethod{
    "RevokeAllBansProfile"};
inline constexpr ServerCall<FunctionBaseRequest, FunctionBanResult> GetProfileBansMethod{"GetProfileBans"};

}  // namespace vq::ServerFunctions
