#pragma once

// The pictures that only the economy's windows show.

#include "game/backend/core/config/icons_data.h"

namespace vq {

/// By the store item's `ItemID`.
struct StoreIcons : IconsData {
    static constexpr std::string_view ResourcePath = "StoreIcons";
    RECORD(StoreIcons);
};

}  // namespace vq
