/*
 * Plays the ads service on the desktop, with a device card as the advertisement and failures
 * chosen by fields such as loadError and fill. Each request works inside a Later callback, on
 * copies of its arguments and the state found then.
 */
#include "services/device/desktop/desktop_ads.h"

#include "services/device/desktop/device_card.h"
#include "services/device/desktop/later.h"

namespace vq {

void DesktopAds::Initialize(const std::string& /*gameId*/, bool /*testMode*/, Ref<AdInitializationListener> listener) {
    Later([=, this] {
        initialized_ = !initializeError;
        if (!listener) return;
        if (initializeError) return listener->OnInitializationFailed(*initializeError, "The ads service did not start");
        listener->OnInitializationComplete();
    });
}

void DesktopAds::Load(const std::string& adUnit, Ref<AdLoadListener> listener) {
    Later([=, this] {
        // NotInitialized outranks loadError, and both outrank NoFill.
        std::optional<AdError> error = initialized_ ? loadError : AdError::NotInitialized;
        if (!error && !fill) error = AdError::NoFill;
        // Recorded even without a listener. Loading a unit twice still allows one show.
        if (!error) loaded_.insert(adUnit);
        if (!listener) return;
        if (error) return listener->OnAdFailedToLoad(adUnit, *error, "No advertisement was loaded");
        listener->OnAdLoaded(adUnit);
    });
}

void DesktopAds::Show(const std::string& adUnit, Ref<AdShowListener> listener) {
    Later([=, this] {
        if (const std::optional<AdError> error = WhyNotShow(adUnit)) {
            if (listener) listener->OnAdShowFailure(adUnit, *error, "No advertisement was shown");
            return;
        }
        DeviceCard::Show("device/house_ad", [=, this](bool clicked) {
            // Cleared before the listener hears of it, so a Show it asks for in turn is not
            // refused as AlreadyShowing.
            showing_ = false;
            if (listener && clicked) listener->OnAdShowClick(adUnit);
            if (listener) listener->OnAdShowComplete(adUnit, clicked ? AdCompletion::Completed : AdCompletion::Skipped);
        });
        showing_ = true;
        // Reached only when the show goes ahead; a refused one leaves the unit loaded.
        loaded_.erase(adUnit);
        if (listener) listener->OnAdShowStart(adUnit);
    });
}

// Empty means go ahead. An unloaded unit asked for during another show gets AlreadyShowing, as
// that is checked first.
std::optional<AdError> DesktopAds::WhyNotShow(const std::string& adUnit) const {
    if (showing_) return AdError::AlreadyShowing;
    if (!loaded_.contains(adUnit)) return AdError::NotReady;
    return showError;
}

}  // namespace vq
