/*
 * Supplies the screen box that graphics below the object are cut to, taken from a RectTransform
 * that Awake adds when missing.
 */
#include "engine/ui/RectMask.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

void RectMask::Awake() {
    if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

Rect RectMask::ScreenRect() const {
    const RectTransform* rect = GetComponent<RectTransform>();
    return rect ? rect->ScreenRect() : Rect{};
}

} // namespace Engine::UI
