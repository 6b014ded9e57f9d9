/*
 * Loads the four cast files into one CastCatalogues and keeps a single copy for the run. Templates
 * are read first, because reading the character records needs them. The two preload functions
 * queue pictures under the same paths the later loads ask for, so they help only when called
 * before those loads.
 */
#include "character/CastCatalogues.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "character/CharacterCatalogueFile.h"
#include "core/SpriteCreator.h"
#include "engine/io/AssetFolder.h"
#include "engine/io/Json.h"
#include "engine/io/TextureCache.h"
#include "engine/skeleton/RigFile.h"
#include "paint/catalogue/PaintCatalogueFile.h"

namespace Mooncap::Character {

namespace {
// Both the accessor and the forget function go through this one static, which starts empty and is
// built on the first call.
std::optional<CastCatalogues>& Shared() {
    static std::optional<CastCatalogues> shared;
    return shared;
}
} // namespace

// The answer is a reference, so the empty set is a static that outlives the call. Looking up with
// find adds no entry for an unknown type.
const CharacterAnimationData& CastCatalogues::AnimationDataOf(CharacterType type) const {
    static const CharacterAnimationData none;
    const auto found = animations.find(type);
    return found == animations.end() ? none : found->second;
}

CastCatalogues LoadCastCatalogues(const std::string& assetFolder) {
    namespace fs = std::filesystem;
    auto file = [&](const char* relative) { return (fs::path(assetFolder) / relative).string(); };
    const Data::DataFileReader::PictureLoader pictures = [&](const std::string& path) {
        return FileIOManager::SpriteCreator::LoadSpriteFromPath(file(path.c_str()));
    };
    CastCatalogues cast;
    cast.templates = CharacterTemplates::Load(file(CHARACTER_TEMPLATES_FILE), assetFolder);
    // Load returns no success flag here, so an empty template list counts as a file that did not
    // load.
    bool complete = !cast.templates.All().empty();
    if (auto characters = LoadCharacterDataFile(file(CHARACTER_DATA_FILE), cast.templates, pictures))
        cast.characters = std::move(characters);
    else
        complete = false;
    if (auto paint = Paint::LoadPaintDataFile(file(PAINT_DATA_FILE), pictures))
        cast.paint = std::move(paint);
    else
        complete = false;
    if (auto animations = LoadCharacterAnimationFile(file(CHARACTER_ANIMATION_FILE)))
        cast.animations = std::move(*animations);
    else
        complete = false;
    cast.complete = complete;
    return cast;
}

void PreloadCastPictures(const std::string& assetFolder) {
    namespace fs = std::filesystem;
    for (const char* relative : {CHARACTER_DATA_FILE, PAINT_DATA_FILE}) {
        const auto document = Engine::JsonDocument::Load((fs::path(assetFolder) / relative).string());
        if (!document) continue;
        // The same paths LoadCastCatalogues hands to LoadSpriteFromPath.
        for (const std::string& picture : Engine::JsonRead::TextsEndingWith(document->Root(), ".png"))
            Engine::TextureCache::Preload((fs::path(assetFolder) / picture).string(),
                                          Engine::TextureCache::PreloadFor::OwnCopy);
    }
}

void PreloadBodyRigPictures(const CastCatalogues& cast, const std::string& assetFolder) {
    namespace fs = std::filesystem;
    std::vector<std::string> rigs;
    // Templates may share a rig, so each rig path is kept once, in order of first appearance.
    for (const CharacterTemplate& t : cast.templates.All())
        if (t.BodyCollider && std::find(rigs.begin(), rigs.end(), t.Rig) == rigs.end()) rigs.push_back(t.Rig);
    // CharacterTemplates::LoadRig's paths: the rig under the asset folder, its pictures from the asset folder.
    for (const std::string& rig : rigs)
        Engine::Skeleton::PreloadRigPictures((fs::path(assetFolder) / rig).string(), assetFolder);
}

// An incomplete load is kept too: the optional then holds a value, and the files are not tried
// again until the catalogues are forgotten.
CastCatalogues& SharedCastCatalogues() {
    auto& shared = Shared();
    if (!shared) shared = LoadCastCatalogues(Engine::AssetFolder::Path());
    return *shared;
}

// Destroys the catalogues, so references taken from SharedCastCatalogues before this call must not
// be used afterwards.
void ForgetSharedCastCatalogues() { Shared().reset(); }

} // namespace Mooncap::Character
