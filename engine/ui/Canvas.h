#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
class RenderContext;
}

namespace Engine::UI {

class Graphic;

// The root of a UI tree drawn over the world, in screen space. Its elements are laid out in reference
// pixels and scaled to the screen by ScaleFactor. A canvas below another canvas is part of the outer tree.
class Canvas final : public Component {
public:
    static constexpr Vector2 DEFAULT_REFERENCE_RESOLUTION{1920, 1080};

    Canvas();
    ~Canvas() override;

    Vector2 ReferenceResolution() const { return m_ReferenceResolution; }
    // Sizes <= 0 are refused with a log line.
    void SetReferenceResolution(Vector2 size);
    // 0 fits the width, 1 the height (default), in between a blend; clamped to 0..1.
    float MatchWidthOrHeight() const { return m_Match; }
    void SetMatchWidthOrHeight(float weight);
    // Whether the whole reference area stays on every screen: the scale is then the smaller of the width and
    // height ratios, and the canvas grows past the reference in the other direction (more room at the sides
    // of a wide screen, above and below on a narrow one). Replaces the match weight while on. Off by default.
    bool ExpandsToScreen() const { return m_Expand; }
    void SetExpandsToScreen(bool expand) { m_Expand = expand; }
    // Canvases draw in increasing sort order (then in creation order).
    int SortOrder() const { return m_SortOrder; }
    void SetSortOrder(int order) { m_SortOrder = order; }
    uint64_t CreationIndex() const { return m_CreationIndex; }

    // (1 − w) × (screen width / reference width) + w × (screen height / reference height), on
    // Platform::Current().ScreenSize(); the smaller ratio when the canvas expands to the screen.
    float ScaleFactor() const;
    static float ScaleFactorFor(Vector2 screenSize, Vector2 referenceResolution, float matchWidthOrHeight);

    // No Canvas on any object above this one.
    bool IsRootCanvas() const;
    // The canvas's own frame: the whole screen, in canvas units.
    UIFrame RootFrame(Vector2 screenSize) const;

    // Visits every enabled graphic of the tree's active objects in drawing order (depth first, in sibling
    // order, parents before children) with its laid-out frame.
    using GraphicVisitor = std::function<void(Graphic&, const UIFrame&)>;
    void ForEachGraphic(Vector2 screenSize, const GraphicVisitor& visit) const;
    void Draw(RenderContext& context) const;

    // Every live canvas, in creation order, active or not (for renderers).
    static const std::vector<Canvas*>& All();
    // The renderer's screen pass: every active root canvas by sort order, then creation; a canvas whose
    // drawing fails is logged and skipped.
    static void DrawAll(RenderContext& context);

protected:
    void Awake() override;
    // Installs the UI pointer system (again after tests clear the frame systems).
    void OnEnable() override;

private:
    float ScaleOn(Vector2 screenSize) const;

    Vector2 m_ReferenceResolution = DEFAULT_REFERENCE_RESOLUTION;
    float m_Match = 1;
    bool m_Expand = false;
    int m_SortOrder = 0;
    uint64_t m_CreationIndex;
};

} // namespace Engine::UI
