#pragma once
#include <cstddef>
#include <vector>

#include "character/CostumeType.h"
#include "character/DressupItemData.h"

namespace Mooncap::Dressup {

// Which hanger place each costume item takes, by the places' numbers in the layout's order: -1 when the
// places run out. Items take the first free place in the order given, except the items of `tutorialCostume`
// (None: no tutorial), which take `tutorialPlaces` in turn so that the tutorial's items hang together; a
// reserved number that is not a place, or is named twice, reserves nothing, and a costume the character
// does not have reserves nothing either.
std::vector<int> AssignHangerPlaces(const std::vector<Elements::DressupItemData>& items, size_t placeCount,
                                    const std::vector<int>& tutorialPlaces, Character::CostumeType tutorialCostume);

} // namespace Mooncap::Dressup
