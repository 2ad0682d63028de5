#pragma once

#include "base/ordered_map.h"
#include "game/economy/currency/currency_item.h"

namespace vq {

enum class CurrencyDisplayOptions { ALL, SELECTED };

/// The signed-in player's balances, kept up to date.
class CurrencyPanel : public Component {
public:
    CurrencyDisplayOptions DisplayOption = CurrencyDisplayOptions::ALL;
    std::vector<std::string> SelectedCurrencies;  ///< The codes shown when only some are.
    COMPONENT(CurrencyPanel, DisplayOption, SelectedCurrencies);

    std::vector<Ref<CurrencyItem>> CurrenciesUI;  ///< In the order in which they were made.

    TextMap<QuobCurrency> GetSelectedCurrencies(const TextMap<QuobCurrency>& currencies) const;
    void SpawnItems(const TextMap<QuobCurrency>& currencies);
    void OnCurrencyUpdated(const QuobCurrency& currency);

private:
    void OnSceneStart() override;
};

}  // namespace vq
