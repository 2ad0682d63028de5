/*
 * Chooses the icon table for each kind of thing and looks the picture up there through FromTable:
 * avatars and roulette positions go by ID, currencies by Code.
 */
#include "game/backend/ui/avatar_utils.h"

#include "game/backend/core/config/icons_data.h"
#include "protocol/accounts/avatars.h"
#include "protocol/economy/currency.h"
#include "protocol/economy/roulette.h"

namespace vq::AvatarUtils {

std::shared_ptr<Sprite> GetSprite(const QuobSpriteAvatar& avatar) {
    return FromTable<AvatarIcons>(avatar.ID);
}

std::shared_ptr<Sprite> GetSprite(const QuobCurrency& currency) {
    return FromTable<CurrencyIcons>(currency.Code);
}

std::shared_ptr<Sprite> GetSprite(const RoulettePosition& position) {
    return FromTable<ItemsIcons>(position.ID);
}

}  // namespace vq::AvatarUtils
