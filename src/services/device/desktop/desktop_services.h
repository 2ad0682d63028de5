#pragma once

#include "services/device/desktop/desktop_ads.h"
#include "services/device/desktop/desktop_analytics.h"
#include "services/device/desktop/desktop_review.h"
#include "services/device/desktop/desktop_sign_in.h"

namespace vq {

/// What stands behind `DeviceServices` on a desktop. Their public fields say how they behave, and can be set before
/// the game starts.
struct DesktopServices {
    static DesktopServices& Get();

    DesktopGamesService games;
    DesktopAccountSignIn accountSignIn;
    DesktopAnalytics analytics;
    DesktopAds ads;
    DesktopReview review;
    /// The built-in server needs no network, and a call to another finds out for itself.
    bool networkReachable = true;
};

}  // namespace vq
