#pragma once
#include <map>
#include <memory>
#include <string>

#include "character/CharacterAnimationData.h"
#include "character/CharacterData.h"
#include "character/CharacterTemplates.h"
#include "paint/catalogue/PaintData.h"

namespace Mooncap::Character {

// Files of the cast, relative to the asset folder.
inline constexpr const char* CHARACTER_DATA_FILE = "data/characters/characters.json";
inline constexpr const char* CHARACTER_TEMPLATES_FILE = "data/characters/templates.json";
inline constexpr const char* CHARACTER_ANIMATION_FILE = "data/characters/animations.json";
inline constexpr const char* PAINT_DATA_FILE = "data/paint/paint.json";

// The catalogues of the cast: characters, their templates and clip lists, and the paint items. A file that
// cannot be loaded leaves its catalogue empty (never null), so every lookup logs and answers empty.
struct CastCatalogues {
    std::shared_ptr<CharacterData> characters = std::make_shared<CharacterData>();
    std::shared_ptr<Paint::PaintData> paint = std::make_shared<Paint::PaintData>();
    std::map<CharacterType, CharacterAnimationData> animations;
    CharacterTemplates templates;
    bool complete = false; // every file loaded

    // The clip lists of a character's dress-up rig; an empty set when it has none.
    const CharacterAnimationData& AnimationDataOf(CharacterType type) const;
};

CastCatalogues LoadCastCatalogues(const std::string& assetFolder);

// Starts decoding on the engine's loader thread every picture the character and paint catalogues name, so that
// LoadCastCatalogues later takes them decoded (SpriteCreator::LoadSpriteFromPath) instead of decoding 136
// pictures on the main thread. Reads the two files (quietly: LoadCastCatalogues reports what is wrong).
void PreloadCastPictures(const std::string& assetFolder);
// The same for the pictures of the rigs of the full-body templates (those with a body box: the characters the
// home screen and the dress-up scene show), which the first such character's rig load then takes.
void PreloadBodyRigPictures(const CastCatalogues& cast, const std::string& assetFolder);

// The run's catalogues, loaded from Engine::AssetFolder on first use: every scene of a run sees the same
// records, so costumes, faces and masks changed in memory are seen everywhere.
CastCatalogues& SharedCastCatalogues();
// Drops the run's catalogues (tests start each case afresh); the next use loads them again.
void ForgetSharedCastCatalogues();

} // namespace Mooncap::Character
