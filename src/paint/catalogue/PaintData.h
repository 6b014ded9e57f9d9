#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "paint/catalogue/CharacterFaceMaskData.h"
#include "paint/catalogue/ColorData.h"
#include "paint/catalogue/GlitterData.h"
#include "paint/catalogue/StampData.h"

namespace Mooncap::Paint {

// The paint catalogue: the masks per character and the colour, glitter and stamp palettes in button order.
// Read only at run time; every operation answers a reference into the lists or, when the key is missing,
// found twice or its sprite is missing, one info line and the empty value.
class PaintData {
public:
    std::optional<std::vector<CharacterFaceMaskData>> m_Masks;
    std::optional<std::vector<ColorData>> m_Colors;
    std::optional<std::vector<GlitterData>> m_Glitters;
    std::optional<std::vector<StampData>> m_Stamps;

    const std::vector<FaceMaskData>* GetAllFaceMask(Character::CharacterType characterType) const;
    const FaceMaskData* GetFaceMaskData(Character::CharacterType characterType, MaskType maskType) const;
    std::shared_ptr<Engine::Texture> GetFaceMaskTexture(Character::CharacterType characterType,
                                                        MaskType maskType) const;
    std::shared_ptr<Engine::Sprite> GetFaceMaskSprite(Character::CharacterType characterType, MaskType maskType) const;

    const std::vector<ColorData>* GetAllColors() const { return m_Colors ? &*m_Colors : nullptr; }
    std::shared_ptr<Engine::Sprite> GetColorSprite(ColorName colorType) const;
    const ColorData* GetColorData(ColorName colorType) const;
    std::shared_ptr<Engine::Texture> GetColorTexture(ColorName colorType) const;

    const std::vector<GlitterData>* GetAllGlitters() const { return m_Glitters ? &*m_Glitters : nullptr; }
    std::shared_ptr<Engine::Sprite> GetGlitterSprite(GlitterType glitterType) const;
    const GlitterData* GetGlitterData(GlitterType glitterType) const;
    std::shared_ptr<Engine::Texture> GetGlitterTexture(GlitterType glitterType) const;

    const std::vector<StampData>* GetAllStamps() const { return m_Stamps ? &*m_Stamps : nullptr; }
    const StampData* GetStampData(StampType stampType) const;
    std::shared_ptr<Engine::Texture> GetStampTexture(StampType stampType) const;

private:
    const CharacterFaceMaskData* FindCharacter(Character::CharacterType characterType, const char* prefix,
                                               bool messageOnly = false) const;
};

} // namespace Mooncap::Paint
