/*
 * Registers the device services' component type `DeviceCard` with the content registry.
 */
#include "engine/content/registry.h"
#include "services/device/desktop/device_card.h"

namespace vq {

void RegisterDeviceServiceTypes() {
    RegisterTypes<DeviceCard>();
}

}  // namespace vq
