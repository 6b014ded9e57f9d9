#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
class RenderContext;
}

namespace Engine::UI {

// Base of the UI elements that draw something inside their RectTransform (images, texts). A canvas draws
// them in tree order; widgets (buttons, toggles, scroll bars) drive graphics rather than being ones.
class Graphic : public Component {
public:
    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }

    // Whether pointer hit tests may stop at this graphic.
    bool RaycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool target) { m_RaycastTarget = target; }

    // The object's RectTransform, added if it has none yet.
    RectTransform& rectTransform();

    // Draws in screen pixels (the context is in screen space) inside the laid-out frame.
    virtual void Draw(RenderContext& context, const UIFrame& frame) = 0;

protected:
    void Awake() override;

private:
    Color m_Color = Color::White();
    bool m_RaycastTarget = true;
};

} // namespace Engine::UI
