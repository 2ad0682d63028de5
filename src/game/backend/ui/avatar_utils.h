#pragma once

#include <memory>

#include "engine/content/asset.h"
#include "engine/render/sprite.h"
#include "game/backend/core/config/quob_scriptable.h"

namespace vq {

struct QuobCurrency;
struct QuobSpriteAvatar;
struct RoulettePosition;

/// The picture of each kind of thing; null when its table is absent or has none. The economy adds its own kinds.
namespace AvatarUtils {

std::shared_ptr<Sprite> GetSprite(const QuobSpriteAvatar& avatar);
std::shared_ptr<Sprite> GetSprite(const QuobCurrency& currency);
std::shared_ptr<Sprite> GetSprite(const RoulettePosition& position);

/// The picture that `Table`, a table of icons, holds for `id`.
template <class Table>
std::shared_ptr<Sprite> FromTable(std::string_view id) {
    return Assets::Exists(Table::ResourcePath) ? QuobScriptable::Get<Table>().GetSprite(id) : nullptr;
}

}  // namespace AvatarUtils
}  // namespace vq
