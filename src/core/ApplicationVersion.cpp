/*
 * Keeps a single version label alive across scene changes and matches its visibility to the active
 * scene. Awake claims the shared Instance and writes the text once; after that, each LateUpdate
 * only decides whether the label shows.
 */
#include "core/ApplicationVersion.h"

#include "core/SceneName.h"
#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Text.h"

void ApplicationVersion::Awake() {
    if (Instance && Instance != this) {
        // A second copy removes itself and returns at once, leaving the first copy's Instance and
        // text untouched.
        Engine::Object::DestroyImmediate(&gameObject());
        return;
    }
    Instance = this;
    Engine::Object::DontDestroyOnLoad(&gameObject());
    if (m_VersionText) m_VersionText->SetText("Build Version " + Engine::Platform::Current().AppVersion());
    ShowForScene();
}

// Checked every frame (a string compare) so that the label follows whichever way a scene was opened.
void ApplicationVersion::LateUpdate() { ShowForScene(); }

void ApplicationVersion::ShowForScene() {
    MOONCAP_ASSERT(m_VersionText && "the persistent objects give the version label its text");
    const bool parentSection =
        Engine::SceneManager::ActiveSceneName() == Mooncap::Helper::ToString(Mooncap::Helper::SceneName::ParentalScene);
    Engine::GameObject& label = m_VersionText->gameObject();
    // SetActive is called only when the state differs, not on every frame.
    if (label.ActiveSelf() != parentSection) label.SetActive(parentSection);
}

void ApplicationVersion::OnDestroy() {
    // A discarded duplicate must not clear the surviving label's Instance.
    if (Instance == this) Instance = nullptr;
}
