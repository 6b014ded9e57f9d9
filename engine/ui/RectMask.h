#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine::UI {

// Clips the graphics below its object (not its own) to its rectangle on the screen, for drawing and for
// pointer hits: the viewport of a scrolling panel. The rectangle is the axis-aligned box around the object's
// laid-out RectTransform.
class RectMask final : public Component {
public:
    Rect ScreenRect() const;

protected:
    void Awake() override;
};

} // namespace Engine::UI
