#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "character/CharacterType.h"
#include "engine/core/Prefab.h"
#include "engine/render/Sprite.h"
#include "paint/catalogue/MaskType.h"

namespace Mooncap::Character {

// The paint-scene side of one character: its head template, the face and mask slots of its head skin,
// and its painted face and mask (kept in memory once read).
class CharacterFacePaintData {
public:
    static constexpr const char* MASK = "Mask";

    Character::CharacterType CharacterType = Character::CharacterType::None;
    Engine::Prefab HeadObject;
    std::string HeadRig; // the head template's rig file, relative to the asset folder
    std::string FaceSlot;
    std::string FaceSlotKey;
    std::string PaintedSpriteFileName; // without extension; distinct per character
    // Pixel size of the head's face picture, which a saved painted face must have; 0 when unknown.
    int FaceWidth = 0;
    int FaceHeight = 0;
    // Sizes the face picture had before (width, height): a face kept at one of them is read scaled up.
    std::vector<std::array<int, 2>> EarlierFaceSizes;
    std::string FaceMaskSlot;
    std::string FaceMaskSlotKey;
    std::shared_ptr<Engine::Sprite> PaintedCharacterSprite;
    // -1 (None) also means the stored value has not been read yet.
    Paint::MaskType FaceMask = Paint::MaskType::None;

    Character::CharacterType GetCharacterType() const { return CharacterType; }
    const Engine::Prefab& GetHeadObject() const { return HeadObject; }
    const std::string& GetFaceSlot() const { return FaceSlot; }
    const std::string& GetFaceSlotKey() const { return FaceSlotKey; }
    const std::string& GetFaceMaskSlot() const { return FaceMaskSlot; }
    const std::string& GetFaceMaskSlotKey() const { return FaceMaskSlotKey; }
    void SetPaintedSprite(std::shared_ptr<Engine::Sprite> sprite) { PaintedCharacterSprite = std::move(sprite); }

    // The painted face in memory, else read from its file (logging "Loading sprite from file path" each
    // time it has to): none while the character has never been painted, or when the file is no PNG of the
    // face picture's size or an earlier one (one line naming it; the file stays until a new face is kept).
    std::shared_ptr<Engine::Sprite> GetPaintedFaceSprite();
    // The mask, read from the preferences store ("<Name>Mask", default -1) while it is still -1.
    Paint::MaskType GetFaceMask();
    // Stores the mask in memory and in the preferences store, saved to disk at once.
    void SetFaceMask(Paint::MaskType maskType);
    // <data folder>/<PaintedSpriteFileName>.png; empty while there is no data folder.
    std::string GetPaintedSpriteFilePath() const;

private:
    std::string MaskKey() const { return std::string(ToString(CharacterType)) + MASK; }
};

} // namespace Mooncap::Character
