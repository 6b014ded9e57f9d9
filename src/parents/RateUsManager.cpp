/*
 * Keeps one rating object alive across scenes and opens the store address it joins from page and
 * identifier, in Start or, if asked earlier, on demand.
 */
#include "parents/RateUsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace Mooncap::ParentSection {

void RateUsManager::Awake() {
    if (Instance && Instance != this) {
        Engine::Object::DestroyImmediate(&gameObject());
        return;
    }
    Instance = this;
    Engine::Object::DontDestroyOnLoad(&gameObject());
}

void RateUsManager::Start() { m_AppRatingLink = m_StoreDetailsPage + AndroidAppIdentifier; }

void RateUsManager::OnDestroy() {
    // A duplicate destroyed in Awake also ends up here and must not clear the pointer to the one
    // that stays.
    if (Instance == this) Instance = nullptr;
}

void RateUsManager::OnRateUs() {
    // Asked before its first frame (Start has not run yet): build the address now.
    if (m_AppRatingLink.empty()) m_AppRatingLink = m_StoreDetailsPage + AndroidAppIdentifier;
    // Without an identifier the address would name no app, so nothing is opened.
    if (AndroidAppIdentifier.empty()) {
        Engine::Log::Warning("RateUsManager: no store identifier is set; the store page cannot open");
        return;
    }
    Engine::Platform::Current().OpenURL(m_AppRatingLink);
}

} // namespace Mooncap::ParentSection
