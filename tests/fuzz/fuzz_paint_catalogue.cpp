// Any bytes through the paint catalogue's parser (paint.json). It may refuse them, never crash; whatever
// loads must answer every lookup without fault.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "paint/catalogue/PaintCatalogueFile.h"

// libFuzzer calls this once before the first input, so the whole run stays silent whatever the
// parser logs.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Log::SetSink([](Engine::LogLevel, const std::string&) {});
    Engine::Log::SetEchoToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    using namespace Mooncap::Paint;
    // The input has no terminating zero, so its length must travel with it.
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    const auto paint = ParsePaintData(text, "fuzz.json", nullptr);
    if (!paint) return 0;
    // The loops walk the enum tables, not the loaded data, so values the file leaves out are
    // looked up too. Results are dropped, as only a crash or a sanitizer report counts as a
    // failure.
    for (const auto& character : EnumNameTable(Mooncap::Character::CharacterType{})) {
        (void)paint->GetAllFaceMask(character.value);
        for (const auto& mask : EnumNameTable(MaskType{})) (void)paint->GetFaceMaskData(character.value, mask.value);
    }
    for (const auto& colour : EnumNameTable(ColorName{})) (void)paint->GetColorData(colour.value);
    for (const auto& glitter : EnumNameTable(GlitterType{})) (void)paint->GetGlitterData(glitter.value);
    for (const auto& stamp : EnumNameTable(StampType{})) (void)paint->GetStampData(stamp.value);
    return 0;
}
