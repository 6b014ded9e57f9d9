/*
 * Keeps a single version label across scene loads; a later duplicate destroys its own game object.
 */
#include "core/ApplicationVersion.h"

#include "engine/platform/Platform.h"
#include "engine/ui/Text.h"

void ApplicationVersion::Awake() {
    if (Instance && Instance != this) {
        Engine::Object::DestroyImmediate(&gameObject());
        return;
    }
    Instance = this;
    Engine::Object::DontDestroyOnLoad(&gameObject());
    if (m_VersionText) m_VersionText->SetText("Build Version " + Engine::Platform::Current().AppVersion());
}

void ApplicationVersion::OnDestroy() {
    // Destroying a duplicate must not clear the surviving label's pointer.
    if (Instance == this) Instance = nullptr;
}
