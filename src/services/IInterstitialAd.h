#pragma once

namespace Mooncap::Services {

// Listener of full-screen adverts, registered with AdvertisementManager::AddInterstitialCallback while its
// owner is enabled. Every report comes on the main thread. "Interestitial" is spelt as the catalogue names it.
class IInterstitialAd {
public:
    virtual ~IInterstitialAd() = default;
    virtual void OnInterestitialAdLoaded() = 0;
    virtual void OnInterestitialAdShown() = 0;
    virtual void OnInterestitialAdLoadFailed() = 0;
    virtual void OnInterestitialAdNotAvailable() = 0;
    virtual void OnCloseInterestitialAd() = 0;
};

} // namespace Mooncap::Services
