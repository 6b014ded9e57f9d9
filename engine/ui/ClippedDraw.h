#pragma once
#include <array>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RenderContext.h"

namespace Engine {
class Texture;
}

namespace Engine::UI {

// Draws a convex polygon (screen pixels, corners in order) cut to an axis-aligned clip rectangle; texture
// coordinates and colours are interpolated along the cut. Nothing is drawn when the cut leaves nothing.
void DrawConvexClipped(RenderContext& context, Texture* texture, std::vector<RenderVertex> polygon,
                       const std::optional<Rect>& clip);

// A quad (corners bottom left, bottom right, top right, top left; uv as RenderContext::DrawQuad takes it) cut
// to the clip rectangle.
void DrawQuadClipped(RenderContext& context, Texture* texture, const std::array<Vector2, 4>& corners, Rect uv,
                     Color color, const std::optional<Rect>& clip);

} // namespace Engine::UI
