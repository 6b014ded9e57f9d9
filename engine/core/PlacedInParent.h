#pragma once
#include "engine/core/Math.h"

namespace Engine {

// A component that places its object in its parent's rectangle rather than by the transform's x and y: the
// UI's RectTransform (engine/ui). Tweens and animation clips move such objects through this.
class PlacedInParent {
public:
    virtual ~PlacedInParent() = default;
    // Offset of the pivot from the anchor reference point, in canvas units.
    virtual Vector2 AnchoredPosition() const = 0;
    virtual void SetAnchoredPosition(Vector2 position) = 0;
    // The pivot's position in the parent's rectangle, from its centre, in canvas units.
    virtual Vector2 PositionInParent() const = 0;
    virtual void SetPositionInParent(Vector2 position) = 0;
};

} // namespace Engine
