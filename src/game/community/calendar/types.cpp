/*
 * Registers the calendar's prefab and icon data, badge, and window components with the engine's
 * type registry, so one call covers the whole feature.
 */
#include "engine/content/registry.h"
#include "engine/render/sprite.h"
#include "game/community/calendar/calendar_badge.h"
#include "game/community/calendar/calendar_tables.h"
#include "game/community/calendar/calendar_window.h"

namespace vq {

void RegisterCalendarTypes() {
    RegisterTypes<CalendarPrefabs, CalendarIcons, CalendarBadge>();
    RegisterTypes<CalendarTitle, CalendarSlot, CalendarScroller, CalendarTitleScroller, CalendarWindow>();
}

}  // namespace vq
