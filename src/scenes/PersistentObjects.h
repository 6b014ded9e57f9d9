#pragma once

namespace Mooncap::Scenes {

// The scene loader, the screen fader with its overlay and the version label. Each keeps the first
// instance made; calling this again leaves those in charge.
void CreatePersistentObjects();

} // namespace Mooncap::Scenes
