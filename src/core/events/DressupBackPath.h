#pragma once
#include "core/StaticAction.h"

namespace Mooncap::Dressup {

// Invoked when the dress-up scene is left by its back path (back button or back key). The dress-up rig adds
// its save while it is enabled, so the list is empty between dress-up scenes. DressupManager::OnBackButtonPressed
// is this same list; it lives here so the rig can reach it without depending on the scene.
struct DressupBackPath {
    static inline Helper::StaticAction OnBackButtonPressed;
};

} // namespace Mooncap::Dressup
