/*
 * Binds the `DeviceServices` accessors to the members of one `DesktopServices`, built on first use
 * and kept until the program ends, so references stay good and a changed setting reaches every
 * caller.
 */
#include "services/device/desktop/desktop_services.h"

#include "services/device/device_services.h"
#include "services/device/key_store.h"

namespace vq {

DesktopServices& DesktopServices::Get() {
    static DesktopServices services;
    return services;
}

GamesService& DeviceServices::GetGames() {
    return DesktopServices::Get().games;
}

AccountSignIn& DeviceServices::GetAccountSignIn() {
    return DesktopServices::Get().accountSignIn;
}

Analytics& DeviceServices::GetAnalytics() {
    return DesktopServices::Get().analytics;
}

Ads& DeviceServices::GetAds() {
    return DesktopServices::Get().ads;
}

Review& DeviceServices::GetReview() {
    return DesktopServices::Get().review;
}

bool DeviceServices::IsNetworkReachable() {
    return DesktopServices::Get().networkReachable;
}

std::string DeviceServices::UniqueIdentifier() {
    // Can throw `InputError`, when a new secret cannot be stored.
    return KeyStore::Secret("device");
}

}  // namespace vq
