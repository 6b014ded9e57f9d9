#pragma once

namespace Mooncap::App {

// During random play, lines that show whether memory piles up and what sets its peak:
// - every ten minutes of game time, and once at the end, the process's memory and the textures and materials
//   alive ("Soak at 10 min of game time: resident 180 MiB, peak 190 MiB, heap in use 90 MiB, heap held
//   120 MiB, textures 212, materials 9");
// - every scene opened, with the heap in use just before the change and once the new scene is built
//   ("Soak: DressUpScene opened in frame 812 at 1:21 of game time: heap in use 95 MiB before, 120 MiB built,
//   ..., pictures decoded 180": decoded since the start);
// - every frame that raised the peak by a mebibyte or more over the last one told, with the scene open in
//   that frame or the change it made ("Soak: peak rose to 201 MiB in frame 812, MainMenuScene to
//   DressUpScene").
void InstallSoakReport();
void ReportSoakNow(const char* when);
void UninstallSoakReport();

} // namespace Mooncap::App
