#pragma once

#include "engine/math/color.h"
#include "game/backend/core/config/quob_scriptable.h"

namespace vq {

/// How the chat windows look.
struct ChatLocalConfig : QuobScriptable {
    static constexpr std::string_view ResourcePath = "Scriptable/Core/ChatLocalConfig";

    bool ShowDate = false;
    bool UseUniqueColor = false;  ///< Each speaker's name takes its own colour of `ColorTable`.
    Color DefaultTextColor, SystemTextColor, BubbleTextColor, TagTextColor, OwnerBubbleColor, SystemBubbleColor;
    std::vector<Color> ColorTable;
    RECORD(ChatLocalConfig, ShowDate, UseUniqueColor, DefaultTextColor, SystemTextColor, BubbleTextColor, TagTextColor,
           OwnerBubbleColor, SystemBubbleColor, ColorTable);
};

}  // namespace vq
