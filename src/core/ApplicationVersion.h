#pragma once
#include "engine/core/Component.h"

namespace Engine::UI {
class Text;
}

// Persistent label with the build's version, "Build Version <version>". It is shown only while the parent
// section is open: a grown-up's detail, kept off the child's screens and their art.
class ApplicationVersion : public Engine::Component {
public:
    static inline ApplicationVersion* Instance = nullptr;

    explicit ApplicationVersion(Engine::UI::Text* versionText) : m_VersionText(versionText) {}

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void ShowForScene();

    Engine::UI::Text* m_VersionText;
};
