/*
 * Makes `NetworkView` known to the content registry.
 */
#include "engine/content/registry.h"
#include "services/realtime/network_view.h"

namespace vq {

void RegisterRealtimeTypes() {
    RegisterTypes<NetworkView>();
}

}  // namespace vq
