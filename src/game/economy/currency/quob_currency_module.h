#pragma once

#include "engine/scene/routine.h"
#include "game/backend/core/quob_module.h"
#include "game/economy/currency/quob_currency_pack.h"

namespace vq {

struct QuobLoginResult;

struct QuobGetCurrenciesResult : QuobBaseResult, FunctionCurrenciesResult {};
struct QuobUpdateCurrencyResult : QuobBaseResult, FunctionChangeCurrencyResult {};
/// Of granting a currency pack.
struct QuobGrandPackResult : QuobBaseResult, FunctionGrantCurrencyPackResult {};
struct QuobGetCurrenciesPacksResult : QuobBaseResult {
    std::vector<QuobCurrencyPack> Packs;
};

/// The signed-in player's balances. Nobody else writes them: whoever changes one asks for a refetch.
///
/// Every fetch announces each balance that it changed, whoever asked for it, so a view made from the cache at any
/// time stays true. A currency that refills by itself is fetched again when its next unit is due.
class QuobCurrencyModule : public QuobModule {
public:
    /// A balance that the server holds has not risen yet at its refill time: asked again after this, then after
    /// twice as long, up to `kLateRefillLongest`. Seconds.
    static constexpr float kLateRefillRetry = 2;
    static constexpr float kLateRefillLongest = 60;

    /// When a balance may have changed.
    Event<const QuobCurrency&> OnCurrencyUpdated;

    /// None until the first fill, and after a logout.
    const std::optional<TextMap<QuobCurrency>>& CacheCurrencies() const { return cache_; }
    /// A balance of 0 for one that is not cached.
    QuobCurrency GetFromCache(const std::string& code) const;
    /// The earliest unit that a cached balance below its maximum waits for, when it is fetched again.
    std::optional<Date> NextRefill() const;

    /// Replaces the cache.
    void GetProfileCurrencies(Done<QuobGetCurrenciesResult> done);
    /// Leaves the cache alone, whoever it is about.
    void GetProfileCurrencies(std::string profileID, Done<QuobGetCurrenciesResult> done);

    void AddCurrencyToProfile(std::string code, int amount, Done<QuobUpdateCurrencyResult> done);
    void AddCurrencyToProfile(std::string profileID, std::string code, int amount, Done<QuobUpdateCurrencyResult> done);
    void SubtractCurrencyFromProfile(std::string code, int amount, Done<QuobUpdateCurrencyResult> done);
    void SubtractCurrencyFromProfile(std::string profileID, std::string code, int amount,
                                     Done<QuobUpdateCurrencyResult> done);

    void GetCurrenciesPacks(Done<QuobGetCurrenciesPacksResult> done) { GetPacksByTag("", done); }
    /// Those whose first tag it is; all for an empty one.
    void GetPacksByTag(std::string tag, Done<QuobGetCurrenciesPacksResult> done);
    void GrantCurrencyPack(std::string packID, Done<QuobGrandPackResult> done);

    /// Refetches the balances and raises `OnCurrencyUpdated` for each code, and then for any other that changed. A
    /// failure is silent.
    void ChangeRequest(const Amounts& changed);
    void ChangeRequest(const std::string& code) { ChangeRequest(Amounts{{code, 0}}); }

private:
    void Init() override;
    void OnLogout() override;
    void OnLoginSuccess(const QuobLoginResult& login);
    auto AnnounceChange(std::string profileID, Done<QuobUpdateCurrencyResult> done);

    /// Fetches the signed-in player's balances into the cache, then announces the codes of `announced` that the answer
    /// holds, in their order, and every other code whose balance changed.
    void Fetch(Done<QuobGetCurrenciesResult> done, Amounts announced);
    /// Waits for the earliest refill that the cache expects, and fetches.
    void ScheduleRefill();
    Routine FetchAt(Date due, Lifetime login);

    std::optional<TextMap<QuobCurrency>> cache_;
    RoutineHandle refill_;
    float lateRetry_ = kLateRefillRetry;  ///< Seconds, while a refill is overdue.
};

using ICurrency = QuobCurrencyModule;

}  // namespace vq
