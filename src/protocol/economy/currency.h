#pragma once

#include "protocol/requests.h"
#include "protocol/server_call.h"

namespace vq {

/// Amounts by currency code, or counts by item or instance id.
using Amounts = TextMap<uint32_t>;

inline void AddAmounts(Amounts& sum, const Amounts& more) {
    for (const auto& [key, amount] : more) sum[key] += amount;
}

struct QuobPrice {
    std::string CurrencyID;
    int CurrencyValue = 0;
    RECORD(QuobPrice, CurrencyID, CurrencyValue);

    bool IsValid() const { return !CurrencyID.empty(); }
};

/// The login answer's account of a currency that refills over time.
struct CurrencyRecharge {
    int RechargeMax = 0;
    std::optional<Date> RechargeTime;
    int SecondsToRecharge = 0;
    RECORD(CurrencyRecharge, RechargeMax, RechargeTime, SecondsToRecharge);
};

/// A balance.
struct QuobCurrency {
    std::string Code;
    int Value = 0;
    bool Rechargeable = false;
    int MaxRecharge = 0;               ///< Refilling stops here; gifts may go beyond.
    std::optional<Date> RechargeTime;  ///< When the next unit comes back; none while the balance is full.
    int SecondsToRecharge = 0;         ///< The same as a span, when the service answered.
    RECORD(QuobCurrency, Code, Value, Rechargeable, MaxRecharge, RechargeTime, SecondsToRecharge);

    static QuobCurrency Default(std::string code) { return Create(std::move(code), 0); }
    static QuobCurrency Create(std::string code, int value) { return {std::move(code), value}; }

    bool IsMaxRecharge() const { return Rechargeable && Value >= MaxRecharge; }
    /// Whole seconds, negative once the moment has passed; 0 when nothing is coming.
    int GetSecondsToNextRecharge(Date now) const;
    /// "12", or "3/5" for a rechargeable currency.
    std::string ToString() const;
};

struct FunctionChangeCurrencyRequest : FunctionBaseRequest {
    std::string Code;
    int Amount = 0;
    RECORD(FunctionChangeCurrencyRequest, Code, Amount);
};

struct FunctionChangeCurrencyResult {
    std::string TargetID;
    int BalanceChange = 0;  ///< Negative for a subtraction.
    QuobCurrency UpdatedCurrency;
    RECORD(FunctionChangeCurrencyResult, TargetID, BalanceChange, UpdatedCurrency);
};

struct FunctionCurrenciesResult {
    std::string TargetID;
    TextMap<QuobCurrency> Currencies;
    RECORD(FunctionCurrenciesResult, TargetID, Currencies);
};

struct FunctionGrantItemRequest : FunctionBaseRequest {
    std::string ItemID;
    RECORD(FunctionGrantItemRequest, ItemID);
};

struct FunctionGrantCurrencyPackResult {
    std::string ProfileID;
    Amounts GrantedCurrencies;
    RECORD(FunctionGrantCurrencyPackResult, ProfileID, GrantedCurrencies);
};

}  // namespace vq

namespace vq::ServerFunctions {

inline constexpr ServerCall<FunctionGrantItemRequest, FunctionGrantCurrencyPackResult> GrantCurrencyPackMethod{
    "GrantCurrencyPack"};
inline constexpr ServerCall<FunctionBaseRequest, FunctionCurrenciesResult> GetProfileCurrencyMethod{
    "GetProfileVirtualCurrency"};
inline constexpr ServerCall<FunctionChangeCurrencyRequest, FunctionChangeCurrencyResult> AddProfileCurrencyMethod{
    "AddProfileVirtualCurrency"};
inline constexpr ServerCall<FunctionChangeCurrencyRequest, FunctionChangeCurrencyResult> SubtractProfileCurrencyMethod{
    "SubtractProfileVirtualCurrency"};

}  // namespace vq::ServerFunctions
