#include "paint/PaintInterstitial.h"

#include "core/GameDataContainer.h"
#include "engine/core/Log.h"
#include "services/AdvertisementManager.h"

namespace Mooncap::Paint {

using Utilities::GameDataContainer;

void PaintInterstitial::ShowIfDue() {
    if (GameDataContainer::PaintSceneOpenCounter < 3) return;
    // "interestitialad" is the log line as it has always been written.
    Engine::Log::Info("Show interestitialad from paint screen");
    Services::AdvertisementManager::ShowInterstitial();
}

void PaintInterstitial::OnCloseInterestitialAd() { GameDataContainer::PaintSceneOpenCounter = 0; }

} // namespace Mooncap::Paint
