/*
 * Serves one character's painted face and mask choice from memory, going to storage when memory
 * holds none. The face comes from a PNG in the data folder, the mask from an integer in the
 * preferences store. Only the mask is written back here.
 */
#include "character/CharacterFacePaintData.h"

#include "core/FileManager.h"
#include "core/SpriteCreator.h"
#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/PreferencesStore.h"

namespace Mooncap::Character {

std::shared_ptr<Engine::Sprite> CharacterFacePaintData::GetPaintedFaceSprite() {
    if (PaintedCharacterSprite) return PaintedCharacterSprite;
    const std::string path = GetPaintedSpriteFilePath();
    if (path.empty()) return nullptr; // no data folder: nothing was saved, nothing is read
    Engine::Log::Info("Loading sprite from file path");
    // A failed load leaves the member null, so the next call tries the file again. Sizes are
    // passed only when both are positive: 512 by 0 counts as unknown.
    PaintedCharacterSprite =
        FaceWidth > 0 && FaceHeight > 0
            ? FileIOManager::SpriteCreator::LoadSpriteFromPath(path, FaceWidth, FaceHeight, EarlierFaceSizes)
            : FileIOManager::SpriteCreator::LoadSpriteFromPath(path);
    return PaintedCharacterSprite;
}

Paint::MaskType CharacterFacePaintData::GetFaceMask() {
    // A stored -1 casts back to None, so an unmasked character is looked up again on each call.
    if (FaceMask == Paint::MaskType::None)
        FaceMask = static_cast<Paint::MaskType>(Engine::PreferencesStore::Instance().GetInt(MaskKey(), -1));
    return FaceMask;
}

void CharacterFacePaintData::SetFaceMask(Paint::MaskType maskType) {
    FaceMask = maskType;
    Engine::PreferencesStore& store = Engine::PreferencesStore::Instance();
    store.SetInt(MaskKey(), static_cast<int32_t>(maskType));
    store.Save();
}

std::string CharacterFacePaintData::GetPaintedSpriteFilePath() const {
    // Without a data folder the name alone would land in the working folder.
    if (Engine::DataFolder::Path().empty()) return {};
    return FileIOManager::FileManager::CreateFilePath(Engine::DataFolder::Path(), PaintedSpriteFileName,
                                                      FileIOManager::FileManager::EXTENSION_PNG);
}

} // namespace Mooncap::Character
