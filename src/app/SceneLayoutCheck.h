#pragma once
#include <vector>

#include "core/AssetProblem.h"

namespace Mooncap::App {

// Builds every scene that reads a layout file, headless, on the assets of Engine::AssetFolder, with the game's own
// builders and layout reader, and answers one problem for each warning that reader gave: a layout that is missing
// or no JSON object, a field that is missing, of the wrong type or outside its range. The scenes are built as on a
// first start with Pipkin picked (the tutorials' fields are read too); the world is empty afterwards.
std::vector<Helper::AssetProblem> CheckSceneLayouts();

} // namespace Mooncap::App
