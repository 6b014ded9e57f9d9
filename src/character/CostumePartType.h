#pragma once
#include <array>
#include <cstdint>

#include "core/EnumNames.h"

namespace Mooncap::Character {

// A part of a costume and the slot it fills. Values 9 to 12 are the inner garments shown under
// costumes. Names are part of stored keys ("PipkinShirtMainCostume").
enum class CostumePartType : int32_t {
    None = 0,
    Jumpsuit = 1,
    Hoodie = 2,
    Shoes = 3,
    Pant = 4,
    Shirt = 5,
    Dress = 6,
    Hat = 7,
    EyeMask = 8,
    InnerTshirt = 9,
    InnerShort = 10,
    InnerShoes = 11,
    InnerHoodie = 12,
};

inline constexpr std::array<Helper::EnumEntry<CostumePartType>, 13> COSTUME_PART_TYPE_NAMES{{
    {CostumePartType::None, "None"},
    {CostumePartType::Jumpsuit, "Jumpsuit"},
    {CostumePartType::Hoodie, "Hoodie"},
    {CostumePartType::Shoes, "Shoes"},
    {CostumePartType::Pant, "Pant"},
    {CostumePartType::Shirt, "Shirt"},
    {CostumePartType::Dress, "Dress"},
    {CostumePartType::Hat, "Hat"},
    {CostumePartType::EyeMask, "EyeMask"},
    {CostumePartType::InnerTshirt, "InnerTshirt"},
    {CostumePartType::InnerShort, "InnerShort"},
    {CostumePartType::InnerShoes, "InnerShoes"},
    {CostumePartType::InnerHoodie, "InnerHoodie"},
}};

constexpr const auto& EnumNameTable(CostumePartType) { return COSTUME_PART_TYPE_NAMES; }
constexpr std::string_view ToString(CostumePartType value) { return Helper::EnumName(value); }

} // namespace Mooncap::Character
