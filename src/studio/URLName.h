#pragma once
#include <array>
#include <cstdint>

#include "core/EnumNames.h"

namespace Corvane::AboutUs {

// The links of the about-us page: the studio's channels and the privacy policy. The names are also the
// analytics names of the presses ("<name>_Clicked") and the keys of the addresses in the studio settings.
enum class URLName : int32_t {
    None = -1,
    Website = 0,
    Facebook = 1,
    Instagram = 2,
    YouTube = 3,
    PrivacyPolicy = 4,
};

inline constexpr std::array<Mooncap::Helper::EnumEntry<URLName>, 6> URL_NAME_NAMES{{
    {URLName::None, "None"},
    {URLName::Website, "Website"},
    {URLName::Facebook, "Facebook"},
    {URLName::Instagram, "Instagram"},
    {URLName::YouTube, "YouTube"},
    {URLName::PrivacyPolicy, "PrivacyPolicy"},
}};

constexpr const auto& EnumNameTable(URLName) { return URL_NAME_NAMES; }
constexpr std::string_view ToString(URLName value) { return Mooncap::Helper::EnumName(value); }

} // namespace Corvane::AboutUs
