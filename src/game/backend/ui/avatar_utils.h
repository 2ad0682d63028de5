#pragma once

#include <memory>

namespace vq {

class QuobBaseItem;
class QuobCurrencyPack;
class Sprite;
struct QuobCurrency;
struct QuobSpriteAvatar;
struct QuobStoreItem;
struct RoulettePosition;

/// The picture of each kind of thing; null when its table is absent or has none.
namespace AvatarUtils {

std::shared_ptr<Sprite> GetSprite(const QuobSpriteAvatar& avatar);
/// For catalogue items and owned instances alike.
std::shared_ptr<Sprite> GetSprite(const QuobBaseItem& item);
std::shared_ptr<Sprite> GetSprite(const QuobCurrency& currency);
std::shared_ptr<Sprite> GetSprite(const QuobCurrencyPack& pack);
std::shared_ptr<Sprite> GetSprite(const QuobStoreItem& item);
std::shared_ptr<Sprite> GetSprite(const RoulettePosition& position);

}  // namespace AvatarUtils
}  // namespace vq
