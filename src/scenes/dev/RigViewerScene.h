#pragma once

namespace Mooncap::Scenes {

// Development scene "RigViewer", outside the game's flow: loads a rig file (MOONCAP_RIG, or the test rigs in
// the asset folder's rigs/), lists its skins and animations and plays them. Click or tap the left half of the
// screen for the next animation, the right half for the next skin; the back key (Escape) opens the next file.
void BuildRigViewerScene();

} // namespace Mooncap::Scenes
