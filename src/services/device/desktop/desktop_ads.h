#pragma once

#include <optional>
#include <set>

#include "services/device/ads.h"

namespace vq {

/// A desktop has no advertising network: by default every load answers, as a network with nothing to show does, that
/// there is no fill. With `fill` it shows the game's own house card instead, which can be closed at once. Nothing is
/// fetched or reported.
class DesktopAds : public Ads {
public:
    bool supported = true;
    bool fill = false;  ///< Loads succeed, and a show is the house card.
    /// Each makes that step fail.
    std::optional<AdError> initializeError, loadError, showError;

    bool IsSupported() const override { return supported; }
    bool IsInitialized() const override { return initialized_; }
    void Initialize(const std::string& gameId, bool testMode, Ref<AdInitializationListener> listener) override;
    void Load(const std::string& adUnit, Ref<AdLoadListener> listener) override;
    void Show(const std::string& adUnit, Ref<AdShowListener> listener) override;

private:
    std::optional<AdError> WhyNotShow(const std::string& adUnit) const;

    bool initialized_ = false;
    bool showing_ = false;
    std::set<std::string> loaded_;
};

}  // namespace vq
