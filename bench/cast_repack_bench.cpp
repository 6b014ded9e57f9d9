// Building and repacking one character's full skin (default, body, head and every part of a costume) into a
// runtime atlas, against a memcpy of 4 MiB (a 1024×1024 RGBA atlas) in the same run. Reads the built assets
// beside the program (<build>/src/assets).
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "character/CastCatalogues.h"
#include "character/CharacterData.h"
#include "character/CharacterTemplates.h"
#include "engine/io/AssetFolder.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkinRepacker.h"

namespace {

using namespace Mooncap::Character;

// main fills this and g_SkinNames before the benchmarks run. BuildSkin uses the rig without a null
// check, so main has to return early when it did not load.
std::shared_ptr<Engine::Skeleton::SkeletonData> g_Rig;
std::vector<std::string> g_SkinNames; // body, head, then Pipkin's pumpkin parts

// Starts from the default skin and then adds the named skins in list order, so the order in which
// main fills g_SkinNames is the order of the copies.
std::shared_ptr<Engine::Skeleton::Skin> BuildSkin() {
    auto skin = std::make_shared<Engine::Skeleton::Skin>("CharacterSkin");
    skin->CopyAttachmentsFrom(g_Rig->DefaultSkin().get());
    for (const std::string& name : g_SkinNames) skin->CopyAttachmentsFrom(g_Rig->FindSkin(name).get());
    return skin;
}

// The skin is rebuilt on each pass, so the time covers copying the attachments, packing them, and
// destroying both results at the end of the loop body.
void BuildAndRepackPipkinPumpkin(benchmark::State& state) {
    for (auto _ : state) {
        auto skin = BuildSkin();
        Engine::Skeleton::RepackResult packed = Engine::Skeleton::RepackSkin(*skin, "CharacterSkin", nullptr);
        benchmark::DoNotOptimize(packed);
    }
}

void MemcpyOfAnAtlas(benchmark::State& state) {
    // 4u << 20 is 4,194,304 bytes, or 1024 x 1024 pixels of 4 bytes. Both buffers are filled here,
    // before the loop, so their allocation is not timed.
    std::vector<unsigned char> from(4u << 20, 7), to(4u << 20);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size());
        // Makes the compiler treat the copied bytes as read; without it the memcpy could be
        // dropped.
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BuildAndRepackPipkinPumpkin)->Unit(benchmark::kMicrosecond);
BENCHMARK(MemcpyOfAnAtlas)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    Engine::AssetFolder::Set((self.parent_path().parent_path() / "src" / "assets").string());
    CastCatalogues cast = LoadCastCatalogues(Engine::AssetFolder::Path());
    g_Rig = CharacterTemplates::LoadRig(Engine::AssetFolder::Path(), "rigs/characters/cast.json");
    // Points into the records owned by cast, so it is valid only while cast lives and that list is
    // unchanged.
    const CharacterDressupData* pipkin = nullptr;
    if (cast.characters->DressupDatas)
        for (const CharacterDressupData& record : *cast.characters->DressupDatas)
            if (record.CharacterType == CharacterType::Pipkin) pipkin = &record;
    if (!cast.complete || !g_Rig || !pipkin) return 1;
    g_SkinNames = {pipkin->CharacterBodySkin, pipkin->CharacterHeadSkin};
    // Null parts are skipped. The names are copied as strings, after the body and head skins.
    for (const auto& part : pipkin->AllCostumesData)
        if (part && part->MainCostumeType == CostumeType::Pumpkin) g_SkinNames.push_back(part->SkinToWearType);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
