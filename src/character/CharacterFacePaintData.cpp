#include "character/CharacterFacePaintData.h"

#include "core/FileManager.h"
#include "core/SpriteCreator.h"
#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/PreferencesStore.h"

namespace Mooncap::Character {

std::shared_ptr<Engine::Sprite> CharacterFacePaintData::GetPaintedFaceSprite() {
    if (PaintedCharacterSprite) return PaintedCharacterSprite;
    Engine::Log::Info("Loading sprite from file path");
    const std::string path = GetPaintedSpriteFilePath();
    PaintedCharacterSprite = FaceWidth > 0 && FaceHeight > 0
                                 ? FileIOManager::SpriteCreator::LoadSpriteFromPath(path, FaceWidth, FaceHeight)
                                 : FileIOManager::SpriteCreator::LoadSpriteFromPath(path);
    return PaintedCharacterSprite;
}

Paint::MaskType CharacterFacePaintData::GetFaceMask() {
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
    return FileIOManager::FileManager::CreateFilePath(Engine::DataFolder::Path(), PaintedSpriteFileName,
                                                     FileIOManager::FileManager::EXTENSION_PNG);
}

} // namespace Mooncap::Character
