// The home screen: (1) building the eight characters' looks from saved data (every character in a full saved
// costume: skins combined and repacked into one atlas each, as the home screen does when it opens), against a
// memcpy of 4 MiB (a 1024×1024 RGBA atlas) in the same run, goal <= 40×; (2) one frame of the home screen while
// everyone dances (the whole frame update of 8 characters, 7 decorations and the jukebox with its particles, no
// drawing), goal < 1 ms and no heap allocation per frame after the first second of the dance (counted by the
// replaced operator new of AllocationCounter.h; the program exits with 1 when any happens).
// Reads the built assets beside the program (<build>/src/assets).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "character/CastCatalogues.h"
#include "character/CharacterData.h"
#include "character/CharacterLook.h"
#include "character/CharacterTemplates.h"
#include "core/GameDataContainer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/io/AssetFolder.h"
#include "engine/io/PreferencesStore.h"
#include "engine/platform/Application.h"
#include "engine/platform/MemoryTuning.h"
#include "engine/platform/Platform.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "home/JukeBox.h"
#include "scenes/GameScenes.h"
#include "scenes/PersistentObjects.h"

#include "AllocationCounter.h"

namespace {

using namespace Mooncap;
using Character::CharacterType;

constexpr CharacterType CAST[] = {CharacterType::Pipkin, CharacterType::Mabble, CharacterType::Tobble,
                                  CharacterType::Quenby, CharacterType::Bodo,   CharacterType::Frog,
                                  CharacterType::Monkey, CharacterType::Kitten};

std::shared_ptr<Engine::Skeleton::SkeletonData> g_Rig;
bool g_AllocationFailure = false;

// Every character's current costume: the first costume of its catalogue worn whole, as saved data gives it.
void DressEveryone(Character::CharacterData& characters) {
    if (!characters.DressupDatas) return;
    for (Character::CharacterDressupData& record : *characters.DressupDatas) {
        Character::CostumeType first = Character::CostumeType::None;
        Character::CostumeDataList worn;
        for (const auto& part : record.AllCostumesData) {
            if (!part) continue;
            if (first == Character::CostumeType::None) first = part->MainCostumeType;
            if (part->MainCostumeType == first) worn.push_back(Character::CopyOf(*part));
        }
        characters.SetCurrentCoustumeData(record.CharacterType, worn);
    }
}

void EightLooksFromSavedData(benchmark::State& state) {
    Character::CastCatalogues& cast = Character::SharedCastCatalogues();
    DressEveryone(*cast.characters);
    std::vector<std::unique_ptr<Engine::Skeleton::Skeleton>> skeletons;
    for (int i = 0; i < 8; ++i) skeletons.push_back(std::make_unique<Engine::Skeleton::Skeleton>(g_Rig));
    const Engine::Log::Sink quiet = Engine::Log::SetSink([](Engine::LogLevel, const std::string&) {});
    for (auto _ : state) {
        // A home screen visit: eight new looks, each owning its atlas.
        std::vector<std::unique_ptr<Character::CharacterLook>> looks;
        for (int i = 0; i < 8; ++i) {
            Character::CharacterLook::Sources sources;
            sources.characterType = CAST[i];
            sources.characters = cast.characters.get();
            sources.paint = cast.paint.get();
            looks.push_back(std::make_unique<Character::CharacterLook>());
            looks.back()->Apply(
                *skeletons[static_cast<size_t>(i)], sources,
                cast.characters->GetCurrentCoustumeData(CAST[i]).value_or(Character::CostumeDataList{}));
        }
        benchmark::DoNotOptimize(looks.back()->RuntimeAtlas().get());
    }
    Engine::Log::SetSink(quiet);
}

void MemcpyOfAnAtlas(benchmark::State& state) {
    std::vector<unsigned char> from(4u << 20, 7), to(4u << 20);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::ClobberMemory();
    }
}

void HomeScreenFrameWhileEveryoneDances(benchmark::State& state) {
    Engine::NullPlatform platform;
    Engine::ApplicationSettings settings;
    settings.fixedStep = true;
    Engine::Application app(platform, settings);
    const Engine::Log::Sink quiet = Engine::Log::SetSink([](Engine::LogLevel, const std::string&) {});
    Scenes::RegisterGameScenes();
    Scenes::CreatePersistentObjects();
    Utilities::GameDataContainer::Init();
    Engine::SceneManager::LoadSceneAsync("MainMenuScene");
    for (int i = 0; i < 60; ++i) app.RunFrame();
    Engine::GameObject* object = Engine::GameObject::Find("JukeBox");
    auto* jukebox = object ? object->GetComponent<Home::JukeBox>() : nullptr;
    if (!jukebox) {
        state.SkipWithError("no jukebox on the home screen");
        Engine::Log::SetSink(quiet);
        return;
    }
    jukebox->OnTap({});
    for (int i = 0; i < 60; ++i) app.RunFrame(); // the first second of the dance
    const std::size_t before = ThreadAllocations();
    for (auto _ : state) app.RunFrame();
    const std::size_t allocations = ThreadAllocations() - before;
    state.counters["allocations_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["still_dancing"] = jukebox->IsJukeboxOn() ? 1 : 0;
    if (allocations != 0) g_AllocationFailure = true;
    Engine::World::Current().Reset();
    Engine::Log::SetSink(quiet);
}

BENCHMARK(EightLooksFromSavedData)->Unit(benchmark::kMillisecond);
BENCHMARK(MemcpyOfAnAtlas)->Unit(benchmark::kMicrosecond);
// Eight seconds of the ten-second dance, frame by frame, after its first second.
BENCHMARK(HomeScreenFrameWhileEveryoneDances)->Iterations(480)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    Engine::KeepFreedMemoryForReuse(); // as the game does (App::RunProgram)
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    Engine::AssetFolder::Set((self.parent_path().parent_path() / "src" / "assets").string());
    const auto data = std::filesystem::temp_directory_path() / "mooncap_home_bench";
    std::filesystem::create_directories(data, ec);
    Engine::PreferencesStore::Instance().Open((data / "preferences.json").string());
    g_Rig = Character::CharacterTemplates::LoadRig(Engine::AssetFolder::Path(), "rigs/characters/cast.json");
    if (!Character::SharedCastCatalogues().complete || !g_Rig) return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_AllocationFailure) {
        std::fprintf(stderr, "a frame of the dancing home screen allocated memory after the first second\n");
        return 1;
    }
    return 0;
}
