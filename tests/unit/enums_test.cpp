/*
 * Pins the number and the spelling of each enumerator that the game converts between integers and
 * text. Full tables are checked in both directions through ExpectNames, which also compares the
 * table size so that an added enumerator is noticed. The mask names are too regular to list and
 * are computed from character and number instead. The last test covers what lies outside the
 * tables: values past either end and text that is almost a name. Renumbering or renaming an
 * enumerator has to be matched here.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "character/AnimationClipName.h"
#include "character/AnimationState.h"
#include "character/AnimationType.h"
#include "character/CharacterAnimation.h"
#include "character/CharacterType.h"
#include "character/CostumePartType.h"
#include "character/CostumeType.h"
#include "core/SceneName.h"
#include "core/events/DressupEvents.h"
#include "paint/catalogue/MaskType.h"
#include "paint/catalogue/PaintState.h"

using Mooncap::Helper::EnumFromName;
using Mooncap::Helper::EnumName;
using namespace Mooncap::Character;
using Corvane::Dressup::Events::CostumeState;
using Mooncap::Helper::SceneName;
using Mooncap::Paint::MaskType;
using Mooncap::Paint::PaintState;

namespace {

// The enumerations are handled as 32-bit integers throughout these tests, so a change of
// underlying size stops the build.
static_assert(sizeof(CharacterType) == 4 && sizeof(MaskType) == 4 && sizeof(SceneName) == 4);
static_assert(ToString(SceneName::DressUpScene) == "DressUpScene", "names are usable at compile time");

using NameTable = std::initializer_list<std::pair<int32_t, std::string_view>>;

// Every {value, name} pair maps both ways, and the enumeration has no names beyond the table.
template <typename E> void ExpectNames(NameTable expected) {
    // A failed lookup by name ends this call, because the parsed value is dereferenced next. The
    // remaining pairs of that enumeration are then skipped, while the other enumerations are still
    // checked.
    for (const auto& [value, name] : expected) {
        const E e = static_cast<E>(value);
        EXPECT_EQ(ToString(e), name) << "value " << value;
        const auto parsed = EnumFromName<E>(name);
        ASSERT_TRUE(parsed.has_value()) << name;
        EXPECT_EQ(static_cast<int32_t>(*parsed), value) << name;
    }
    // The loop only proves that the expected names exist. The size check catches an enumerator
    // missing from the expected table; E{} merely selects which enumeration's table is meant.
    EXPECT_EQ(EnumNameTable(E{}).size(), expected.size());
}

TEST(EnumNames, ValuesAndNamesAreTheStoredOnes) {
    ExpectNames<SceneName>(
        {{-1, "None"}, {0, "MainMenuScene"}, {1, "PaintScene"}, {2, "ParentalScene"}, {3, "DressUpScene"}});
    // None is -1 here and 0 is a real character, so a zero-initialised CharacterType means Pipkin.
    // The costume and animation state enumerations below use 0 for None instead.
    ExpectNames<CharacterType>({{-1, "None"},
                                {0, "Pipkin"},
                                {1, "Mabble"},
                                {2, "Tobble"},
                                {3, "Quenby"},
                                {4, "Bodo"},
                                {5, "Frog"},
                                {6, "Monkey"},
                                {7, "Kitten"}});
    ExpectNames<CostumeType>(
        {{0, "None"},          {1, "Satan"},         {2, "Pirate"},         {3, "PipkinDefault"}, {4, "MabbleDefault"},
         {5, "TobbleDefault"}, {6, "QuenbyDefault"}, {7, "BodoDefault"},    {8, "Cat"},           {9, "Magician"},
         {10, "Prisoner"},     {11, "Pumpkin"},      {12, "Skeleton"},      {13, "Mummy"},        {14, "ElectroBaby"},
         {15, "FireBaby"},     {16, "IceBaby"},      {17, "RoboBaby"},      {18, "WonderBaby"},   {19, "BatMan"},
         {20, "Spider"},       {21, "SuperMan"},     {22, "Unicorn"},       {23, "Witch"},        {24, "Vampire"},
         {25, "Zombie"},       {26, "FrogDefault"},  {27, "MonkeyDefault"}, {28, "KittenDefault"}});
    ExpectNames<CostumePartType>({{0, "None"},
                                  {1, "Jumpsuit"},
                                  {2, "Hoodie"},
                                  {3, "Shoes"},
                                  {4, "Pant"},
                                  {5, "Shirt"},
                                  {6, "Dress"},
                                  {7, "Hat"},
                                  {8, "EyeMask"},
                                  {9, "InnerTshirt"},
                                  {10, "InnerShort"},
                                  {11, "InnerShoes"},
                                  {12, "InnerHoodie"}});
    ExpectNames<AnimationState>({{0, "None"},
                                 {1, "Default"},
                                 {2, "UpperBodyTap"},
                                 {3, "LowerBodyTap"},
                                 {4, "DropSuperHeroCostume"},
                                 {5, "Inactive"},
                                 {6, "DropAnyCostume"},
                                 {7, "Tutorial"}});
    // Has no None: zero already means PlaySequentially.
    ExpectNames<AnimationType>({{0, "PlaySequentially"}, {1, "PlayRandomly"}, {2, "PlayByName"}});
    ExpectNames<AnimationClipName>({{0, "None"},
                                    {1, "Boo"},
                                    {2, "Bored"},
                                    {3, "Frightened_1"},
                                    {4, "Frightened_2"},
                                    {5, "Happy_Jump"},
                                    {6, "Hi"},
                                    {7, "Idle"},
                                    {8, "Idle_Blink"},
                                    {9, "Proud"},
                                    {10, "Shy"},
                                    {11, "Super_Hero"},
                                    {12, "Tap"},
                                    {13, "Thank_You"},
                                    {14, "Wow"}});
    // Spelling is compared letter for letter, Thinkging included, so a change in the enumeration
    // alone fails here.
    ExpectNames<CharacterAnimation>(
        {{-1, "None"}, {0, "Idle"}, {1, "EyeBlink"}, {2, "Thinkging"}, {3, "SilentLaugh"}, {4, "Excited"}});
    ExpectNames<PaintState>({{0, "None"}, {1, "Start"}, {2, "End"}});
    ExpectNames<CostumeState>({{-1, "None"}, {0, "StartDragging"}, {1, "DropCostume"}, {2, "WearCostume"}});
}

TEST(EnumNames, MaskNamesFollowTheRosterFormula) {
    EXPECT_EQ(ToString(MaskType::None), "None");
    EXPECT_EQ(static_cast<int32_t>(MaskType::None), -1);
    EXPECT_EQ(ToString(MaskType::Face), "Face");
    EXPECT_EQ(static_cast<int32_t>(MaskType::Face), 0);
    // 8 characters with 7 masks each make 56, and None and Face bring the table to 58.
    EXPECT_EQ(EnumNameTable(MaskType{}).size(), 58u);

    int masks = 0;
    for (int32_t character = 0; character <= 7; ++character) {
        const std::string characterName(ToString(static_cast<CharacterType>(character)));
        for (int32_t n = 1; n <= 7; ++n) {
            const std::string name = characterName + "Mask" + std::to_string(n);
            // Seven masks per character follow after Face at 0. For Tobble, character 2, and n = 3
            // this gives 1 + 14 + 2 = 17, the value of TobbleMask3.
            const int32_t value = 1 + 7 * character + (n - 1);
            const auto parsed = EnumFromName<MaskType>(name);
            ASSERT_TRUE(parsed.has_value()) << name;
            EXPECT_EQ(static_cast<int32_t>(*parsed), value) << name;
            EXPECT_EQ(ToString(static_cast<MaskType>(value)), name);
            ++masks;
        }
    }
    EXPECT_EQ(masks, 56);
    // Ties both ends of the formula to the enumerators themselves: 1 + 0 + 0 = 1 for the first and
    // 1 + 49 + 6 = 56 for the last.
    EXPECT_EQ(static_cast<int32_t>(MaskType::PipkinMask1), 1);
    EXPECT_EQ(static_cast<int32_t>(MaskType::KittenMask7), 56);
}

TEST(EnumNames, UnknownValuesAndNamesGiveEmptyResults) {
    // 8 is one past Kitten, 57 is one past KittenMask7 and -1 lies below CostumeType, which starts
    // at 0. All three are the nearest values outside their tables.
    EXPECT_EQ(ToString(static_cast<CharacterType>(8)), "");
    EXPECT_EQ(EnumName(static_cast<MaskType>(57)), "");
    EXPECT_EQ(ToString(static_cast<CostumeType>(-1)), "");
    // Lookup needs the exact name: other case, a trailing space, a number in text form or the
    // beginning of a mask name must not match.
    for (std::string_view bad : {"", "pipkin", "Pipkin ", "0", "PipkinMask"}) {
        EXPECT_FALSE(EnumFromName<CharacterType>(bad).has_value()) << '"' << bad << '"';
    }
    // Run through the formula, mask 8 of Pipkin would give 1 + 0 + 7 = 8, which belongs to
    // MabbleMask1. The name has to be refused and not carried over to the next character.
    EXPECT_FALSE(EnumFromName<MaskType>("PipkinMask8").has_value());
    EXPECT_FALSE(EnumFromName<MaskType>("1").has_value());
}

} // namespace
