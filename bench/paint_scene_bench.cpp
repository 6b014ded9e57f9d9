// The paint scene's costs: one frame of painting in the real scene (Kitten's head, every palette, cursor and
// particles; a finger stroking the face with the red brush, the eraser or glitter), without drawing: goal
// under 2 ms with no allocation per frame. Stamps tapped all round the face's edge, each moved inwards until it
// lies whole on the face: the same goal for the frame of a tap (each tap keeps an undo step, which allocates). And keeping a 512 x 512 face (the face made transparent outside
// its shape, PNG encode, atomic write, the face in memory and the mask record): goal under 50 ms.
// Reads the built assets beside the program (<build>/src/assets).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <execinfo.h>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "AllocationCounter.h"
#include "character/CastCatalogues.h"
#include "core/GameDataContainer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/io/AssetFolder.h"
#include "engine/io/DataFolder.h"
#include "engine/io/PreferencesStore.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/texpaint/BrushDab.h"
#include "engine/texpaint/PaintCanvas.h"
#include "engine/texpaint/PaintSurface.h"
#include "engine/texpaint/SoftRoundTip.h"
#include "paint/PaintHUDManager.h"
#include "paint/PaintedFaceStorage.h"
#include "paint/catalogue/StampType.h"
#include "scenes/GameScenes.h"
#include "scenes/PersistentObjects.h"

namespace {

bool g_AllocationFailure = false;

Mooncap::Paint::PaintHUDManager* OpenPaintScene(Engine::Application& app) {
    Engine::World::Current().Reset();
    Mooncap::Scenes::CreatePersistentObjects();
    Mooncap::Utilities::GameDataContainer::CharacterType = Mooncap::Character::CharacterType::Kitten;
    Engine::SceneManager::LoadSceneAsync("PaintScene");
    for (int i = 0; i < 90; ++i) app.RunFrame(); // the palettes have slid in
    Engine::GameObject* object = Engine::GameObject::Find("PaintHUDManager");
    return object ? object->GetComponent<Mooncap::Paint::PaintHUDManager>() : nullptr;
}

// tool: 0 red brush, 1 eraser, 2 glitter, 3 the star stamp (a tap a frame, down and up in turn).
void PaintFrame(benchmark::State& state) {
    Engine::NullPlatform platform;
    Engine::ApplicationSettings settings;
    settings.fixedStep = true;
    Engine::Application app(platform, settings);
    Mooncap::Paint::PaintHUDManager* screen = OpenPaintScene(app);
    if (!screen) {
        state.SkipWithError("the paint scene did not open");
        return;
    }
    if (state.range(0) == 0) screen->OnClickColor(1);
    if (state.range(0) == 2) screen->OnGlitterColor(0);
    const bool stamps = state.range(0) == 3;
    if (stamps) screen->OnClickStamp(static_cast<int>(Mooncap::Paint::StampType::Star));
    if (state.range(0) == 1) {
        screen->OnClickColor(1);
        screen->SetEraseTool(true);
    }
    // The finger goes round an ellipse over Kitten's face (screen middle 490, 483; 390 x 312 pixels), about
    // 12 pixels a frame as a child's finger moves.
    if (!stamps) Engine::Input::PointerDown(0, {490 + 150, 483});
    int frame = 0;
    auto step = [&] {
        const float a = static_cast<float>(frame++) * 0.08f;
        if (!stamps) {
            Engine::Input::PointerMove(0, {490 + 150 * std::cos(a), 483 + 110 * std::sin(a)});
        } else if (frame % 2 == 1) {
            // Just inside the face's edge (its half-axes are about 174 and 138 pixels).
            Engine::Input::PointerDown(0, {490 + 165 * std::cos(a), 483 + 128 * std::sin(a)});
        } else {
            Engine::Input::PointerUp(0, {490 + 165 * std::cos(a), 483 + 128 * std::sin(a)});
        }
        app.RunFrame();
    };
    // Ten seconds first: every buffer has grown to its size and the head has been through its expressions.
    for (int i = 0; i < 600; ++i) step();
    Engine::TexPaint::PaintSurface* face = screen->FaceSurface();
    int paintedFrames = 0;
    const std::size_t before = ThreadAllocations();
    if (std::getenv("MOONCAP_TRACE_ALLOCATIONS"))
        g_AllocationHook = [] {
            static int shown = 0;
            if (shown++ > 12) return;
            void* frames[24];
            const int n = backtrace(frames, 24);
            backtrace_symbols_fd(frames, n, 2);
            std::fputs("----\n", stderr);
        };
    for (auto _ : state) {
        step();
        if (face && !face->ChangedThisFrame().Empty()) ++paintedFrames;
    }
    g_AllocationHook = nullptr;
    const std::size_t allocations = ThreadAllocations() - before;
    state.counters["allocations_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    if (allocations != 0 && !stamps) g_AllocationFailure = true;
    // Frames in which the face's picture changed (every one, unless the finger stands still).
    state.counters["painted_frames"] = static_cast<double>(paintedFrames) / static_cast<double>(state.iterations());
    Engine::Input::PointerUp(0, {490, 483});
    app.RunFrame();
    Engine::World::Current().Reset();
}
BENCHMARK(PaintFrame)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

// Keeping Kitten's face painted on a 512 x 512 picture with a round face.
void KeepFace512(benchmark::State& state) {
    Engine::Image source(512, 512);
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x) {
            const float dx = (static_cast<float>(x) - 255.5f) / 250, dy = (static_cast<float>(y) - 255.5f) / 230;
            source.SetPixel(x, y, dx * dx + dy * dy < 1 ? Engine::Color::FromHex(0xFFF4C9) : Engine::Color::Clear());
        }
    Engine::TexPaint::PaintCanvas canvas(source);
    Engine::TexPaint::BrushDab dab;
    dab.Prepare(Engine::TexPaint::MakeSoftRoundTip(64), 48, 48, Engine::Color::FromHex(0xE0506E), false);
    for (int i = 0; i < 400; ++i)
        canvas.LayDab(dab, {40.0f + static_cast<float>(i % 40) * 11, 60.0f + static_cast<float>(i / 40) * 40});
    auto& characters = *Mooncap::Character::SharedCastCatalogues().characters;
    for (auto _ : state) {
        const Engine::Image face =
            Mooncap::Paint::PaintedFaceStorage::MaskedFace(canvas.ResultImage(), canvas.Source());
        benchmark::DoNotOptimize(Mooncap::Paint::PaintedFaceStorage::Keep(
            face, characters, Mooncap::Character::CharacterType::Kitten, Mooncap::Paint::MaskType::KittenMask2));
    }
}
BENCHMARK(KeepFace512)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    Engine::AssetFolder::Set((self.parent_path().parent_path() / "src" / "assets").string());
    const auto data = std::filesystem::temp_directory_path() / ("mooncap-paint-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(data);
    Engine::DataFolder::Set(data.string());
    Engine::PreferencesStore::Instance().Open((data / "preferences.json").string());
    Engine::Log::SetMinimumLevel(Engine::LogLevel::Warning);
    Mooncap::Utilities::GameDataContainer::Init();
    Mooncap::Utilities::GameDataContainer::SetIsPaintTutorialCompleted(true);
    Mooncap::Scenes::RegisterGameScenes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    Engine::World::Current().Reset();
    benchmark::Shutdown();
    std::filesystem::remove_all(data, ec);
    if (g_AllocationFailure) {
        std::fprintf(stderr, "a frame of painting allocated memory\n");
        return 1;
    }
    return 0;
}
