#pragma once

namespace Corvane::LoadingManager {

class Loading;

// The overlay's objects: a canvas above the scenes' panels holding the dimmed night background and the
// spinner art, with the Loading component. Returns the instance in charge (the existing one when there is one).
Loading* CreateLoadingOverlay();

} // namespace Corvane::LoadingManager
