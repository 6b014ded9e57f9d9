#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"

namespace Engine::UI {
class Image;
}

namespace Mooncap::LoadGame {

// The loading scene: loads what earlier runs saved, initialises the persistent flags, shows a progress bar
// growing evenly over START_LOADING_TIME and then, once every step has run, opens the main menu.
class LoadingScreen : public Engine::Component {
public:
    static constexpr float START_LOADING_TIME = 2.5f;   // seconds
    static constexpr float MAX_LOADING_WIDTH = 1038.0f; // canvas units, the full bar
    // Game time the catalogues' step may wait for the cast's pictures to be decoded, seconds (a part of
    // START_LOADING_TIME, so the steps are done before the bar is full).
    static constexpr float MAX_HELPING_TIME = 0.5f;

    // The start-up steps of the layers above the application core, given by the loading scene's builder:
    // `loadCatalogues` loads the run's catalogues; `loadSaved` puts what earlier runs saved into them (costumes,
    // painted faces and masks, then the parent section's counters); `switchAdvertisingOff` turns advertising
    // off for the run; `prepareNextScene` are steps for the scene after the bar (e.g. starting to decode its
    // pictures). Advertising goes off in the screen's first frame; loadCatalogues runs in a later frame,
    // loadSaved in the one after and each further step a frame later, so that no frame carries all of the work
    // (each takes up to a few tens of ms); loadCatalogues waits, at most MAX_HELPING_TIME, until the pictures
    // queued for the loader are decoded.
    struct Steps {
        std::function<void()> loadCatalogues;
        std::function<void()> loadSaved;
        std::function<void()> switchAdvertisingOff;
        std::vector<std::function<void()>> prepareNextScene;
    };

    explicit LoadingScreen(Engine::UI::Image* loadingImage, Steps steps = {});

protected:
    void Start() override;

private:
    void LoadSavedCharactersAndParentCounters();
    void SwitchAdvertisingOff();
    Engine::Routine Progress();
    Engine::Routine RunStepsFrameByFrame();

    Engine::UI::Image* m_LoadingImage;
    Steps m_Steps;
    bool m_StepsDone = false;
};

} // namespace Mooncap::LoadGame
