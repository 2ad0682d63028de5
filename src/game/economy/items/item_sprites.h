#pragma once

#include "game/backend/ui/avatar_utils.h"

namespace vq {

class QuobBaseItem;
class QuobCurrencyPack;
struct QuobStoreItem;

namespace AvatarUtils {

/// For catalogue items and owned instances alike.
std::shared_ptr<Sprite> GetSprite(const QuobBaseItem& item);
std::shared_ptr<Sprite> GetSprite(const QuobCurrencyPack& pack);
std::shared_ptr<Sprite> GetSprite(const QuobStoreItem& item);

}  // namespace AvatarUtils
}  // namespace vq
