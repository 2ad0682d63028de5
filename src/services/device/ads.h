/*
 * Interfaces between the game and a service for full-screen advertisements. Initialize, Load and
 * Show return nothing, so their outcome comes through the listener given with the request. The
 * order is Initialize, then Load for an ad unit, then Show, with a new Load before that unit is
 * shown again.
 */
#pragma once

#include <string>

#include "base/ref.h"

namespace vq {

// DesktopAds reports NotReady for showing a unit that is not loaded, and AlreadyShowing while an
// earlier one is still up.
enum class AdError { Unknown, NotInitialized, NoFill, NotReady, AlreadyShowing };
enum class AdCompletion { Skipped, Completed };

class AdInitializationListener {
public:
    virtual ~AdInitializationListener() = default;
    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed(AdError error, const std::string& message) = 0;
};

class AdLoadListener {
public:
    virtual ~AdLoadListener() = default;
    virtual void OnAdLoaded(const std::string& adUnit) = 0;
    virtual void OnAdFailedToLoad(const std::string& adUnit, AdError error, const std::string& message) = 0;
};

// In DesktopAds a refused show brings OnAdShowFailure alone; otherwise OnAdShowStart comes first
// and any click is told before completion.
class AdShowListener {
public:
    virtual ~AdShowListener() = default;
    virtual void OnAdShowFailure(const std::string& adUnit, AdError error, const std::string& message) = 0;
    virtual void OnAdShowStart(const std::string& adUnit) = 0;
    virtual void OnAdShowClick(const std::string& adUnit) = 0;
    /// Follows every start.
    virtual void OnAdShowComplete(const std::string& adUnit, AdCompletion completion) = 0;
};

/// Full-screen advertisements. A listener is a component, may be null, and is skipped once it is gone.
class Ads {
public:
    virtual ~Ads() = default;

    virtual bool IsSupported() const = 0;
    virtual bool IsInitialized() const = 0;
    virtual void Initialize(const std::string& gameId, bool testMode, Ref<AdInitializationListener> listener) = 0;
    virtual void Load(const std::string& adUnit, Ref<AdLoadListener> listener = {}) = 0;
    /// Uses up the loaded advertisement.
    virtual void Show(const std::string& adUnit, Ref<AdShowListener> listener = {}) = 0;
};

}  // namespace vq
