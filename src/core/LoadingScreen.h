#pragma once
#include <functional>
#include <memory>

#include "engine/core/Component.h"

namespace Engine::UI {
class Image;
}
namespace Mooncap::Character {
class CharacterData;
}

namespace Mooncap::LoadGame {

// The loading scene: loads what earlier runs saved, initialises the persistent flags, shows a progress bar
// growing evenly over START_LOADING_TIME and then opens the main menu.
class LoadingScreen : public Engine::Component {
public:
    static constexpr float START_LOADING_TIME = 2.5f;  // seconds
    static constexpr float MAX_LOADING_WIDTH = 1038.0f; // canvas units, the full bar

    // `characters` is the run's character catalogue; without one nothing saved is loaded. `initParentCounters`
    // reads the parent section's stored counters (ParentalHUDManager::InitPlayPrefs, passed in by the scene
    // builder so that the core does not depend on the parent section).
    explicit LoadingScreen(Engine::UI::Image* loadingImage, std::shared_ptr<Character::CharacterData> characters = nullptr,
                           std::function<void()> initParentCounters = nullptr);

protected:
    void Start() override;

private:
    // Saved costumes, painted faces and masks into the character catalogue, then the parent section's
    // counters.
    void LoadSavedCharactersAndParentCounters();
    void SwitchAdvertisingOff();
    Engine::Routine Progress();

    Engine::UI::Image* m_LoadingImage;
    std::shared_ptr<Character::CharacterData> m_CharacterData;
    std::function<void()> m_InitParentCounters;
};

} // namespace Mooncap::LoadGame
