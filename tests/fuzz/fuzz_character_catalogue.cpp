// Any bytes through the character catalogue's parsers (characters.json and animations.json). They may refuse
// the bytes, never crash; whatever loads must answer every lookup for every character without fault.
#include <cstdint>
#include <string>
#include <string_view>

#include "character/CastCatalogues.h"
#include "character/CharacterCatalogueFile.h"
#include "engine/core/Log.h"

namespace {
const Mooncap::Character::CharacterTemplates& Templates() {
    // The game's own template names, so that the seeds' records resolve; the rigs are never built here.
    static const auto templates = Mooncap::Character::CharacterTemplates::Load(
        std::string(MOONCAP_SOURCE_ASSETS_DIR) + "/" + Mooncap::Character::CHARACTER_TEMPLATES_FILE,
        MOONCAP_SOURCE_ASSETS_DIR);
    return templates;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Log::SetSink([](Engine::LogLevel, const std::string&) {});
    Engine::Log::SetEchoToStderr(false);
    (void)Templates();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    using namespace Mooncap::Character;
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    if (const auto data = ParseCharacterData(text, "fuzz.json", Templates(), nullptr)) {
        for (const auto& entry : EnumNameTable(CharacterType{})) {
            const CharacterType type = entry.value;
            (void)data->GetCharacter(type);
            (void)data->GetCharacterScale(type);
            (void)data->GetHeadSkin(type);
            (void)data->GetDefaultCostumeData(type);
            (void)data->GetCurrentCoustumeData(type);
            (void)data->GetCharacterHeadObject(type);
            (void)data->GetCharacterFaceSlotKey(type);
            (void)data->GetPaintedFaceFilePath(type);
        }
        // Each costume the file lists is found again by its types.
        if (data->DressupDatas)
            for (const auto& dressup : *data->DressupDatas)
                for (const auto& costume : dressup.AllCostumesData)
                    (void)data->GetCostumeData(dressup.CharacterType, costume->MainCostumeType,
                                               costume->SubCostumeType);
    }
    if (const auto animations = ParseCharacterAnimations(text, "fuzz.json"))
        for (const auto& [type, data] : *animations)
            for (const auto& state : EnumNameTable(AnimationState{})) (void)data.GetAnimationData(state.value);
    return 0;
}
