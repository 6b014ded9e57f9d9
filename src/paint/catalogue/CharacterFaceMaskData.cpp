/*
 * Looks up one mask in a character's list and answers its record, texture or sprite. The three
 * lookups share one search, and each words its own log line when that search fails.
 */
#include "paint/catalogue/CharacterFaceMaskData.h"

#include "core/data/SingleMatch.h"
#include "engine/core/Log.h"

namespace Mooncap::Paint {

namespace {
// A list that was never set goes in as a null pointer and an empty one as a real list, so the
// search can tell them apart. The text passed last names the wanted mask for the failure.
auto FindMask(const std::optional<std::vector<FaceMaskData>>& list, MaskType maskType) {
    return Data::FindSingle(
        list ? &*list : nullptr, [&](const FaceMaskData& m) { return m.MaskType == maskType; },
        "mask " + std::string(ToString(maskType)));
}
} // namespace

const FaceMaskData* CharacterFaceMaskData::GetFaceMaskData(MaskType maskType) const {
    const auto found = FindMask(FaceMaskDatas, maskType);
    if (!found) Engine::Log::Info("GetFaceMaskData " + found.failure.Description());
    // The pointer leads into FaceMaskDatas, so it must not be kept across a change to that list.
    return found.record;
}

std::shared_ptr<Engine::Texture> CharacterFaceMaskData::GetFaceMaskTexture(MaskType maskType) const {
    const auto found = FindMask(FaceMaskDatas, maskType);
    if (!found) {
        Engine::Log::Info("GetFaceMaskTexture " + found.failure.Description());
        return nullptr;
    }
    auto texture = found.record->GetFaceMaskTexture();
    // The mask was found here, so the search has no failure to describe and the line is put
    // together by hand.
    if (!texture)
        Engine::Log::Info("GetFaceMaskTexture LookupFailure: mask " + std::string(ToString(maskType)) +
                          " has no sprite");
    return texture;
}

std::shared_ptr<Engine::Sprite> CharacterFaceMaskData::GetFaceMaskSprite(MaskType maskType) const {
    const auto found = FindMask(FaceMaskDatas, maskType);
    if (!found) {
        // This line names the character too and takes the bare message instead of the full
        // description, unlike the two lookups above.
        Engine::Log::Info("GetFaceMaskSprite " + std::string(Character::ToString(CharacterType)) + " " +
                          std::string(ToString(maskType)) + " " + found.failure.message);
        return nullptr;
    }
    return found.record->FaceMaskSprite;
}

} // namespace Mooncap::Paint
