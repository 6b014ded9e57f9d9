#pragma once
#include <memory>
#include <vector>

#include "services/IAdvertisementNetwork.h"
#include "services/IInterstitialAd.h"

namespace Mooncap::Services {

// Front of the advertising subsystem: banner and full-screen requests at the game's fixed points, and the
// switch "EnableAdvertisement" of the preferences store (1 on, anything else off; off when never written).
// The loading step switches it off at every start, so this game shows no advert: a request made while it is
// off does nothing beyond a log line. No advertising network is linked; one could be installed with
// SetNetwork after review, and until then a request with the switch on reaches nothing (an interstitial
// reports "not available"). Static only, main thread only.
class AdvertisementManager {
public:
    AdvertisementManager() = delete;

    static constexpr const char* ENABLE_ADVERTISEMENT_KEY = "EnableAdvertisement";

    static bool IsAdvertisementEnabled();
    // Stores the switch and saves the store at once.
    static void SetAdvertisementEnabled(bool enabled);

    static void ShowBanner();
    static void HideBanner();
    // Whether a banner was last asked for and a network took the request.
    static bool IsBannerShown();
    static void ShowInterstitial();

    // Registered listeners hear the interstitial reports in registration order. Adding a listener twice or
    // removing one that is not there is logged and changes nothing.
    static void AddInterstitialCallback(IInterstitialAd* listener);
    static void RemoveInterstitialCallback(IInterstitialAd* listener);

    // None by default. Tests install a fake to see which requests arrive.
    static void SetNetwork(std::unique_ptr<IAdvertisementNetwork> network);
    // Back to a fresh process: no network, no listeners, no banner (tests).
    static void Reset();

private:
    static void Report(void (IInterstitialAd::*report)());
};

} // namespace Mooncap::Services
