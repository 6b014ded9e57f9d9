#pragma once

namespace Mooncap::Scenes {

// Development scene "StudioSandbox", outside the game's flow: one button for each studio package (the parental
// gate, the six message boxes, the loading overlay, the other-apps popup, sharing and the about-us page), and a
// line at the bottom telling the last answer or report. Answers close the boxes, as the game's listeners do.
void BuildStudioSandboxScene();

} // namespace Mooncap::Scenes
