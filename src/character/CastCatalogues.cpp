#include "character/CastCatalogues.h"

#include <filesystem>
#include <optional>

#include "character/CharacterCatalogueFile.h"
#include "core/SpriteCreator.h"
#include "engine/io/AssetFolder.h"
#include "paint/catalogue/PaintCatalogueFile.h"

namespace Mooncap::Character {

namespace {
std::optional<CastCatalogues>& Shared() {
    static std::optional<CastCatalogues> shared;
    return shared;
}
} // namespace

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

CastCatalogues& SharedCastCatalogues() {
    auto& shared = Shared();
    if (!shared) shared = LoadCastCatalogues(Engine::AssetFolder::Path());
    return *shared;
}

void ForgetSharedCastCatalogues() { Shared().reset(); }

} // namespace Mooncap::Character
