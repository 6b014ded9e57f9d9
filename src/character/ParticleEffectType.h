#pragma once
#include <array>
#include <cstdint>

#include "core/EnumNames.h"

namespace Engine::Anim {
class ParticleSystem;
}

namespace Mooncap::Character {

// The kinds of particle effect the dress-up rig plays around a costume change.
enum class ParticleEffectType : int32_t {
    None = 0,
    Smoke = 1,  // the puff that hides a costume change
    Shine1 = 2, // sparkle after an ordinary costume
    Shine2 = 3, // sparkle after a superhero costume
    Bats = 4,
    Ghost = 5,
    Flash = 6, // after a superhero costume
};

inline constexpr std::array<Helper::EnumEntry<ParticleEffectType>, 7> PARTICLE_EFFECT_TYPE_NAMES{{
    {ParticleEffectType::None, "None"},
    {ParticleEffectType::Smoke, "Smoke"},
    {ParticleEffectType::Shine1, "Shine1"},
    {ParticleEffectType::Shine2, "Shine2"},
    {ParticleEffectType::Bats, "Bats"},
    {ParticleEffectType::Ghost, "Ghost"},
    {ParticleEffectType::Flash, "Flash"},
}};
constexpr const auto& EnumNameTable(ParticleEffectType) { return PARTICLE_EFFECT_TYPE_NAMES; }
constexpr std::string_view ToString(ParticleEffectType value) { return Helper::EnumName(value); }

// One particle system of the rig and its kind; several entries may share a kind.
struct ParticleEffectsData {
    Character::ParticleEffectType ParticleEffectType = ParticleEffectType::None;
    Engine::Anim::ParticleSystem* ParticleSystem = nullptr; // on a child of the rig
};

} // namespace Mooncap::Character
