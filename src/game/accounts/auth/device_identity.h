#pragma once

#include <string>

namespace vq {

class DeviceIdentity {
public:
    /// The device's own id or the cloud client's, as `AuthData::DeviceIdProvider` says at this moment. A secret.
    static std::string DEVICE_ID();
};

}  // namespace vq
