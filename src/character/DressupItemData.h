#pragma once
#include "character/CostumePartType.h"
#include "character/CostumeType.h"

namespace Mooncap::Elements {

// Which costume part a costume item of the dress-up scene is; the pair identifies the item.
struct DressupItemData {
    Character::CostumeType MainCostumeType = Character::CostumeType::None;
    Character::CostumePartType SubCostumePartType = Character::CostumePartType::None;
};

// What the dress-up rig needs of an item released over it (the costume item of the dress-up scene): which
// part it is, and being worn (the item hides itself and raises CostumeStateEvent WearCostume).
class IDressupItem {
public:
    virtual ~IDressupItem() = default;
    virtual DressupItemData GetDressupItemData() const = 0;
    virtual void WearByCharacter() = 0;
};

} // namespace Mooncap::Elements
