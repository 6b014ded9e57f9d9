#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "character/CharacterAnimationData.h"
#include "character/CharacterData.h"
#include "character/CharacterTemplates.h"
#include "core/data/DataFileReader.h"

namespace Mooncap::Character {

// The character catalogue's files:
//   characters.json  CharacterData: "DressupDatas", "CharacterFacePaints", "CharacterSelectionData"
//   animations.json  one CharacterAnimationData per character: {"Characters": [{"CharacterType", "AnimationDatas"}]}
// Field names are the classes' own; enumerations are written by name. A malformed file logs one error line
// naming the file, the place in it and what was expected there, and loads nothing.
std::shared_ptr<CharacterData> LoadCharacterDataFile(const std::string& path, const CharacterTemplates& templates,
                                                     const Data::DataFileReader::PictureLoader& pictures);

std::optional<std::map<CharacterType, CharacterAnimationData>> LoadCharacterAnimationFile(const std::string& path);

// The same for a file's text in memory; `source` names it in the error line.
std::shared_ptr<CharacterData> ParseCharacterData(std::string_view text, const std::string& source,
                                                  const CharacterTemplates& templates,
                                                  const Data::DataFileReader::PictureLoader& pictures);
std::optional<std::map<CharacterType, CharacterAnimationData>> ParseCharacterAnimations(std::string_view text,
                                                                                        const std::string& source);

} // namespace Mooncap::Character
