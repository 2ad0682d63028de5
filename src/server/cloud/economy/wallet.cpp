/*
 * Keeps the balances of profiles and clans, some of which refill by themselves over time. A row
 * holds an amount and the time from which the next unit is awaited; `Read` works out from these
 * what the balance is now. Every addition and payment goes through `Change`, which checks the
 * range, records the change in the ledger and writes the row. Reading writes nothing, so the
 * stored amount can lag behind the one shown.
 */
#include "server/cloud/economy/wallet.h"

#include "server/cloud/economy/ledger.h"
#include "server/cloud/feature.h"

namespace vq::server {
namespace {

using std::chrono::seconds;

// Zero passes, so that a free price or an empty reward is no error. Amounts in requests go through
// the stricter `RequirePositive`.
int64_t NotNegative(int64_t amount) {
    if (amount < 0) Refuse(ServiceCode::InvalidParams, ErrorCode::INVALID_INPUT, "The amount is negative");
    return amount;
}

FunctionCurrenciesResult GetCurrencies(Call& call) {
    return {call.profile, Wallet(call, call.profile).Currencies()};
}

FunctionChangeCurrencyResult AddCurrency(Call& call, const FunctionChangeCurrencyRequest& request) {
    const int amount = RequirePositive(request.Amount);
    return {call.profile, amount, Wallet(call, call.profile).Add(request.Code, amount)};
}

FunctionChangeCurrencyResult SubtractCurrency(Call& call, const FunctionChangeCurrencyRequest& request) {
    const int amount = RequirePositive(request.Amount);
    return {call.profile, -amount, Wallet(call, call.profile).Spend(request.Code, amount)};
}

// Writes a row even for a balance of 0. Without one, a currency that recharges would count as full
// instead of empty.
void GrantStartingBalances(Call& call) {
    for (const auto& [code, currency] : call.Get<CurrencyDefinitions>()) {
        call.db.Execute("INSERT INTO wallets VALUES (?, ?, ?, ?)", call.profile, code, currency.Starting, call.now);
        Ledger::Currency(call, call.profile, code, currency.Starting);
    }
}

}  // namespace

/// Recharging is worked out on each read, so only a change is ever stored.
struct Wallet::Balance {
    const CurrencyDefinition& currency;
    int64_t amount;
    Date since;      ///< When the wait for the next unit began.
    int64_t stored;  ///< What the wallet's row holds, before recharging; 0 without one.

    // A balance may lie above `RechargeMax`, through a grant for instance. It then simply stops
    // refilling.
    bool IsRecharging() const { return currency.RechargeSeconds > 0 && amount < currency.RechargeMax; }

    void RechargeUntil(Date now) {
        if (IsRecharging() && now > since) {
            const int64_t units = (now - since) / seconds(currency.RechargeSeconds);
            amount = std::min<int64_t>(amount + units, currency.RechargeMax);
            // Moves on by whole units alone, so that a wait already begun is kept. With a unit
            // every 60 seconds, a balance of 2 becomes 4 after 150 seconds, and `since` moves by
            // 120: the next unit is due in 30.
            since += units * seconds(currency.RechargeSeconds);
        }
        // A full balance waits for nothing. Once something is spent, the first unit takes the full
        // time from then on.
        if (!IsRecharging()) since = now;
    }

    QuobCurrency Shown(const std::string& code, Date now) const {
        // The cast loses nothing, as `Change` keeps balances within an `int`.
        QuobCurrency shown{code, static_cast<int>(amount), currency.RechargeSeconds > 0, currency.RechargeMax};
        if (IsRecharging()) {
            shown.RechargeTime = since + seconds(currency.RechargeSeconds);
            shown.SecondsToRecharge = shown.GetSecondsToNextRecharge(now);
        }
        return shown;
    }
};

TextMap<QuobCurrency> Wallet::Currencies() const {
    TextMap<QuobCurrency> currencies;
    for (const auto& [code, currency] : call_.Get<CurrencyDefinitions>()) currencies.Append(code) = Currency(code);
    return currencies;
}

QuobCurrency Wallet::Currency(const std::string& code) const {
    return Read(code).Shown(code, call_.now);
}

QuobCurrency Wallet::Add(const std::string& code, int64_t amount) {
    return Change(code, NotNegative(amount));
}

QuobCurrency Wallet::Spend(const std::string& code, int64_t amount) {
    return Change(code, -NotNegative(amount));
}

void Wallet::Add(const Amounts& amounts) {
    for (const auto& [code, amount] : amounts) Add(code, amount);
}

void Wallet::Spend(const Amounts& amounts) {
    // Earlier currencies are already written when a later one falls short, so this relies on the
    // refusal undoing the whole call.
    for (const auto& [code, amount] : amounts) Spend(code, amount);
}

void Wallet::Erase() {
    call_.db.Execute("DELETE FROM wallets WHERE owner = ?", owner_);
}

Wallet::Balance Wallet::Read(const std::string& code) const {
    const CurrencyDefinition* currency = call_.Get<CurrencyDefinitions>().Find(code);
    if (!currency) Refuse(ServiceCode::InvalidParams, ErrorCode::INVALID_INPUT, "There is no such currency");
    // Without a row it has been recharging for ever, and so is full.
    const auto [amount, since] =
        call_.db.One<int64_t, Date>("SELECT amount, since FROM wallets WHERE owner = ? AND code = ?", owner_, code)
            .value_or(std::tuple<int64_t, Date>());
    Balance balance{*currency, amount, since, amount};
    balance.RechargeUntil(call_.now);
    return balance;
}

// Takes a signed change, and works on the recharged balance, so units gained since the last write
// can be spent.
QuobCurrency Wallet::Change(const std::string& code, int64_t by) {
    Balance balance = Read(code);
    const std::string& name = balance.currency.Name;
    if (-by > balance.amount)
        Refuse(ServiceCode::InsufficientFunds, ErrorCode::INSUFFICIENT_FUNDS, "You don't have enough " + name);
    // Compares with the room that is left, because adding first could overflow for a huge `by`.
    if (by > std::numeric_limits<int>::max() - balance.amount)
        Refuse(ServiceCode::InvalidParams, ErrorCode::INVALID_INPUT, "There is no room for more " + name);
    balance.amount += by;
    // Units that recharged since the row was written count as a change of their own.
    Ledger::Currency(call_, owner_, code, balance.amount - by - balance.stored);
    Ledger::Currency(call_, owner_, code, by);
    call_.db.Execute("INSERT INTO wallets VALUES (?1, ?2, ?3, ?4) ON CONFLICT DO UPDATE SET amount = ?3, since = ?4",
                     owner_, code, balance.amount, balance.since);
    return balance.Shown(code, call_.now);
}

int RequirePositive(int amount) {
    if (amount <= 0) Refuse(ServiceCode::InvalidParams, ErrorCode::INVALID_INPUT, "The amount must be positive");
    return amount;
}

// Looks at the codes alone; the amounts are left to the caller.
void CheckCurrencies(const Features& features, const Amounts& amounts, std::string_view where) {
    for (const auto& [code, amount] : amounts) {
        if (!features.Get<CurrencyDefinitions>().Contains(code))
            throw InputError("the title's {} names the unknown currency '{}'", where, code);
    }
}

void AddWallets(Features& features) {
    // An owner can also be a clan, so the table does not refer to `profiles`. Rows therefore do
    // not vanish with a profile, and the handler for deleted accounts erases them.
    features.Migrate("wallets", {R"(
        CREATE TABLE wallets (
            owner TEXT NOT NULL,
            code TEXT NOT NULL,
            amount INTEGER NOT NULL CHECK (amount >= 0),
            since INTEGER NOT NULL,
            PRIMARY KEY (owner, code)
        ) WITHOUT ROWID)"});
    features.Load<CurrencyDefinitions>("QuobCurrencies");
    features.OnAccountCreated(GrantStartingBalances);
    features.OnAccountDeleted([](Call& call) { Wallet(call, call.profile).Erase(); });
    features.Read(ServerFunctions::GetProfileCurrencyMethod, Right::Player, GetCurrencies);
    features.Write(ServerFunctions::AddProfileCurrencyMethod, Right::Operator, AddCurrency);
    // Players may spend from their own wallet, but adding to it takes an operator.
    features.Write(ServerFunctions::SubtractProfileCurrencyMethod, Right::Owner, SubtractCurrency);
}

}  // namespace vq::server
