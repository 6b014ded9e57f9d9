/*
 * Calls each studio package's own creation function, and separately requests the packages'
 * pictures ahead of time.
 */
#include "studio/StudioObjects.h"

#include "studio/LoadingOverlay.h"
#include "studio/MessageBoxPanels.h"
#include "studio/OtherAppsPopup.h"
#include "studio/ParentalGatePanel.h"
#include "uikit/UiKit.h"

namespace Corvane::Studio {

void CreateStudioObjects() {
    ParentalGate::CreateParentalGate();
    CommonMessageBox::CreateCommonMessageBox();
    LoadingManager::CreateLoadingOverlay();
    CrossAdvertisement::CreateCrossAdvertisement();
}

void PreloadStudioArt() {
    namespace Art = Mooncap::Scenes::Art;
    // The first three are the pictures the parental gate asks for; one added to that panel needs
    // an entry here to be requested early as well.
    for (const char* art :
         {Art::PARENTAL_GATE_PANEL, Art::PARENTAL_GATE_KEY, Art::BUTTON_CLOSE, Art::MESSAGEBOX_FRAME,
          Art::MESSAGEBOX_BUTTON, Art::MESSAGEBOX_BUTTON_YES, Art::MESSAGEBOX_BUTTON_NO, Art::LOADING_SPINNER})
        Mooncap::Scenes::PreloadArt(art);
}

} // namespace Corvane::Studio
