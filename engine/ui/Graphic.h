#pragma once
#include <optional>

#include "engine/core/Colored.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
class RenderContext;
}

namespace Engine::UI {

// Base of the UI elements that draw something inside their RectTransform (images, texts). A canvas draws
// them in tree order; widgets (buttons, toggles, scroll bars) drive graphics rather than being ones.
class Graphic : public Component, public Colored {
public:
    Color GetColor() const override { return m_Color; }
    void SetColor(Color color) override { m_Color = color; }
    // A widget's state colour (a button's pressed or disabled look), multiplied with the colour when drawn,
    // so the game's own colour survives every state change. White by default.
    Color StateTint() const { return m_StateTint; }
    void SetStateTint(Color tint) { m_StateTint = tint; }
    // The colour drawn: colour × state tint.
    Color DrawColor() const;

    // Whether pointer hit tests may stop at this graphic.
    bool RaycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool target) { m_RaycastTarget = target; }
    // A backdrop that keeps touches from the widgets under it but not from the world behind the canvases
    // (IsPointerOverUI answers false over it): a dimmed cover around a panel, through which the scene's own
    // objects may still be tapped. Off by default.
    bool PassesTouchesToWorld() const { return m_PassesTouchesToWorld; }
    void SetPassesTouchesToWorld(bool passes) { m_PassesTouchesToWorld = passes; }

    // The object's RectTransform, added if it has none yet.
    RectTransform& rectTransform();

    // The screen rectangle that RectMask components above this graphic allow (their intersection), or none
    // when nothing clips it. Drawing and hit tests stay inside it.
    std::optional<Rect> ScreenClipRect() const;
    // Whether a hit test at the screen point may stop here: a raycast target that is not fully transparent,
    // whose frame holds the point, inside its clip rectangle.
    bool HitTest(const UIFrame& frame, Vector2 screenPoint) const;

    // Draws in screen pixels (the context is in screen space) inside the laid-out frame.
    virtual void Draw(RenderContext& context, const UIFrame& frame) = 0;
    // Frees what was made for drawing and can be made again from the graphic's own data (GPU copies, a text's
    // picture); the next Draw makes it again before drawing. For graphics hidden for a while.
    virtual void ReleaseRendererCopies() {}

protected:
    void Awake() override;

private:
    Color m_Color = Color::White();
    Color m_StateTint = Color::White();
    bool m_RaycastTarget = true;
    bool m_PassesTouchesToWorld = false;
};

} // namespace Engine::UI
