#pragma once

namespace Engine {

class RenderContext;

// What the renderer draws over the world, in screen space, after it: the UI module's canvases. The UI
// installs its pass when its first canvas is made, so the renderer needs to know nothing about canvases.
using ScreenPass = void (*)(RenderContext& context);

void SetScreenPass(ScreenPass pass);
// Nullptr while nothing is installed.
ScreenPass CurrentScreenPass();

} // namespace Engine
