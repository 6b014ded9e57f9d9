#pragma once
#include "services/IInterstitialAd.h"

namespace Mooncap::Paint {

// The paint screen's full-screen advert: asked for on leaving once the screen has been opened three times
// since the last one was closed (GameDataContainer::PaintSceneOpenCounter). Registered while the screen is
// enabled.
class PaintInterstitial : public Services::IInterstitialAd {
public:
    static void ShowIfDue();

    void OnInterestitialAdLoaded() override {}
    void OnInterestitialAdShown() override {}
    void OnInterestitialAdLoadFailed() override {}
    void OnInterestitialAdNotAvailable() override {}
    void OnCloseInterestitialAd() override;
};

} // namespace Mooncap::Paint
