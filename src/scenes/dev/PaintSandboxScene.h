#pragma once

namespace Mooncap::Scenes {

// Development scene "PaintSandbox", outside the game's flow: a friendly round face to paint on with the
// texture-painting component. The squares along the bottom choose brush, glitter, stamp or eraser, and a
// colour (which also picks the brush again); the back key (Escape) wipes the paint off.
void BuildPaintSandboxScene();

} // namespace Mooncap::Scenes
