#pragma once

#include "game/backend/core/config/quob_scriptable.h"

namespace vq {

class Sprite;

struct IconData {
    std::string ID;
    std::shared_ptr<vq::Sprite> Sprite;
    RECORD(IconData, ID, Sprite);
};

/// Base of the tables of pictures.
struct IconsData : ExternalData {
    std::vector<IconData> AllSprites;
    RECORD(IconsData, AllSprites);

    /// Null for an id that is empty or unknown.
    std::shared_ptr<Sprite> GetSprite(std::string_view id) const { return SpriteIn(AllSprites, id); }

protected:
    static std::shared_ptr<Sprite> SpriteIn(const std::vector<IconData>& rows, std::string_view id) {
        return Lookup(rows, id, &IconData::Sprite);
    }
};

/// By avatar id.
struct AvatarIcons : IconsData {
    static constexpr std::string_view ResourcePath = "AvatarIcons";
    RECORD(AvatarIcons);
};

/// By currency code.
struct CurrencyIcons : IconsData {
    static constexpr std::string_view ResourcePath = "CurrencyIcons";
    RECORD(CurrencyIcons);
};

/// By item id.
struct ItemsIcons : IconsData {
    static constexpr std::string_view ResourcePath = "ItemsIcons";
    RECORD(ItemsIcons);
};
}  // namespace vq
