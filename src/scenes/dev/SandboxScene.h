#pragma once

namespace Mooncap::Scenes {

// Development scene "Sandbox", outside the game's flow: every UI widget (buttons, toggles, a scroll bar with
// a scrolling panel, filled images, coloured rich text), tweens with each ease, particle effects and an
// animator-driven panel, to try with the mouse. A particle burst plays when the scene opens.
void BuildSandboxScene();

} // namespace Mooncap::Scenes
