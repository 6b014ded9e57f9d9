#pragma once
#include <string>

namespace Mooncap::Character {

// `mooncap --render-cast DIR`: contact sheets of the whole cast, drawn without a screen from the built assets
// (Engine::AssetFolder). Writes into DIR, which is created when missing:
//   <Name>.png        the character in its own outfit, then in every costume it can wear (catalogue order)
//   <Name>_masks.png  its paint-screen head bare, then with each of its masks (palette order)
//   palette.png       colours (the brush tinted), glitters (button, brush), stamps
//   <Name>.txt        what each cell of the character's sheets shows, left to right, top to bottom
// Returns the exit code: 0 when every sheet was written, 1 otherwise (each problem logged).
int RenderCast(const std::string& dir);

} // namespace Mooncap::Character
