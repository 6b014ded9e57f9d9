#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"

namespace Engine::UI {

RectTransform& Graphic::rectTransform() {
    if (auto* rect = GetComponent<RectTransform>()) return *rect;
    return *gameObject().AddComponent<RectTransform>();
}

void Graphic::Awake() { rectTransform(); }

} // namespace Engine::UI
