#include "game/accounts/auth/device_identity.h"

#include "game/accounts/auth_data.h"
#include "services/device/device_services.h"
#include "services/device/key_store.h"

namespace vq {

std::string DeviceIdentity::DEVICE_ID() {
    if (QuobScriptable::Get<AuthData>().DeviceIdProvider == DeviceIdDataProvider::BACKEND_DEVICE_ID)
        return KeyStore::Secret("cloud-device");
    return DeviceServices::UniqueIdentifier();
}

}  // namespace vq
