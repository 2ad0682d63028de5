#pragma once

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
class QuobCurrencyModule : public QuobModule {
public:
    /// When a balance may have changed.
    Event<const QuobCurrency&> OnCurrencyUpdated;

    /// None until the first fill, and after a logout.
    const std::optional<TextMap<QuobCurrency>>& CacheCurrencies() const { return cache_; }
    /// A balance of 0 for one that is not cached.
    QuobCurrency GetFromCache(const std::string& code) const;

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

    /// Refetches the balances and raises `OnCurrencyUpdated` for each code. A failure is silent.
    void ChangeRequest(const Amounts& changed);
    void ChangeRequest(const std::string& code) { ChangeRequest(Amounts{{code, 0}}); }

private:
    void Init() override;
    void OnLogout() override { cache_.reset(); }
    void OnLoginSuccess(const QuobLoginResult& login);
    auto AnnounceChange(std::string profileID, Done<QuobUpdateCurrencyResult> done);

    std::optional<TextMap<QuobCurrency>> cache_;
};

using ICurrency = QuobCurrencyModule;

}  // namespace vq
