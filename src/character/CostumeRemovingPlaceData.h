#pragma once
#include "character/CostumeRemovingPlaceType.h"

namespace Engine {
class Transform;
}

namespace Mooncap::Character {

// A marker on the dress-up rig from which a displaced costume item starts back to its hanger.
struct CostumeRemovingPlaceData {
    Character::CostumeRemovingPlaceType CostumeRemovingPlaceType = CostumeRemovingPlaceType::None;
    // Child of the rig; its world position is used. Lives as long as the rig.
    Engine::Transform* CostumeRemovingPlace = nullptr;
};

} // namespace Mooncap::Character
