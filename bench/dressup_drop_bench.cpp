// One drop on the dress-up character (wearing rules, rebuild of the whole skin, repack into a fresh runtime
// atlas), against a memcpy of 4 MiB (a 1024×1024 RGBA atlas) in the same run; and the live textures and
// materials after 1,000 drops, which must be what they were before (one atlas and one material per rig).
// Reads the built assets beside the program (<build>/src/assets).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "character/CastCatalogues.h"
#include "character/CharacterBehavior.h"
#include "character/CharacterData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/io/AssetFolder.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/render/Texture.h"
#include "engine/skeleton/Material.h"

namespace {

using namespace Mooncap::Character;

CharacterBehavior* g_Rig = nullptr;

struct Item : Mooncap::Elements::IDressupItem {
    Mooncap::Elements::DressupItemData data;
    Mooncap::Elements::DressupItemData GetDressupItemData() const override { return data; }
    void WearByCharacter() override {}
};

// Parts of four costumes in turn, so every drop changes what is worn.
std::vector<Item> g_Drops;

void DropOnPipkin(benchmark::State& state) {
    size_t i = 0;
    for (auto _ : state) {
        g_Rig->OnDressupItemEnter(g_Drops[i++ % g_Drops.size()]);
        benchmark::DoNotOptimize(g_Rig->Look().RuntimeAtlas());
    }
}

void MemcpyOfAnAtlas(benchmark::State& state) {
    std::vector<unsigned char> from(4u << 20, 7), to(4u << 20);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::ClobberMemory();
    }
}

void LiveTexturesAfterAThousandDrops(benchmark::State& state) {
    for (auto _ : state) {
        const size_t textures = Engine::Texture::LiveCount();
        const int materials = Engine::Skeleton::Material::LiveCount();
        for (int i = 0; i < 1000; ++i) g_Rig->OnDressupItemEnter(g_Drops[static_cast<size_t>(i) % g_Drops.size()]);
        state.counters["leaked_textures"] =
            static_cast<double>(Engine::Texture::LiveCount()) - static_cast<double>(textures);
        state.counters["leaked_materials"] = Engine::Skeleton::Material::LiveCount() - materials;
    }
}

BENCHMARK(DropOnPipkin)->Unit(benchmark::kMicrosecond);
BENCHMARK(MemcpyOfAnAtlas)->Unit(benchmark::kMicrosecond);
BENCHMARK(LiveTexturesAfterAThousandDrops)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    Engine::AssetFolder::Set((self.parent_path().parent_path() / "src" / "assets").string());
    Engine::Log::SetMinimumLevel(
        Engine::LogLevel::Error); // a never-painted face is looked for at every drop, with a line
    Engine::NullPlatform platform;
    Engine::ApplicationSettings settings;
    settings.fixedStep = true;
    Engine::Application app(platform, settings);
    CastCatalogues& cast = SharedCastCatalogues();
    const Engine::Prefab* prefab = cast.characters->GetCharacter(CharacterType::Pipkin);
    if (!cast.complete || !prefab) return 1;
    g_Rig = Engine::Instantiate(*prefab)->GetComponent<CharacterBehavior>();
    if (!g_Rig) return 1;
    g_Rig->Setup(CharacterType::Pipkin);
    for (CostumeType costume : {CostumeType::Pumpkin, CostumeType::Skeleton, CostumeType::Cat, CostumeType::SuperMan})
        for (CostumePartType part : {CostumePartType::Jumpsuit, CostumePartType::Hoodie, CostumePartType::Shirt,
                                     CostumePartType::Pant, CostumePartType::Hat, CostumePartType::Shoes})
            if (auto found = cast.characters->GetCostumeData(CharacterType::Pipkin, costume, part);
                found && found->IsOnHanger) {
                Item item;
                item.data = {costume, part};
                g_Drops.push_back(item);
            }
    if (g_Drops.empty()) return 1;
    app.RunFrame();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
