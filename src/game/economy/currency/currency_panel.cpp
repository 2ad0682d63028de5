/*
 * Fills the currency panel at scene start and passes later balance changes to its items. Depending
 * on PreloadCurrency, the balances come from the module's cache or from one request to the server;
 * both ways go through the same selection and spawning. Updates reach only items already made and
 * never add one.
 */
#include "game/economy/currency/currency_panel.h"

#include "engine/content/templates.h"
#include "game/accounts/auth_data.h"
#include "game/backend/ui/window_request.h"
#include "game/economy/currency/quob_currency_module.h"
#include "game/economy/economy_prefabs.h"

namespace vq {

void CurrencyPanel::OnSceneStart() {
    ICurrency& currencies = QuobModule::Get<ICurrency>();
    currencies.OnCurrencyUpdated.Add(this, &CurrencyPanel::OnCurrencyUpdated);
    if (QuobScriptable::Get<AuthData>().PreloadCurrency) {
        // None before the first fill, which shows as no balances.
        return SpawnItems(GetSelectedCurrencies(currencies.CacheCurrencies().value_or(TextMap<QuobCurrency>())));
    }
    // It asks once for the scene, so an answer that finds it hidden still fills it; without one it stays empty.
    const auto fill = [this](const QuobGetCurrenciesResult& result) {
        if (result.IsSuccess) SpawnItems(GetSelectedCurrencies(result.Currencies));
    };
    currencies.GetProfileCurrencies(Ask(this, fill, LateAnswer::Take, OnFailure::Handle));
}

TextMap<QuobCurrency> CurrencyPanel::GetSelectedCurrencies(const TextMap<QuobCurrency>& currencies) const {
    // With SELECTED, codes outside the list are dropped, and a listed code that the player's
    // balances lack gets no entry.
    if (DisplayOption == CurrencyDisplayOptions::ALL) return currencies;
    TextMap<QuobCurrency> selected;
    for (const auto& [code, currency] : currencies) {
        if (std::ranges::count(SelectedCurrencies, code)) selected[code] = currency;
    }
    return selected;
}

// This appends to what is already there and clears nothing, so a second call would show each
// currency twice.
void CurrencyPanel::SpawnItems(const TextMap<QuobCurrency>& currencies) {
    const SceneObject& view = *QuobScriptable::Get<CurrencyPrefabs>().CurrencyItem;
    for (const auto& [code, currency] : currencies) {
        auto& item = Instantiate(view, &Object()).Require<CurrencyItem>();
        item.Display(currency);
        CurrenciesUI.emplace_back(&item);
    }
}

void CurrencyPanel::OnCurrencyUpdated(const QuobCurrency& currency) {
    // Each update is offered to all the items; the one with the matching code takes it and the
    // rest ignore it.
    for (const Ref<CurrencyItem>& item : CurrenciesUI) {
        if (item) item->UpdateCurrency(currency);
    }
}

}  // namespace vq
