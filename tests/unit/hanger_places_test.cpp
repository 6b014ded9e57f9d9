// Hanger places: catalogue order, with the tutorial's items on the places reserved for them.
#include "dressup/HangerPlaces.h"

#include <gtest/gtest.h>

namespace Mooncap::Dressup {
namespace {

using Character::CostumePartType;
using Character::CostumeType;

TEST(HangerPlaces, TheTutorialsItemsTakeTheirReservedPlacesAndTheRestFillsIn) {
    const std::vector<Elements::DressupItemData> items = {{CostumeType::Cat, CostumePartType::Hoodie},
                                                          {CostumeType::Pumpkin, CostumePartType::Shirt},
                                                          {CostumeType::Witch, CostumePartType::Hat},
                                                          {CostumeType::Pumpkin, CostumePartType::Pant}};
    // expected[i] is the place given to items[i], or -1 when none is left. Items 1 and 3 are the
    // Pumpkin ones.
    struct Case {
        const char* name;
        size_t places;
        std::vector<int> reserved;
        CostumeType tutorial;
        std::vector<int> expected;
    };
    // In the third case 9 and -1 lie outside 0 to 5 and the second 4 is already used, which leaves
    // 4 and 2 for shirt and pants; cat and witch fill 0 and 1. In the last case the shirt holds 2,
    // cat and witch take 0 and 1, and the pants get -1.
    const Case cases[] = {
        {"no tutorial: catalogue order", 6, {4, 5}, CostumeType::None, {0, 1, 2, 3}},
        {"tutorial: reserved places in turn", 6, {4, 5}, CostumeType::Pumpkin, {0, 4, 1, 5}},
        {"a bad or repeated number reserves nothing", 6, {9, 4, -1, 4, 2}, CostumeType::Pumpkin, {0, 4, 1, 2}},
        {"fewer reserved places than items", 6, {5}, CostumeType::Pumpkin, {0, 5, 1, 2}},
        {"a costume the character lacks reserves nothing", 6, {0, 1}, CostumeType::Skeleton, {0, 1, 2, 3}},
        {"places run out", 3, {2}, CostumeType::Pumpkin, {0, 2, 1, -1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AssignHangerPlaces(items, c.places, c.reserved, c.tutorial), c.expected) << c.name;
}

} // namespace
} // namespace Mooncap::Dressup
