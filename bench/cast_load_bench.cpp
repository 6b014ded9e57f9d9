// Start-up cost of the cast: LoadAllCostumeData plus LoadAllPaintedData for all eight characters, each with
// its saved painted face: of the head's face picture's size, as the game keeps them (argument 0), or of the
// earlier face size, read and scaled up (argument 1). Reads the built assets beside the program (<build>/src/assets).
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

// Eight saved faces with some structure, so the PNGs are not trivially small.
void SaveEightFaces(const Mooncap::Character::CharacterData& characters, bool earlierSize) {
    const auto* records = characters.GetCharacterFaces();
    if (!records) return;
    for (const auto& record : *records) {
        int w = record.FaceWidth, h = record.FaceHeight;
        if (earlierSize && !record.EarlierFaceSizes.empty()) {
            w = record.EarlierFaceSizes.front()[0];
            h = record.EarlierFaceSizes.front()[1];
        }
        if (w <= 0 || h <= 0) continue;
        Engine::Image face(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                face.SetPixel(x, y,
                              Engine::Color(static_cast<float>(x) / static_cast<float>(w),
                                            static_cast<float>(y) / static_cast<float>(h),
                                            static_cast<float>((x ^ y) & 255) / 255.0f, 1));
        const std::string path = characters.GetPaintedFaceFilePath(record.CharacterType);
        if (!path.empty()) Engine::SavePngFile(path, face);
    }
}

void LoadSavedCast(benchmark::State& state) {
    {
        Mooncap::Character::CastCatalogues cast = Mooncap::Character::LoadCastCatalogues(Engine::AssetFolder::Path());
        if (!cast.complete) {
            state.SkipWithError("the cast did not load");
            return;
        }
        SaveEightFaces(*cast.characters, state.range(0) == 1);
    }
    for (auto _ : state) {
        state.PauseTiming();
        Mooncap::Character::CastCatalogues cast = Mooncap::Character::LoadCastCatalogues(Engine::AssetFolder::Path());
        state.ResumeTiming();
        cast.characters->LoadAllCostumeData();
        cast.characters->LoadAllPaintedData();
        benchmark::DoNotOptimize(cast);
    }
}
BENCHMARK(LoadSavedCast)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    Engine::AssetFolder::Set((self.parent_path().parent_path() / "src" / "assets").string());
    g_DataFolder = std::filesystem::temp_directory_path() / ("mooncap-cast-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(g_DataFolder);
    Engine::DataFolder::Set(g_DataFolder.string());
    Engine::PreferencesStore::Instance().Open((g_DataFolder / "preferences.json").string());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(g_DataFolder, ec);
    return 0;
}
