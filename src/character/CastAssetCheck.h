#pragma once
#include <string>
#include <vector>

#include "core/AssetProblem.h"

namespace Mooncap::Character {

// The invariants of the cast that the rest of the game relies on, checked on an asset folder:
// the four catalogue files load; one dress-up, face-paint and selection record and one mask list per character
// (Pipkin once in the selection); distinct painted-face file names; one current-costume slot per part type and
// one inner garment per inner type; every skin, slot and attachment the data names exists in its rig, and the
// paint-screen head shows the very face picture of the dress-up rig; every animation clip name, the jukebox's
// dances and the head's five expressions exist; every animation event is a clip name; the clip lists play as
// the reactions expect; every character's masks are its own seven; ColorWhite first, ten colours, ten glitters,
// six stamps, each key once and with its sprites; every hanger part has a removing place and a hanger picture.
std::vector<Helper::AssetProblem> CheckCastAssets(const std::string& assetFolder);

} // namespace Mooncap::Character
