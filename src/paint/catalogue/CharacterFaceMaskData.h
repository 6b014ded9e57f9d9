#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "character/CharacterType.h"
#include "paint/catalogue/FaceMaskData.h"

namespace Mooncap::Paint {

// The masks one character offers, in palette order.
class CharacterFaceMaskData {
public:
    Character::CharacterType CharacterType = Character::CharacterType::None;
    std::optional<std::vector<FaceMaskData>> FaceMaskDatas;

    Character::CharacterType GetCharacterType() const { return CharacterType; }
    const std::vector<FaceMaskData>* GetAllMask() const { return FaceMaskDatas ? &*FaceMaskDatas : nullptr; }

    // Each finds the one mask of that type, or logs one line and answers none.
    const FaceMaskData* GetFaceMaskData(MaskType maskType) const;                 // "GetFaceMaskData "
    std::shared_ptr<Engine::Texture> GetFaceMaskTexture(MaskType maskType) const; // "GetFaceMaskTexture "
    // "GetFaceMaskSprite <character> <mask> <message>": the ordinary line for an unmasked character.
    std::shared_ptr<Engine::Sprite> GetFaceMaskSprite(MaskType maskType) const;
};

} // namespace Mooncap::Paint
