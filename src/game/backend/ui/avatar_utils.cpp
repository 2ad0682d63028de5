#include "game/backend/ui/avatar_utils.h"

#include "engine/render/sprite.h"
#include "game/backend/core/config/icons_data.h"
#include "game/economy/currency/quob_currency_pack.h"
#include "game/economy/items/quob_base_item.h"
#include "protocol/accounts/avatars.h"
#include "protocol/economy/roulette.h"
#include "protocol/economy/store.h"

namespace vq::AvatarUtils {
namespace {

template <class Table>
std::shared_ptr<Sprite> Lookup(std::string_view id) {
    return Assets::Exists(Table::ResourcePath) ? QuobScriptable::Get<Table>().GetSprite(id) : nullptr;
}

}  // namespace

std::shared_ptr<Sprite> GetSprite(const QuobSpriteAvatar& avatar) {
    return Lookup<AvatarIcons>(avatar.ID);
}

std::shared_ptr<Sprite> GetSprite(const QuobBaseItem& item) {
    return Lookup<ItemsIcons>(item.ItemID);
}

std::shared_ptr<Sprite> GetSprite(const QuobCurrency& currency) {
    return Lookup<CurrencyIcons>(currency.Code);
}

std::shared_ptr<Sprite> GetSprite(const QuobCurrencyPack& pack) {
    return Lookup<CurrencyIcons>(pack.ID);
}

std::shared_ptr<Sprite> GetSprite(const QuobStoreItem& item) {
    return Lookup<StoreIcons>(item.ItemID);
}

std::shared_ptr<Sprite> GetSprite(const RoulettePosition& position) {
    return Lookup<ItemsIcons>(position.ID);
}

}  // namespace vq::AvatarUtils
