/*
 * Pairs each roster character with its text name, which ToString supplies to CostumeData for
 * building its store keys.
 */
#pragma once
#include <array>
#include <cstdint>

#include "core/EnumNames.h"

namespace Mooncap::Character {

// The roster, in this order. Names are part of stored keys ("PipkinMask", "PipkinShirtMainCostume").
enum class CharacterType : int32_t {
    // Because this is -1, the rows of the name table sit one past their values: Pipkin is 0 but
    // stands at index 1, so a value cannot index the table directly.
    None = -1,
    Pipkin = 0,
    Mabble = 1,
    Tobble = 2,
    Quenby = 3,
    Bodo = 4,
    Frog = 5,
    Monkey = 6,
    Kitten = 7,
};

inline constexpr std::array<Helper::EnumEntry<CharacterType>, 9> CHARACTER_TYPE_NAMES{{
    {CharacterType::None, "None"},
    {CharacterType::Pipkin, "Pipkin"},
    {CharacterType::Mabble, "Mabble"},
    {CharacterType::Tobble, "Tobble"},
    {CharacterType::Quenby, "Quenby"},
    {CharacterType::Bodo, "Bodo"},
    {CharacterType::Frog, "Frog"},
    {CharacterType::Monkey, "Monkey"},
    {CharacterType::Kitten, "Kitten"},
}};

constexpr const auto& EnumNameTable(CharacterType) { return CHARACTER_TYPE_NAMES; }
constexpr std::string_view ToString(CharacterType value) { return Helper::EnumName(value); }

} // namespace Mooncap::Character
