/*
 * Numbers the costumes and pairs each number with its name. CostumeData writes the number to the
 * preferences store and casts it back on load, so a renumbered costume would turn a stored 26 into
 * some other outfit.
 */
#pragma once
#include <array>
#include <cstdint>

#include "core/EnumNames.h"

namespace Mooncap::Character {

// A costume. The value is what the preferences store keeps; the eight names ending in
// `Default` are the characters' own outfits.
enum class CostumeType : int32_t {
    None = 0,
    Satan = 1,
    Pirate = 2,
    // For the first five characters the own outfit is the CharacterType value plus 3: Bodo is 4,
    // and his outfit is 7.
    PipkinDefault = 3,
    MabbleDefault = 4,
    TobbleDefault = 5,
    QuenbyDefault = 6,
    BodoDefault = 7,
    Cat = 8,
    Magician = 9,
    Prisoner = 10,
    Pumpkin = 11,
    Skeleton = 12,
    Mummy = 13,
    ElectroBaby = 14,
    FireBaby = 15,
    IceBaby = 16,
    RoboBaby = 17,
    WonderBaby = 18,
    BatMan = 19,
    Spider = 20,
    SuperMan = 21,
    Unicorn = 22,
    Witch = 23,
    Vampire = 24,
    Zombie = 25,
    // The plus 3 rule ends here: Frog is 5, but 5 + 3 is Cat. These three lie 21 above their
    // character, so a range test on 3 to 7 misses them.
    FrogDefault = 26,
    MonkeyDefault = 27,
    KittenDefault = 28,
};

// Rows follow the values 0 to 28. A new costume needs a row here and a higher count, since a row
// beyond the count does not compile.
inline constexpr std::array<Helper::EnumEntry<CostumeType>, 29> COSTUME_TYPE_NAMES{{
    {CostumeType::None, "None"},
    {CostumeType::Satan, "Satan"},
    {CostumeType::Pirate, "Pirate"},
    {CostumeType::PipkinDefault, "PipkinDefault"},
    {CostumeType::MabbleDefault, "MabbleDefault"},
    {CostumeType::TobbleDefault, "TobbleDefault"},
    {CostumeType::QuenbyDefault, "QuenbyDefault"},
    {CostumeType::BodoDefault, "BodoDefault"},
    {CostumeType::Cat, "Cat"},
    {CostumeType::Magician, "Magician"},
    {CostumeType::Prisoner, "Prisoner"},
    {CostumeType::Pumpkin, "Pumpkin"},
    {CostumeType::Skeleton, "Skeleton"},
    {CostumeType::Mummy, "Mummy"},
    {CostumeType::ElectroBaby, "ElectroBaby"},
    {CostumeType::FireBaby, "FireBaby"},
    {CostumeType::IceBaby, "IceBaby"},
    {CostumeType::RoboBaby, "RoboBaby"},
    {CostumeType::WonderBaby, "WonderBaby"},
    {CostumeType::BatMan, "BatMan"},
    {CostumeType::Spider, "Spider"},
    {CostumeType::SuperMan, "SuperMan"},
    {CostumeType::Unicorn, "Unicorn"},
    {CostumeType::Witch, "Witch"},
    {CostumeType::Vampire, "Vampire"},
    {CostumeType::Zombie, "Zombie"},
    {CostumeType::FrogDefault, "FrogDefault"},
    {CostumeType::MonkeyDefault, "MonkeyDefault"},
    {CostumeType::KittenDefault, "KittenDefault"},
}};

constexpr const auto& EnumNameTable(CostumeType) { return COSTUME_TYPE_NAMES; }
constexpr std::string_view ToString(CostumeType value) { return Helper::EnumName(value); }

} // namespace Mooncap::Character
