#pragma once
#include <map>
#include <string>
#include <utility>

#include "character/CostumePartType.h"
#include "character/CostumeType.h"

namespace Mooncap::Dressup {

// The hanger pictures of the costume items (data/characters/costume_items.json, written by tools/make_cast.py):
// (costume, part) -> PNG path relative to the asset folder. A malformed file logs one line naming the file and
// the place, and gives an empty map.
using CostumeItemPictures = std::map<std::pair<Character::CostumeType, Character::CostumePartType>, std::string>;
CostumeItemPictures LoadCostumeItemPictures(const std::string& path);

} // namespace Mooncap::Dressup
