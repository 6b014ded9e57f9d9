#include "studio/StudioObjects.h"

#include "studio/LoadingOverlay.h"
#include "studio/MessageBoxPanels.h"
#include "studio/OtherAppsPopup.h"
#include "studio/ParentalGatePanel.h"

namespace Corvane::Studio {

void CreateStudioObjects() {
    ParentalGate::CreateParentalGate();
    CommonMessageBox::CreateCommonMessageBox();
    LoadingManager::CreateLoadingOverlay();
    CrossAdvertisement::CreateCrossAdvertisement();
}

} // namespace Corvane::Studio
