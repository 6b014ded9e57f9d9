#pragma once
#include <string>

#include "engine/core/Component.h"

namespace Engine::UI {
class Text;
}

namespace Corvane::NativeShare {

// A short line at the bottom of the screen ("Copied to the clipboard") that disappears by itself after
// SHOW_SECONDS of game time. One persistent instance, made the first time it is needed.
class ShareConfirmation : public Engine::Component {
public:
    static constexpr float SHOW_SECONDS = 2.0f;
    static constexpr int CANVAS_ORDER = 950; // above every panel, below the fader

    static inline ShareConfirmation* Instance = nullptr;

    // The instance, made (with its canvas) when there is none.
    static ShareConfirmation& Get();

    void Show(const std::string& text);
    bool IsShown() const;
    std::string ShownText() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::GameObject* m_Panel = nullptr;
    Engine::UI::Text* m_Label = nullptr;
    float m_Remaining = 0;
};

} // namespace Corvane::NativeShare
