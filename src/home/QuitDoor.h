#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace Engine::UI {
class HoldButton;
class Image;
} // namespace Engine::UI

namespace Mooncap::Home {

class MainMenuHUDManager;

// The home screen's door, which ends the game. A child's tap must not: only a finger held on it for a moment
// quits, while a ring fills around it to a soft rising sound; a shorter press shakes the door with a little
// rattle and nothing else happens.
class QuitDoor : public Engine::Component {
public:
    struct Settings {
        float holdSeconds = 1.5f;
        float shakeDistance = 12.0f; // canvas units, to each side
        float shakeSeconds = 0.36f;  // the whole shake
    };

    QuitDoor(MainMenuHUDManager* hud, Engine::UI::HoldButton* button, Engine::UI::Image* ring, Settings settings)
        : m_Hud(hud), m_Button(button), m_Ring(ring), m_Settings(settings) {}

    bool IsShaking() const { return m_Shaking; }

protected:
    void Start() override;
    void Update() override;

private:
    void OnPressStarted();
    void OnHeld();
    void OnShortPress();
    Engine::Routine Shake();

    MainMenuHUDManager* m_Hud;
    Engine::UI::HoldButton* m_Button;
    Engine::UI::Image* m_Ring;
    Settings m_Settings;
    Engine::Vector2 m_RestPosition;
    bool m_Shaking = false;
};

} // namespace Mooncap::Home
