#pragma once

// The pictures of the community's windows.

#include "game/backend/core/config/icons_data.h"

namespace vq {

/// By sticker id.
struct StickersIcons : IconsData {
    static constexpr std::string_view ResourcePath = "StickersIcons";
    RECORD(StickersIcons);
};

/// By event id.
struct EventsIcons : IconsData {
    static constexpr std::string_view ResourcePath = "EventsIcons";

    std::vector<IconData> BackgroundSprites;
    RECORD(EventsIcons, BackgroundSprites);

    std::shared_ptr<Sprite> GetBackgroundSprite(std::string_view id) const { return SpriteIn(BackgroundSprites, id); }
};

}  // namespace vq
