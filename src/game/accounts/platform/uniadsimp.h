#pragma once

#include "engine/scene/component.h"
#include "services/device/ads.h"

namespace vq {

/// Shows the advertisements and asks for a review. The first one made lasts as long as the game.
///
/// The first play of the game scene asks for a review; each later one, and `GameManager::adad`, for an advertisement.
class uniadsimp : public Component, public AdInitializationListener, public AdLoadListener, public AdShowListener {
public:
    /// The live instance.
    static inline Ref<uniadsimp> ins;
    /// Switches advertisements off.
    static inline bool disad = false;

    std::string _androidGameId;
    std::string _iOSGameId;  ///< Not read.
    bool _testMode = true;
    std::string _androidAdUnitId = "firstv";
    std::string _iOsAdUnitId = "Interstitial_iOS";  ///< For a platform that the game is not built for.
    COMPONENT(uniadsimp, _androidGameId, _iOSGameId, _testMode, _androidAdUnitId, _iOsAdUnitId);

    /// Asks for an advertisement. It comes two seconds later, if one is loaded.
    static void adad();
    /// Asks for a review, and notes in "horserev" when the prompt was completed. Any component may run it.
    static Routine reviewiste();

    void InitializeAds();
    void showinterstitial();
    /// These two have no listener, so they neither pause the game nor make `adad` ready.
    void LoadAd();
    void ShowAd();
    OPERATIONS(InitializeAds, showinterstitial, LoadAd, ShowAd);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnSceneLoaded(int index);
    /// Shows the advertisement after `waitTime` seconds.
    Routine WaitAndPrint(float waitTime);

    void OnInitializationComplete() override;
    void OnInitializationFailed(AdError error, const std::string& message) override;
    void OnAdLoaded(const std::string& adUnit) override;
    void OnAdFailedToLoad(const std::string& adUnit, AdError error, const std::string& message) override;
    void OnAdShowFailure(const std::string& adUnit, AdError error, const std::string& message) override;
    void OnAdShowStart(const std::string& adUnit) override;
    void OnAdShowClick(const std::string& adUnit) override;
    void OnAdShowComplete(const std::string& adUnit, AdCompletion completion) override;

    std::string _adUnitId;
    bool adready = false;  ///< One is loaded, and nobody has asked for it yet.
};

}  // namespace vq
