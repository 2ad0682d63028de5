/*
 * Registers the events badge, list, slot, drawer and window types in one call.
 */
#include "engine/content/registry.h"
#include "game/community/events/events_badge.h"
#include "game/community/events/events_window.h"

namespace vq {

void RegisterEventsTypes() {
    RegisterTypes<EventsBadge, EventsScroller, EventSlot, EventDetailDrawer, EventsWindow>();
}

}  // namespace vq
