/*
 * Keeps a single rating object through scene changes and opens the store page whose address is
 * joined from its two strings.
 */
#include "parents/RateUsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "studio/LinkOpener.h"

namespace Mooncap::ParentSection {

void RateUsManager::Awake() {
    if (Instance && Instance != this) {
        Engine::Object::DestroyImmediate(&gameObject());
        return;
    }
    Instance = this;
    Engine::Object::DontDestroyOnLoad(&gameObject());
}

void RateUsManager::OnDestroy() {
    // Only the registered object clears Instance; the destruction of a duplicate must leave the
    // first one in place.
    if (Instance == this) Instance = nullptr;
}

bool RateUsManager::OnRateUs() {
    if (AndroidAppIdentifier.empty()) {
        Engine::Log::Warning("RateUsManager: no store identifier is set; the store page cannot open");
        return Corvane::Studio::OpenLinkForParent("");
    }
    return Corvane::Studio::OpenLinkForParent(AppRatingLink());
}

} // namespace Mooncap::ParentSection
