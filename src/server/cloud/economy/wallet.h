#pragma once

#include "protocol/economy/currency.h"
#include "server/cloud/call.h"

namespace vq::server {

/// One of the title's currencies.
struct CurrencyDefinition {
    std::string Name;  ///< As in "You don't have enough coins".
    int Starting = 0;
    int RechargeMax = 0;      ///< A balance below this gains one unit...
    int RechargeSeconds = 0;  ///< ...this often; 0 for never.
    RECORD(CurrencyDefinition, Name, Starting, RechargeMax, RechargeSeconds);
};
using CurrencyDefinitions = TextMap<CurrencyDefinition>;

/// Throws `InputError` unless the title has every currency of `amounts`. `where` names the document.
void CheckCurrencies(const Features& features, const Amounts& amounts, std::string_view where);

/// The balances of a profile or a clan. A change that cannot be made refuses the whole call.
class Wallet {
public:
    Wallet(Call& call, std::string owner) : call_(call), owner_(std::move(owner)) {}

    /// Every currency of the title, in its order.
    TextMap<QuobCurrency> Currencies() const;
    QuobCurrency Currency(const std::string& code) const;

    /// These take no negative amount, and return the new balance.
    QuobCurrency Add(const std::string& code, int64_t amount);
    QuobCurrency Spend(const std::string& code, int64_t amount);

    void Add(const Amounts& amounts);
    void Spend(const Amounts& amounts);

    /// For an owner that is deleted.
    void Erase();

private:
    struct Balance;
    Balance Read(const std::string& code) const;
    QuobCurrency Change(const std::string& code, int64_t by);

    Call& call_;
    std::string owner_;
};

/// For an amount that a request names.
int RequirePositive(int amount);

}  // namespace vq::server
