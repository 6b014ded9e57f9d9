#pragma once

namespace Mooncap::App {

// During random play: every ten minutes of game time, and once at the end, one line with the process's memory
// and the textures and materials alive ("Soak at 10 min of game time: resident 180 MiB, peak 190 MiB,
// textures 212, materials 9"), so a long run shows whether anything piles up.
void InstallSoakReport();
void ReportSoakNow(const char* when);
void UninstallSoakReport();

} // namespace Mooncap::App
