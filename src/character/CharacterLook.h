#pragma once
#include <memory>
#include <string>
#include <vector>

#include "character/CharacterType.h"
#include "character/CostumeData.h"

namespace Engine {
class Texture;
}
namespace Engine::Skeleton {
class Material;
class Skeleton;
class SkeletonData;
class Skin;
} // namespace Engine::Skeleton
namespace Mooncap::Paint {
class PaintData;
}

namespace Mooncap::Character {

class CharacterData;

// The look of one character rig, composed from skeleton skins: the default skin, the character's body and head,
// every worn costume part, then its painted face and its face mask. The dress-up rig and the home-screen rig
// both wear their look through this. A look owns the runtime atlas texture and material of its last repack; each
// rebuild lets go of the previous pair before repacking, so one atlas per rig is alive at a time.
class CharacterLook {
public:
    struct Sources {
        CharacterType characterType = CharacterType::None;
        CharacterData* characters = nullptr;
        const Paint::PaintData* paint = nullptr;
        // Property source of the runtime atlas material and of the remapped face and mask pictures; may be null.
        const Engine::Skeleton::Material* sourceMaterial = nullptr;
        // Logged when the character has no painted face ("Paited sprite null" in the dress-up scene,
        // "Painted sprite null" on the home screen).
        std::string noPaintedFaceLine = "Painted sprite null";
    };

    CharacterLook() = default;
    ~CharacterLook();
    CharacterLook(const CharacterLook&) = delete;
    CharacterLook& operator=(const CharacterLook&) = delete;

    // Builds the three skins, repacks the character skin into one atlas (at most 1024 px a side, 2 px between
    // regions, RGBA8, no mipmaps, non-rendering attachments taken over, repack cache kept), adds the painted
    // face and the mask unpacked, sets the result as the skeleton's skin, puts every slot back to its setup
    // pose, hides the mask slot when there is no mask and hides the HideSlots of every entry whose skin is not
    // "default". A skin, slot or attachment the rig lacks adds nothing. When the repack gives nothing (no
    // picture to pack, or pictures that cannot fit) the unpacked character skin is worn instead, with one line.
    void Apply(Engine::Skeleton::Skeleton& skeleton, const Sources& sources, const CostumeDataList& costume);

    // "CharacterSkin": default, body and head skins, then each worn entry's skin in order (an entry is worn
    // when its skin is neither empty nor "default").
    static std::shared_ptr<Engine::Skeleton::Skin> CreateCharacterSkin(const Engine::Skeleton::SkeletonData& data,
                                                                       const Sources& sources,
                                                                       const CostumeDataList& costume);
    // "PaintedSkin" with the head skin's face attachment remapped onto the painted picture; null without one.
    static std::shared_ptr<Engine::Skeleton::Skin> CreatePaintedFaceSkin(const Engine::Skeleton::SkeletonData& data,
                                                                         const Sources& sources);
    // "CharacterSkin" with the head skin's mask attachment remapped onto the saved mask's picture; null
    // without a mask. Writes FaceMaskSlot().
    std::shared_ptr<Engine::Skeleton::Skin> CreateFaceMaskSkin(const Engine::Skeleton::SkeletonData& data,
                                                               const Sources& sources);

    // Whether an entry puts a skin on the rig: its skin is neither empty nor "default".
    static bool Dresses(const CostumeData& entry);

    // Alpha 0 (hidden) or 1 (shown) on the named slot; an unknown name does nothing.
    static void HideSlot(Engine::Skeleton::Skeleton& skeleton, const std::string& slot, bool hide);
    static void HideSlots(Engine::Skeleton::Skeleton& skeleton, const std::vector<std::string>& slots, bool hide);

    const std::shared_ptr<Engine::Texture>& RuntimeAtlas() const { return m_RuntimeAtlas; }
    const std::shared_ptr<Engine::Skeleton::Material>& RuntimeMaterial() const { return m_RuntimeMaterial; }
    // The slot showing the face mask, as last read from the catalogue.
    const std::string& FaceMaskSlot() const { return m_FaceMaskSlot; }
    // Lets go of the atlas and material (the rig draws nothing from them afterwards).
    void Release();

private:
    std::shared_ptr<Engine::Texture> m_RuntimeAtlas;
    std::shared_ptr<Engine::Skeleton::Material> m_RuntimeMaterial;
    std::string m_FaceMaskSlot;
};

} // namespace Mooncap::Character
