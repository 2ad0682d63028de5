/*
 * Finds sprites by id, with a separate icon table for items, currency packs and store items, so an
 * id listed in one table is not found through another.
 */
#include "game/economy/items/item_sprites.h"

#include "game/backend/core/config/icons_data.h"
#include "game/economy/currency/quob_currency_pack.h"
#include "game/economy/economy_icons.h"
#include "game/economy/items/quob_base_item.h"
#include "protocol/economy/store.h"

namespace vq::AvatarUtils {

std::shared_ptr<Sprite> GetSprite(const QuobBaseItem& item) {
    return FromTable<ItemsIcons>(item.ItemID);
}

std::shared_ptr<Sprite> GetSprite(const QuobCurrencyPack& pack) {
    return FromTable<CurrencyIcons>(pack.ID);
}

std::shared_ptr<Sprite> GetSprite(const QuobStoreItem& item) {
    return FromTable<StoreIcons>(item.ItemID);
}

}  // namespace vq::AvatarUtils
