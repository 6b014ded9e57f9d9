/*
 * A plain record that pairs a character's type with the name and picture shown for it; it checks
 * nothing.
 */
#pragma once
#include <memory>
#include <string>

#include "character/CharacterType.h"
#include "engine/render/Sprite.h"

namespace Mooncap::Character {

// One character as the character selection shows it.
class CharacterSelectionData {
public:
    Character::CharacterType CharacterType = Character::CharacterType::None;
    std::string CharacterName; // display text
    // Shared, so copies of the record refer to one sprite. Null until a picture is assigned.
    std::shared_ptr<Engine::Sprite> CharacterImage;

    Character::CharacterType GetCharcterType() const { return CharacterType; }
    const std::string& GetName() const { return CharacterName; }
    const std::shared_ptr<Engine::Sprite>& GetCharacterImage() const { return CharacterImage; }
};

} // namespace Mooncap::Character
