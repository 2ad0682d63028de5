#pragma once

#include "protocol/conditions.h"
#include "protocol/custom_data.h"
#include "protocol/economy/purchase.h"
#include "protocol/server_call.h"

namespace vq {

struct StoreLimitationInfo {
    DatePeriod LimitPeriod = DatePeriod::Day;
    int MaxQuantity = 0;
    int LeftQuantity = 0;                ///< Purchases left in this period.
    std::optional<Date> ResetLimitDate;  ///< When the count starts again; far away for `AllTime`.
    RECORD(StoreLimitationInfo, LimitPeriod, MaxQuantity, LeftQuantity, ResetLimitDate);
};

struct QuobStoreItem : ICustomData {
    std::string ItemID;
    std::string StoreID;
    std::string DisplayName;
    std::string Description;
    bool HasQuantityLimit = false;
    std::optional<StoreLimitationInfo> Limitation;
    TextMap<int> Discounts;  ///< Percent by currency code, only to be shown...
    Amounts Prices;          ///< ...since these are what is left to pay.
    RECORD(QuobStoreItem, ItemID, StoreID, DisplayName, Description, HasQuantityLimit, Limitation, Discounts, Prices);

    bool HasDiscount(std::string_view currencyCode) const { return Discounts.Contains(currencyCode); }
    int GetDiscount(std::string_view currencyCode) const { return Discounts.ValueOr(currencyCode, 0); }
};

/// A store item that a player can buy once, and perhaps only for a while.
struct QuobSpecialOffer : QuobStoreItem {
    std::string OfferInstanceID;
    bool HasTimeLimit = false;
    int Duration = 0;  ///< Seconds.
    std::optional<Date> OfferEndDate;
    RECORD(QuobSpecialOffer, OfferInstanceID, HasTimeLimit, Duration, OfferEndDate);
};

struct QuobStoreTitle : ICustomData {
    std::string ID;
    std::string DisplayName;
    std::string Description;
    RECORD(QuobStoreTitle, ID, DisplayName, Description);
};

struct QuobStore : QuobStoreTitle {
    std::vector<QuobStoreItem> Items;
    RECORD(QuobStore, Items);
};

struct FunctionsGetStoresRequest : FunctionBaseRequest {
    int TimeZoneOffset = 0;  ///< Milliseconds ahead of UTC.
    RECORD(FunctionsGetStoresRequest, TimeZoneOffset);
};

struct FunctionsGetStoreRequest : FunctionsGetStoresRequest {
    std::string StoreID;
    RECORD(FunctionsGetStoreRequest, StoreID);
};

struct FunctionStoreItemRequest : FunctionsGetStoreRequest {
    std::string ItemID;
    RECORD(FunctionStoreItemRequest, ItemID);
};

struct FunctionValidateStorePurchaseRequest : FunctionStoreItemRequest {
    bool IsPack = false;
    RECORD(FunctionValidateStorePurchaseRequest, IsPack);
};

struct FunctionGetStoresResult {
    std::vector<QuobStore> Stores;
    RECORD(FunctionGetStoresResult, Stores);
};

struct FunctionGetStoreTitlesResult {
    std::vector<QuobStoreTitle> StoreTitles;
    RECORD(FunctionGetStoreTitlesResult, StoreTitles);
};

struct FunctionPreStorePurchaseResult {
    bool Available = false;
    RECORD(FunctionPreStorePurchaseResult, Available);
};

struct FunctionPostStorePurchaseResult : FunctionPostPurchaseResult {
    std::optional<StoreLimitationInfo> Limitation;
    RECORD(FunctionPostStorePurchaseResult, Limitation);
};

struct FunctionRevokeLimitationResult {
    std::string ProfileID;
    std::string StoreID;
    std::string ItemID;
    RECORD(FunctionRevokeLimitationResult, ProfileID, StoreID, ItemID);
};

struct FunctionSpecialOffersResult {
    std::vector<QuobSpecialOffer> Offers;
    RECORD(FunctionSpecialOffersResult, Offers);
};

struct FunctionGrantSpecialOfferResult {
    QuobSpecialOffer Offer;
    RECORD(FunctionGrantSpecialOfferResult, Offer);
};

struct FunctionStopOfferResult {
    std::string ItemID;
    std::string OfferInstance;
    RECORD(FunctionStopOfferResult, ItemID, OfferInstance);
};

struct FunctionStartOfferResult : FunctionStopOfferResult {
    std::optional<Date> EndDate;
    RECORD(FunctionStartOfferResult, EndDate);
};

}  // namespace vq

namespace vq::ServerFunctions {

inline constexpr ServerCall<FunctionsGetStoresRequest, FunctionGetStoresResult> GetAllStoresMethod{"GetAllStores"};
inline constexpr ServerCall<FunctionsGetStoresRequest, FunctionGetStoreTitlesResult> GetAllStoreTitlesMethod{
    "GetAllStoreTitles"};
inline constexpr ServerCall<FunctionsGetStoreRequest, QuobStore> GetStoreByIDMethod{"GetStoreByID"};
inline constexpr ServerCall<FunctionStoreItemRequest, QuobStoreItem> GetStoreItemByIDMethod{"GetStoreItemByID"};
inline constexpr ServerCall<FunctionStoreItemRequest, FunctionPreStorePurchaseResult> PreStorePurchaseProccessMethod{
    "PreStorePurchaseProccess"};
inline constexpr ServerCall<FunctionValidateStorePurchaseRequest, FunctionPostStorePurchaseResult>
    PostStorePurchaseProccessMethod{"PostStorePurchaseProccess"};
inline constexpr ServerCall<FunctionStoreItemRequest, FunctionRevokeLimitationResult> RevokeStoreItemLimitationMethod{
    "RevokeStoreItemLimitation"};
inline constexpr ServerCall<FunctionBaseRequest, FunctionSpecialOffersResult> GetSpecialOffersMethod{
    "GetSpecialOffers"};
inline constexpr ServerCall<FunctionIDRequest, FunctionGrantSpecialOfferResult> GrantSpecialOfferToProfileMethod{
    "GrantSpecialOfferToProfile"};
inline constexpr ServerCall<FunctionIDRequest, FunctionStartOfferResult> StartSpecialOfferMethod{"StartSpecialOffer"};
inline constexpr ServerCall<FunctionIDRequest, FunctionStopOfferResult> StopSpecialOfferMethod{"StopSpecialOffer"};

}  // namespace vq::ServerFunctions
