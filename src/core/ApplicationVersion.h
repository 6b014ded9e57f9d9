#pragma once
#include "engine/core/Component.h"

namespace Engine::UI {
class Text;
}

// Persistent label with the build's version, "Build Version <version>".
class ApplicationVersion : public Engine::Component {
public:
    static inline ApplicationVersion* Instance = nullptr;

    explicit ApplicationVersion(Engine::UI::Text* versionText) : m_VersionText(versionText) {}

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::UI::Text* m_VersionText;
};
