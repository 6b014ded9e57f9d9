/*
 * Keeps one loading overlay alive across scene changes, shows or hides its background and spinner
 * together, and turns the spinner by frame time while the background is active.
 */
#include "studio/Loading.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Corvane::LoadingManager {

void Loading::Awake() {
    if (Instance && Instance != this) {
        Engine::Object::DestroyImmediate(&gameObject());
        return;
    }
    Instance = this;
    Engine::Object::DontDestroyOnLoad(&gameObject());
}

void Loading::Start() { Hide(); }

void Loading::Show() { SetShown(true); }

void Loading::Hide() { SetShown(false); }

bool Loading::IsShown() const { return m_Background && m_Background->ActiveSelf(); }

void Loading::SetShown(bool shown) {
    if (m_Image) m_Image->gameObject().SetActive(shown);
    if (m_Background) m_Background->SetActive(shown);
}

void Loading::Update() {
    if (!IsShown() || !m_Image) return;
    m_Image->SetLocalRotation(m_Image->LocalRotation() + LOADING_SPEED * Engine::Time::DeltaTime());
}

void Loading::OnDestroy() {
    // The check matters when a duplicate is destroyed in Awake: it never became Instance, so the
    // first overlay stays registered.
    if (Instance == this) Instance = nullptr;
}

} // namespace Corvane::LoadingManager
