// Start-up cost of the cast: LoadAllCostumeData plus LoadAllPaintedData for all eight characters, each with
// a saved 512×512 painted face. Reads the built assets beside the program (<build>/src/assets).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "character/CastCatalogues.h"
#include "character/CharacterData.h"
#include "engine/io/AssetFolder.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Png.h"
#include "engine/io/PreferencesStore.h"
#include "engine/render/Image.h"

namespace {

std::filesystem::path g_DataFolder;

// Eight saved faces of 512×512 with some structure, so the PNGs are not trivially small.
void SaveEightFaces(const Mooncap::Character::CharacterData& characters) {
    Engine::Image face(512, 512);
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x)
            face.SetPixel(x, y, Engine::Color(x / 511.0f, y / 511.0f, ((x ^ y) & 255) / 255.0f, 1));
    for (int t = 0; t < 8; ++t) {
        const std::string path = characters.GetPaintedFaceFilePath(static_cast<Mooncap::Character::CharacterType>(t));
        if (!path.empty()) Engine::SavePngFile(path, face);
    }
}

void LoadSavedCast(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Mooncap::Character::CastCatalogues cast = Mooncap::Character::LoadCastCatalogues(Engine::AssetFolder::Path());
        state.ResumeTiming();
        cast.characters->LoadAllCostumeData();
        cast.characters->LoadAllPaintedData();
        benchmark::DoNotOptimize(cast);
    }
}
BENCHMARK(LoadSavedCast)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    Engine::AssetFolder::Set((self.parent_path().parent_path() / "src" / "assets").string());
    g_DataFolder = std::filesystem::temp_directory_path() / ("mooncap-cast-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(g_DataFolder);
    Engine::DataFolder::Set(g_DataFolder.string());
    Engine::PreferencesStore::Instance().Open((g_DataFolder / "preferences.json").string());
    {
        Mooncap::Character::CastCatalogues cast = Mooncap::Character::LoadCastCatalogues(Engine::AssetFolder::Path());
        if (!cast.complete) return 1;
        SaveEightFaces(*cast.characters);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(g_DataFolder, ec);
    return 0;
}
