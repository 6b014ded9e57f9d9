#pragma once
#include "engine/core/Component.h"

namespace Engine::UI {
class Image;
}

namespace Mooncap::LoadGame {

// The loading scene: loads what earlier runs saved, initialises the persistent flags, shows a progress bar
// growing evenly over START_LOADING_TIME and then opens the main menu.
class LoadingScreen : public Engine::Component {
public:
    static constexpr float START_LOADING_TIME = 2.5f;  // seconds
    static constexpr float MAX_LOADING_WIDTH = 1038.0f; // canvas units, the full bar

    explicit LoadingScreen(Engine::UI::Image* loadingImage) : m_LoadingImage(loadingImage) {}

protected:
    void Start() override;

private:
    // Saved costumes, painted faces and masks into the character catalogue, then the parent section's
    // counters. Both arrive with the catalogue and the parent section.
    void LoadSavedCharactersAndParentCounters();
    void SwitchAdvertisingOff();
    Engine::Routine Progress();

    Engine::UI::Image* m_LoadingImage;
};

} // namespace Mooncap::LoadGame
