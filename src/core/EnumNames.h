#pragma once
#include <optional>
#include <string_view>
#include <type_traits>

// Names of the game's enumerations, table driven.
//
// Enumerator names are part of stored keys, scene names and skeleton animation names, so every
// enumeration header keeps one constexpr table of {value, exact name} and, in the enumeration's
// own namespace:
//   - `EnumNameTable(X)`: the hook that hands the table to the functions below;
//   - `ToString(X value)`: the enumerator's exact name (found by argument-dependent lookup).
// Parsing goes through `Mooncap::Helper::EnumFromName<X>(name)` for every enumeration alike.
namespace Mooncap::Helper {

template <typename E> struct EnumEntry {
    E value;
    std::string_view name;
};

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    {EnumNameTable(value)};
};

// The enumerator's exact name, or an empty view for a value that has no name
// (for example a number read from storage that is not one of the enumerators).
template <NamedEnum E> constexpr std::string_view EnumName(E value) {
    for (const EnumEntry<E>& entry : EnumNameTable(value)) {
        if (entry.value == value) return entry.name;
    }
    return {};
}

// The value whose enumerator is spelled exactly `name` (case-sensitive), or nothing.
// Digits are names like any other text here: "3" parses to nothing.
template <NamedEnum E> constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (const EnumEntry<E>& entry : EnumNameTable(E{})) {
        if (entry.name == name) return entry.value;
    }
    return std::nullopt;
}

} // namespace Mooncap::Helper
