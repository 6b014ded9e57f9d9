/*
 * Joins the effect and music recipes into one list, built on first use, and finds a recipe in it
 * by exact name.
 */
#include "Recipes.h"

namespace Mooncap::Sfx {

const std::vector<Recipe>& AllRecipes() {
    // Being static, the list outlives the pointers FindRecipe hands out.
    static const std::vector<Recipe> all = [] {
        std::vector<Recipe> recipes = EffectRecipes();
        for (const Recipe& r : MusicRecipes()) recipes.push_back(r);
        return recipes;
    }();
    return all;
}

const Recipe* FindRecipe(std::string_view name) {
    for (const Recipe& r : AllRecipes())
        if (name == r.name) return &r;
    return nullptr;
}

} // namespace Mooncap::Sfx
