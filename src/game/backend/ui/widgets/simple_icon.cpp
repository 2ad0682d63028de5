/*
 * Shows an item's or a currency's sprite from the matching icon table, or a count; each draw also
 * switches its own widget back on, which undoes an earlier hide.
 */
#include "game/backend/ui/widgets/simple_icon.h"

#include "game/backend/core/config/icons_data.h"

namespace vq {

void SimpleIcon::DrawItem(const std::string& itemID) {
    Draw(QuobScriptable::Get<ItemsIcons>().GetSprite(itemID));
}

void SimpleIcon::DrawCurrency(const std::string& currencyCode) {
    Draw(QuobScriptable::Get<CurrencyIcons>().GetSprite(currencyCode));
}

void SimpleIcon::DrawValue(const std::string& text) {
    Value->Object().SetActive(true);
    Value->SetText(text);
}

void SimpleIcon::Draw(const std::shared_ptr<Sprite>& sprite) {
    Icon->Object().SetActive(true);
    Icon->SetSprite(sprite);
}

}  // namespace vq
