#pragma once
#include "engine/core/Math.h"

namespace Engine {

// Anything that knows the drawable screen's size in pixels: the current platform (engine/platform) is one.
// Modules below the platform (the camera, input scripts) ask Screen::Size() instead of the platform.
class ScreenSource {
public:
    virtual ~ScreenSource() = default;
    virtual Vector2 ScreenSize() const = 0;
};

namespace Screen {
// The current source's size; 1920×1080 (the reference screen) while there is none.
Vector2 Size();
// Platform::SetCurrent sets it; nullptr for none. The source must outlive its use here.
void SetSource(const ScreenSource* source);
} // namespace Screen

} // namespace Engine
