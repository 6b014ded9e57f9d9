#pragma once
#include <functional>

namespace Mooncap::Services {

// What a reviewed children's advertising network would have to offer behind AdvertisementManager. The game
// ships none: with no network installed every request ends at the manager.
class IAdvertisementNetwork {
public:
    enum class InterstitialResult { Shown, NotAvailable, LoadFailed };

    virtual ~IAdvertisementNetwork() = default;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    // Shows a full-screen advert; `onClosed` runs when the child leaves it (only after Shown).
    virtual InterstitialResult ShowInterstitial(std::function<void()> onClosed) = 0;
};

} // namespace Mooncap::Services
