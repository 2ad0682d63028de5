#pragma once

#include "services/device/account_sign_in.h"
#include "services/device/ads.h"
#include "services/device/analytics.h"
#include "services/device/games_service.h"
#include "services/device/review.h"

namespace vq {

/// The services of the device that the game runs on. Each platform defines these in its own folder.
class DeviceServices {
public:
    static GamesService& GetGames();
    static AccountSignIn& GetAccountSignIn();
    static Analytics& GetAnalytics();
    static Ads& GetAds();
    static Review& GetReview();
    static bool IsNetworkReachable();
    /// A secret: it is a whole login once it has been linked.
    static std::string UniqueIdentifier();
};

}  // namespace vq
