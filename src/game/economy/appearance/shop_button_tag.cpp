#include "game/economy/appearance/shop_button_tag.h"

#include "game/economy/appearance/shopfetcher.h"
#include "game/economy/local/g_item.h"

namespace vq {

void ShopButtonTag::OnEnable() {
    if (!shopfetcher::instance) return;
    // Prices come after the button is made, and what is owned with each fetch.
    Listen(shopfetcher::instance->waresChanged, &ShopButtonTag::Refresh);
    Refresh();
}

void ShopButtonTag::Refresh() {
    const GItem* item = GetInParents<GItem>();
    const bool owned = item && shopfetcher::instance->checkitem(item->ia);
    const bool forSale = item && !owned && item->price != -1;
    Owned->SetActive(owned);
    Price->SetActive(forSale);
    if (forSale) PriceLabel->SetText(std::to_string(item->price));
}

}  // namespace vq
