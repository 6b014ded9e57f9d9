/*
 * Keeps one manager alive across scene changes and passes each request for a grown-up's answer to
 * the panel it holds, switching the panel's object on before handing it the caller's callback.
 */
#include "studio/ParentalGateManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "studio/ParentalLock.h"

namespace Corvane::ParentalGate {

void ParentalGateManager::Awake() {
    if (m_ParentalLock) m_ParentalLock->Hide();
    if (Instance && Instance != this) {
        Engine::Object::DestroyImmediate(&gameObject());
        return;
    }
    Instance = this;
    Engine::Object::DontDestroyOnLoad(&gameObject());
}

void ParentalGateManager::OnDestroy() {
    // A duplicate that Awake destroyed must leave the surviving manager's pointer alone.
    if (Instance == this) Instance = nullptr;
}

void ParentalGateManager::Show(std::function<void(bool)> onUnlock) {
    if (!m_ParentalLock) {
        Engine::Log::Error("ParentalGateManager: no panel; the gate answers false");
        if (onUnlock) onUnlock(false);
        return;
    }
    m_ParentalLock->gameObject().SetActive(true);
    m_ParentalLock->Init(std::move(onUnlock));
}

bool ParentalGateManager::IsShown() const { return m_ParentalLock && m_ParentalLock->gameObject().ActiveSelf(); }

} // namespace Corvane::ParentalGate
