/*
 * Keeps a registry of live canvases, lays out their object trees and draws them. Constructing a
 * canvas registers it and sets DrawAll as the screen pass, which picks the active root canvases,
 * sorts them and draws one after another. Layout is not stored: each walk starts from RootFrame
 * and derives a frame per object on the way down. EventSystem hit-tests through the same walk, so
 * what is touched matches what is drawn.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderContext.h"
#include "engine/render/ScreenPass.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace Engine::UI {

namespace {
uint64_t g_NextCreationIndex = 1;
std::vector<Canvas*>& Registry() {
    // Never destroyed: components and textures may outlive static destruction (the world's objects go last).
    static auto* all = new std::vector<Canvas*>();
    return *all;
}

void VisitTree(const GameObject& object, const UIFrame& frame, const Canvas::GraphicVisitor& visit);

// An inactive object ends the walk for its whole subtree. An object without a RectTransform hands
// its parent's frame on unchanged, so its children are laid out as if it were not there.
void VisitObject(const GameObject& object, const UIFrame& parentFrame, const Canvas::GraphicVisitor& visit) {
    if (!object.ActiveInHierarchy()) return;
    const RectTransform* rect = object.GetComponent<RectTransform>();
    VisitTree(object, rect ? rect->FrameIn(parentFrame) : parentFrame, visit);
}

// The object's graphics with its frame, then its children. Index loops: a visitor may add components or
// children without invalidating the walk.
void VisitTree(const GameObject& object, const UIFrame& frame, const Canvas::GraphicVisitor& visit) {
    const auto& components = object.Components();
    for (size_t i = 0; i < components.size(); ++i)
        if (auto* graphic = dynamic_cast<Graphic*>(components[i].get()); graphic && graphic->IsActiveAndEnabled())
            visit(*graphic, frame);
    const Transform& t = object.transform();
    // Children come after the object's own graphics, so they draw over them, and later siblings
    // draw over earlier ones.
    for (size_t i = 0; i < t.ChildCount(); ++i) VisitObject(t.GetChild(i)->gameObject(), frame, visit);
}
} // namespace

Canvas::Canvas() : m_CreationIndex(g_NextCreationIndex++) {
    Registry().push_back(this);
    SetScreenPass(&DrawAll);
}

Canvas::~Canvas() { std::erase(Registry(), this); }

const std::vector<Canvas*>& Canvas::All() { return Registry(); }

void Canvas::DrawAll(RenderContext& context) {
    // Kept between frames (drawing happens on one thread and never draws all canvases from inside one).
    static auto* kept = new std::vector<Canvas*>();
    std::vector<Canvas*>& canvases = *kept;
    canvases.clear();
    // A nested canvas is left out because the walk of its outer canvas already reaches its
    // graphics; listing it here would draw them twice.
    for (Canvas* c : All())
        if (c->IsActiveAndEnabled() && !c->IsDestroyed() && c->IsRootCanvas()) canvases.push_back(c);
    // std::sort is not stable, so the creation index settles ties: sort orders 0, 5, 0 with
    // indices 1, 2, 3 draw as 1, 3, 2.
    std::sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        if (a->SortOrder() != b->SortOrder()) return a->SortOrder() < b->SortOrder();
        return a->CreationIndex() < b->CreationIndex();
    });
    for (Canvas* c : canvases) {
        try {
            c->Draw(context);
        } catch (const std::exception& e) {
            Log::Error("Drawing a canvas on '" + c->gameObject().Name() + "' failed: " + e.what());
        } catch (...) {
            Log::Error("Drawing a canvas on '" + c->gameObject().Name() + "' failed");
        }
    }
}

void Canvas::Awake() {
    if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

void Canvas::OnEnable() { EventSystem::Install(); }

// Written as !(x > 0) so that NaN is refused too. ScaleFactorFor divides by both sides, which is
// why zero must not get in.
void Canvas::SetReferenceResolution(Vector2 size) {
    if (!(size.x > 0) || !(size.y > 0) || !std::isfinite(size.x) || !std::isfinite(size.y)) {
        Log::Warning("A canvas's reference resolution must be positive; kept the previous one");
        return;
    }
    m_ReferenceResolution = size;
}

void Canvas::SetMatchWidthOrHeight(float weight) {
    m_Match = std::isfinite(weight) ? std::clamp(weight, 0.0f, 1.0f) : 1.0f;
}

float Canvas::ScaleFactorFor(Vector2 screen, Vector2 reference, float w) {
    const float scale = (1 - w) * (screen.x / reference.x) + w * (screen.y / reference.y);
    // A zero-sized screen (a minimised window) would make every element vanish into a point and break
    // inverse mappings; keep a tiny positive scale instead.
    return scale > 1e-6f ? scale : 1e-6f;
}

float Canvas::ScaleOn(Vector2 screen) const {
    if (!m_Expand) return ScaleFactorFor(screen, m_ReferenceResolution, m_Match);
    // Weights 0 and 1 give the pure width and height ratios.
    return std::min(ScaleFactorFor(screen, m_ReferenceResolution, 0), ScaleFactorFor(screen, m_ReferenceResolution, 1));
}

float Canvas::ScaleFactor() const { return ScaleOn(Platform::Current().ScreenSize()); }

bool Canvas::IsRootCanvas() const {
    for (Transform* up = transform().Parent(); up; up = up->Parent())
        if (up->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

// The rectangle is divided by the same scale that toScreen multiplies by, so it covers the screen
// exactly. With the defaults, 1280 x 720 gives scale 0.667 and a 1920 x 1080 rectangle.
UIFrame Canvas::RootFrame(Vector2 screenSize) const {
    const float scale = ScaleOn(screenSize);
    UIFrame frame;
    frame.toScreen = Affine::FromTRS({0, 0, 0}, 0, {scale, scale, 1});
    frame.rect = {0, 0, screenSize.x / scale, screenSize.y / scale};
    frame.canvasScale = scale;
    return frame;
}

void Canvas::ForEachGraphic(Vector2 screenSize, const GraphicVisitor& visit) const {
    if (!gameObject().ActiveInHierarchy()) return;
    // Enters at VisitTree, not VisitObject, so the canvas's own RectTransform does not alter the
    // root frame.
    VisitTree(gameObject(), RootFrame(screenSize), visit);
}

void Canvas::Draw(RenderContext& context) const {
    ForEachGraphic(context.OutputSize(), [&context](Graphic& graphic, const UIFrame& frame) {
        // Caught per element, so the rest of the tree still draws after one fails.
        try {
            context.SetSource(&graphic);
            graphic.Draw(context, frame);
        } catch (const std::exception& e) {
            Log::Error("Drawing a UI element on '" + graphic.gameObject().Name() + "' failed: " + e.what());
        }
        context.SetSource(nullptr);
    });
}

} // namespace Engine::UI
