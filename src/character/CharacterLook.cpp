/*
 * Dresses a skeleton by merging several skins into one and setting that on the rig. Apply drives
 * the work: it builds the character, painted face and mask skins, drops the old atlas, packs the
 * character skin alone, then merges the other two into the result. Slot visibility is settled
 * last, by alpha. The mask step also records the mask slot's name in the object, which Apply reads
 * afterwards, so that step has to run before the hiding.
 */
#include "character/CharacterLook.h"

#include "character/CharacterData.h"
#include "core/Constants.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/skeleton/AttachmentRemap.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkinRepacker.h"
#include "paint/catalogue/PaintData.h"

namespace Mooncap::Character {

using Engine::Skeleton::Skin;
using Helper::Constants;

namespace {

// A skin holding the head skin's attachment of (slot, key) remapped onto `sprite`, or the empty skin when the
// rig has no such attachment.
std::shared_ptr<Skin> RemappedSkin(const Engine::Skeleton::SkeletonData& data, const std::string& skinName,
                                   const std::string& headSkin, const std::string& slot, const std::string& key,
                                   const std::shared_ptr<Engine::Sprite>& sprite,
                                   const Engine::Skeleton::Material* sourceMaterial) {
    // Each early way out returns this empty skin, not null. The difference matters in Apply, which
    // hides the mask slot only for a null mask skin.
    auto skin = std::make_shared<Skin>(skinName);
    const std::shared_ptr<Skin> head = data.FindSkin(headSkin);
    const int slotIndex = data.FindSlotIndex(slot);
    const auto source = head ? head->GetAttachment(slotIndex, key) : nullptr;
    if (!source) return skin;
    Engine::Skeleton::RemapOptions options;
    options.premultipliedAlpha = true;
    options.linkMeshes = true;
    // The painted face and the masks are finer pictures than the rig's own (the paint screen's resolution): they
    // take the size of the attachment they stand in for.
    options.useSpriteSize = false;
    // The clone is filed under the same slot index and key as its source, so it stands in for the
    // rig's own attachment once the skins are merged.
    if (auto clone = Engine::Skeleton::CloneOntoSprite(*source, sprite, sourceMaterial, options))
        skin->SetAttachment(slotIndex, key, std::move(clone));
    return skin;
}

} // namespace

CharacterLook::~CharacterLook() = default;

bool CharacterLook::Dresses(const CostumeData& entry) {
    return !entry.SkinToWearType.empty() && entry.SkinToWearType != Constants::DEFAULT_SKELETON_SKIN;
}

std::shared_ptr<Skin> CharacterLook::CreateCharacterSkin(const Engine::Skeleton::SkeletonData& data,
                                                         const Sources& sources, const CostumeDataList& costume) {
    auto skin = std::make_shared<Skin>(Constants::CHARACTER_SKIN);
    // FindSkin may come back with nothing for a name the rig lacks, and that null goes straight
    // into the copy, here and below. The copy has to accept null as nothing to add.
    skin->CopyAttachmentsFrom(data.DefaultSkin().get());
    if (sources.characters) {
        if (auto body = sources.characters->GetBodySkin(sources.characterType))
            skin->CopyAttachmentsFrom(data.FindSkin(*body).get());
        if (auto head = sources.characters->GetHeadSkin(sources.characterType))
            skin->CopyAttachmentsFrom(data.FindSkin(*head).get());
    }
    // With entries null, "default", an empty name and "Hat", only "Hat" is copied.
    for (const CostumeDataPtr& entry : costume)
        if (entry && Dresses(*entry)) skin->CopyAttachmentsFrom(data.FindSkin(entry->SkinToWearType).get());
    return skin;
}

std::shared_ptr<Skin> CharacterLook::CreatePaintedFaceSkin(const Engine::Skeleton::SkeletonData& data,
                                                           const Sources& sources) {
    if (!sources.characters) return nullptr;
    CharacterData& characters = *sources.characters;
    std::shared_ptr<Engine::Sprite> painted = characters.GetPaintedHeadSprite(sources.characterType);
    // Having no painted face is a normal state: the null skin adds nothing in Apply, and the head
    // skin's own face stays.
    if (!painted) {
        Engine::Log::Info(sources.noPaintedFaceLine);
        return nullptr;
    }
    return RemappedSkin(data, Constants::PAINTED_SKIN, characters.GetHeadSkin(sources.characterType).value_or(""),
                        characters.GetCharacterFaceSlot(sources.characterType),
                        characters.GetCharacterFaceSlotKey(sources.characterType), painted, sources.sourceMaterial);
}

std::shared_ptr<Skin> CharacterLook::CreateFaceMaskSkin(const Engine::Skeleton::SkeletonData& data,
                                                        const Sources& sources) {
    if (!sources.characters) return nullptr;
    CharacterData& characters = *sources.characters;
    const Paint::MaskType mask = characters.GetFaceMask(sources.characterType);
    std::shared_ptr<Engine::Sprite> sprite =
        sources.paint ? sources.paint->GetFaceMaskSprite(sources.characterType, mask) : nullptr;
    // Stored before the sprite is tested, because Apply needs the slot's name most when there is
    // no mask and the slot must be hidden. Without a character catalogue the function has already
    // returned, and the name from the previous call stays.
    m_FaceMaskSlot = characters.GetCharacterFaceMaskSlot(sources.characterType);
    Engine::Log::Info("Mask type " + std::string(ToString(mask)));
    if (!sprite) {
        Engine::Log::Info("Face mask sprite null of " + std::string(ToString(sources.characterType)) + ", Mask " +
                          std::string(ToString(mask)));
        return nullptr;
    }
    return RemappedSkin(data, Constants::FACE_MASK_SKIN, characters.GetHeadSkin(sources.characterType).value_or(""),
                        m_FaceMaskSlot, characters.GetCharacterFaceMaskSlotKey(sources.characterType), sprite,
                        sources.sourceMaterial);
}

void CharacterLook::Apply(Engine::Skeleton::Skeleton& skeleton, const Sources& sources,
                          const CostumeDataList& costume) {
    const Engine::Skeleton::SkeletonData& data = skeleton.Data();
    std::shared_ptr<Skin> characterSkin = CreateCharacterSkin(data, sources, costume);
    std::shared_ptr<Skin> paintedSkin = CreatePaintedFaceSkin(data, sources);
    std::shared_ptr<Skin> maskSkin = CreateFaceMaskSkin(data, sources);

    // The previous atlas goes before the new one is made, so two never coexist. The skeleton still wears the
    // old skin until the new one is set; nothing is drawn in between.
    Release();

    Engine::Skeleton::RepackSettings settings;
    settings.maxAtlasSize = 1024;
    settings.padding = 2;
    settings.mipmaps = false;
    settings.keepNonRenderingAttachments = true;
    settings.clearCache = false;
    // Only the character skin is packed. The face and mask skins are held back until the packing
    // is over, so their pictures keep their own textures and stay out of the atlas size limit.
    Engine::Skeleton::RepackResult packed =
        Engine::Skeleton::RepackSkin(*characterSkin, Constants::CHARACTER_SKIN, sources.sourceMaterial, settings);
    std::shared_ptr<Skin> worn = packed.skin;
    if (!worn) {
        Engine::Log::Warning("Character look of " + std::string(ToString(sources.characterType)) +
                             ": the skin could not be packed into an atlas; worn unpacked");
        worn = characterSkin;
    }
    m_RuntimeAtlas = std::move(packed.atlas);
    m_RuntimeMaterial = std::move(packed.material);

    // Here worn is either the packed skin or the character skin built above, so adding to it
    // changes none of the rig's shared skins. Both copies come before SetSkin so that the skeleton
    // receives the complete look.
    worn->CopyAttachmentsFrom(paintedSkin.get());
    worn->CopyAttachmentsFrom(maskSkin.get());
    skeleton.SetSkin(worn);
    // The order counts: the slots return to their setup pose with the new skin already set, and
    // the alpha changes follow, since a later reset would undo them.
    skeleton.SetSlotsToSetupPose();

    HideSlot(skeleton, m_FaceMaskSlot, maskSkin == nullptr);
    // Dresses is not used here: an entry with an empty skin name adds no attachments but still
    // hides its slots. As this runs after the mask slot is shown, a costume part listing that slot
    // hides the mask too.
    for (const CostumeDataPtr& entry : costume)
        if (entry && entry->SkinToWearType != Constants::DEFAULT_SKELETON_SKIN)
            HideSlots(skeleton, entry->HideSlots.Items(), true);
}

void CharacterLook::HideSlot(Engine::Skeleton::Skeleton& skeleton, const std::string& slot, bool hide) {
    if (Engine::Skeleton::Slot* found = skeleton.FindSlot(slot))
        found->SetAlpha(hide ? Constants::HIDE_SLOT_VALUE : Constants::SHOW_SLOT_VALUE);
}

void CharacterLook::HideSlots(Engine::Skeleton::Skeleton& skeleton, const std::vector<std::string>& slots, bool hide) {
    for (const std::string& slot : slots) HideSlot(skeleton, slot, hide);
}

// Drops this look's own references only; the skeleton and its skin are not touched. Calling it
// again, or before the first Apply, does nothing.
void CharacterLook::Release() {
    m_RuntimeAtlas.reset();
    m_RuntimeMaterial.reset();
}

} // namespace Mooncap::Character
