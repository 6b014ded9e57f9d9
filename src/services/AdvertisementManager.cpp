/*
 * Passes banner and interstitial requests to the installed network when the stored switch allows
 * it, and hands interstitial results to the registered listeners. The switch is read from the
 * preferences store at each request, while network, listeners and banner flag share one State.
 * Banner requests are filtered by MayRequest; ShowInterstitial makes the same two checks itself
 * because listeners must hear about a missing network.
 */
#include "services/AdvertisementManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/PreferencesStore.h"

namespace Mooncap::Services {

namespace {
struct State {
    std::unique_ptr<IAdvertisementNetwork> network;
    // Borrowed pointers: a listener must be removed before it is destroyed, or the next Report
    // calls into freed memory.
    std::vector<IInterstitialAd*> listeners;
    bool bannerShown = false;
};

// The state is created on the first call, so it does not depend on the initialisation order of
// other static objects.
State& Get() {
    static State state;
    return state;
}

// False, with one log line naming the request, when the request must go no further.
bool MayRequest(const char* request) {
    if (!AdvertisementManager::IsAdvertisementEnabled()) {
        Engine::Log::Info(std::string("Advertisement is switched off: ") + request + " not requested");
        return false;
    }
    if (!Get().network) {
        Engine::Log::Info(std::string("No advertising network: ") + request + " not requested");
        return false;
    }
    return true;
}
} // namespace

bool AdvertisementManager::IsAdvertisementEnabled() {
    return Engine::PreferencesStore::Instance().GetInt(ENABLE_ADVERTISEMENT_KEY, 0) == 1;
}

void AdvertisementManager::SetAdvertisementEnabled(bool enabled) {
    Engine::PreferencesStore& store = Engine::PreferencesStore::Instance();
    store.SetInt(ENABLE_ADVERTISEMENT_KEY, enabled ? 1 : 0);
    store.SaveInBackground(); // asked for by the loading screen's first frame
    // Works although the switch is already off, since HideBanner does not consult it. Switching on
    // again does not bring the banner back; that takes a new ShowBanner.
    if (!enabled && Get().bannerShown) HideBanner();
}

void AdvertisementManager::ShowBanner() {
    if (!MayRequest("banner")) return;
    Get().network->ShowBanner();
    Get().bannerShown = true;
}

void AdvertisementManager::HideBanner() {
    State& state = Get();
    // Hiding is always allowed to reach a network that showed a banner, even after the switch went off.
    if (!state.bannerShown || !state.network) return;
    state.network->HideBanner();
    state.bannerShown = false;
}

bool AdvertisementManager::IsBannerShown() { return Get().bannerShown; }

void AdvertisementManager::ShowInterstitial() {
    if (!IsAdvertisementEnabled()) {
        Engine::Log::Info("Advertisement is switched off: interstitial not requested");
        return;
    }
    if (!Get().network) {
        Engine::Log::Info("No advertising network: interstitial not available");
        Report(&IInterstitialAd::OnInterestitialAdNotAvailable);
        return;
    }
    using Result = IAdvertisementNetwork::InterstitialResult;
    // The network receives the close callback before its result is known here. The lambda captures
    // nothing and Report reads the list when it runs, so a close that comes much later reaches the
    // listeners registered by then.
    switch (Get().network->ShowInterstitial([] { Report(&IInterstitialAd::OnCloseInterestitialAd); })) {
    case Result::Shown: Report(&IInterstitialAd::OnInterestitialAdShown); break;
    case Result::NotAvailable: Report(&IInterstitialAd::OnInterestitialAdNotAvailable); break;
    case Result::LoadFailed: Report(&IInterstitialAd::OnInterestitialAdLoadFailed); break;
    }
}

void AdvertisementManager::AddInterstitialCallback(IInterstitialAd* listener) {
    auto& listeners = Get().listeners;
    if (!listener) return;
    if (std::find(listeners.begin(), listeners.end(), listener) != listeners.end()) {
        Engine::Log::Info("AddInterstitialCallback: the listener is already added");
        return;
    }
    listeners.push_back(listener);
}

void AdvertisementManager::RemoveInterstitialCallback(IInterstitialAd* listener) {
    auto& listeners = Get().listeners;
    auto found = std::find(listeners.begin(), listeners.end(), listener);
    if (found == listeners.end()) {
        Engine::Log::Info("RemoveInterstitialCallback: the listener is already removed");
        return;
    }
    listeners.erase(found);
}

void AdvertisementManager::SetNetwork(std::unique_ptr<IAdvertisementNetwork> network) {
    // Must come before the replacement, so that the request goes to the network that showed the
    // banner.
    HideBanner();
    Get().network = std::move(network);
}

// Clears only what is held in memory; the switch in the preferences store keeps its value.
void AdvertisementManager::Reset() {
    State& state = Get();
    state.network.reset();
    state.listeners.clear();
    state.bannerShown = false;
}

void AdvertisementManager::Report(void (IInterstitialAd::*report)()) {
    // A copy, and each listener asked again: one may unregister itself or another while it hears the report.
    const std::vector<IInterstitialAd*> listeners = Get().listeners;
    // A reference to the live list, unlike the copy above. With A, B and C registered, if A
    // removes B during its call, B is skipped and C is still told. A listener added meanwhile is
    // missing from the copy and first hears the next report.
    const auto& current = Get().listeners;
    for (IInterstitialAd* listener : listeners)
        if (std::find(current.begin(), current.end(), listener) != current.end()) (listener->*report)();
}

} // namespace Mooncap::Services
