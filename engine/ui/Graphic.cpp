#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectMask.h"

namespace Engine::UI {

Color Graphic::DrawColor() const {
    return {m_Color.r * m_StateTint.r, m_Color.g * m_StateTint.g, m_Color.b * m_StateTint.b, m_Color.a * m_StateTint.a};
}

RectTransform& Graphic::rectTransform() {
    if (auto* rect = GetComponent<RectTransform>()) return *rect;
    return *gameObject().AddComponent<RectTransform>();
}

void Graphic::Awake() { rectTransform(); }

std::optional<Rect> Graphic::ScreenClipRect() const {
    std::optional<Rect> clip;
    // A mask clips its children, not its own graphic (the viewport's background stays whole).
    for (Transform* up = transform().Parent(); up; up = up->Parent()) {
        const RectMask* mask = up->gameObject().GetComponent<RectMask>();
        if (!mask || !mask->IsActiveAndEnabled()) continue;
        const Rect r = mask->ScreenRect();
        if (!clip) {
            clip = r;
            continue;
        }
        const float x0 = std::max(clip->x, r.x), y0 = std::max(clip->y, r.y);
        const float x1 = std::min(clip->x + clip->width, r.x + r.width),
                    y1 = std::min(clip->y + clip->height, r.y + r.height);
        clip = Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    return clip;
}

bool Graphic::HitTest(const UIFrame& frame, Vector2 screenPoint) const {
    // What cannot be seen cannot be touched: a fully transparent overlay (a screen fader between fades)
    // lets touches through; an invisible hit area needs an alpha just above 0.
    if (!m_RaycastTarget || !(DrawColor().a > 0) || !frame.Contains(screenPoint)) return false;
    const std::optional<Rect> clip = ScreenClipRect();
    return !clip || clip->Contains(screenPoint);
}

} // namespace Engine::UI
