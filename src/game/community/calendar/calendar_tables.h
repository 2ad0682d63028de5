#pragma once

#include "engine/scene/component.h"
#include "game/backend/core/config/icons_data.h"
#include "game/backend/core/config/quob_scriptable.h"

namespace vq {

/// The daily bonus' window, its row of calendars and its row of days.
struct CalendarPrefabs : QuobScriptable {
    static constexpr std::string_view ResourcePath = "Scriptable/CalendarPrefabs";
    Ref<SceneObject> CalendarWindow, CalendarTitle, CalendarSlot;
    RECORD(CalendarPrefabs, CalendarWindow, CalendarTitle, CalendarSlot);
};

/// By calendar id.
struct CalendarIcons : IconsData {
    static constexpr std::string_view ResourcePath = "CalendarIcons";
    RECORD(CalendarIcons);
};

}  // namespace vq
