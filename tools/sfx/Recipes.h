#pragma once
#include <string_view>
#include <vector>

#include "Synth.h"

namespace Mooncap::Sfx {

enum class Kind {
    Effect, // one-shot, faded at its ends
    Loop,   // an effect the game repeats: seamless, no fades
    Music,  // background music loop: seamless, quieter
    Tune,   // a one-shot piece of music
};

// One sound of the game: its clip name, what it is made of (for the sound list) and how to make it.
struct Recipe {
    const char* name;
    const char* about;
    Kind kind;
    Buffer (*make)();
};

std::vector<Recipe> EffectRecipes();
std::vector<Recipe> MusicRecipes();
// Every recipe, effects first; names are unique.
const std::vector<Recipe>& AllRecipes();
const Recipe* FindRecipe(std::string_view name);

} // namespace Mooncap::Sfx
