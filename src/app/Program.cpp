#include "app/Program.h"

#include "app/SoakReport.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/AssetCheck.h"
#include "app/AssetLocation.h"
#include "app/LogVerbosity.h"
#include "app/PicturesAhead.h"
#include "character/CastCatalogues.h"
#include "character/CastContactSheets.h"
#include "core/GameDataContainer.h"
#include "core/ScenePreloads.h"
#include "core/events/DressupBackPath.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Excerpt.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputScriptPlayer.h"
#include "engine/input/RandomPlayer.h"
#include "engine/io/AssetFolder.h"
#include "engine/io/DataFolder.h"
#include "engine/io/DataFolderLock.h"
#include "engine/io/PreferencesStore.h"
#include "engine/io/TextureCache.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/MemoryTuning.h"
#include "engine/platform/ProcessMemory.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/platform/WebPlatform.h"
#include "engine/render/SdlRenderer.h"
#include "parents/ParentalHUDManager.h"
#include "scenes/GameScenes.h"
#include "scenes/PersistentObjects.h"
#include "services/AdvertisementManager.h"
#include "studio/StudioServices.h"
#include "uikit/UiKit.h"

namespace Mooncap::App {

namespace {
// The running program's file: /proc/self/exe (a program started from the menu or PATH has a bare name in
// argv[0]), else argv[0].
std::filesystem::path ProgramPath(const char* executablePath) {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec && !self.empty()) return self;
    return std::filesystem::absolute(executablePath, ec);
}

constexpr const char* PREFERENCES_FILE = "preferences.json";
constexpr const char* WINDOW_TITLE = "Mooncap Halloween";
constexpr const char* WINDOW_ICON = "art/frame/app_icon.png";

// Ctrl+C in the terminal, a system shutdown or the terminal closing (SIGHUP) quits like closing the window: the
// frame loop ends and the costume being made and what is kept in the store are saved.
extern "C" void QuitOnSignal(int) { Engine::Application::QuitFromSignal(); }

// The assets for this run (see AssetLocation.h); the source tree only for a developer build.
AssetLocation FindAssets(const ProgramOptions& options, const char* executablePath) {
    AssetSearch search;
    search.given = options.assetsDir;
    std::error_code ec;
    search.programFile = std::filesystem::weakly_canonical(ProgramPath(executablePath), ec);
    if (ec) search.programFile = ProgramPath(executablePath);
    search.installedRelative = MOONCAP_INSTALLED_ASSETS_RELATIVE;
#ifdef MOONCAP_SOURCE_ASSETS_DIR
    search.sourceTree = MOONCAP_SOURCE_ASSETS_DIR;
    search.buildProgramDir = MOONCAP_BUILD_PROGRAM_DIR;
#endif
    return LocateAssets(search);
}

// Empties the world when it goes out of scope, so no object outlives the registries its components leave,
// whichever way the program returns. Declared after the platform and the application, it runs before they go.
struct WorldEmptier {
    WorldEmptier() = default;
    WorldEmptier(const WorldEmptier&) = delete;
    WorldEmptier& operator=(const WorldEmptier&) = delete;
    ~WorldEmptier() { Engine::World::Current().Reset(); }
};

// Finds and sets the asset folder; an exit code when there is none. Says where the assets come from.
std::optional<int> UseAssets(const ProgramOptions& options, const char* executablePath) {
    const AssetLocation assets = FindAssets(options, executablePath);
    if (assets.folder.empty()) {
        Engine::Log::Error(assets.error);
        return 1;
    }
    Engine::AssetFolder::Set(assets.folder);
    if (assets.fromSourceTree)
        Engine::Log::Warning("Assets from the source tree " + assets.folder +
                             " (a developer build without built assets)");
    else
        Engine::Log::Info("Assets from " + assets.folder);
    return std::nullopt;
}

// The --script file, read before anything is made (the data folder included); exit code 2 when it cannot be.
std::optional<int> LoadScript(const ProgramOptions& options, std::optional<Engine::InputScript>& script) {
    if (!options.scriptFile) return std::nullopt;
    Engine::InputScriptParseResult loaded = Engine::InputScript::LoadFile(*options.scriptFile);
    if (!loaded.script) {
        std::fprintf(stderr, "mooncap: %s\n",
                     Engine::PrintableLine(loaded.error.ToString(), Engine::Log::MAX_LINE_BYTES).c_str());
        return 2;
    }
    script = std::move(loaded.script);
    return std::nullopt;
}

// Locks the data folder and opens the preferences in it; exit code 1 when another copy holds it.
std::optional<int> OpenDataFolder(const ProgramOptions& options, std::optional<Engine::DataFolderLock>& folderLock) {
    const auto dataFolder = Engine::DataFolder::Resolve(options.dataDir);
    // A second copy on the same folder would overwrite the first one's saves with its own older memory, and a
    // copy that saves nothing would lose the child's play without a word: it says so and does not start.
    if (!dataFolder) {
        Engine::Log::Error("No folder for saved state could be found or made; nothing will be remembered");
    } else {
        Engine::DataFolderLock::Attempt locking = Engine::DataFolderLock::Take(*dataFolder);
        if (locking.heldByAnother) {
            Engine::Log::Error(locking.problem + "; this copy does not start");
            return 1;
        }
        // A folder that cannot be locked (a file system without locks) is used as before.
        if (!locking.lock) Engine::Log::Warning(locking.problem + "; going on without the lock");
        folderLock = std::move(locking.lock);
        Engine::PreferencesStore::Instance().Open((std::filesystem::path(*dataFolder) / PREFERENCES_FILE).string());
    }
    Engine::PreferencesStore::SetBackgroundRunner(Engine::TextureCache::RunOnLoader);
    return std::nullopt;
}

// --seed, else 1 headless (runs repeat), else the clock.
void SeedRandom(const ProgramOptions& options) {
    const uint32_t seed = options.seed ? *options.seed
                          : options.headless
                              ? 1u
                              : static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    Engine::Random::Seed(seed);
}

// The memory surface headless, else the window with its sound; none, said in one line, when no window opens.
std::unique_ptr<Engine::Platform> OpenPlatform(const ProgramOptions& options) {
    if (options.headless) {
        auto headless = options.size
                            ? std::make_unique<Engine::HeadlessPlatform>(options.size->first, options.size->second)
                            : std::make_unique<Engine::HeadlessPlatform>();
        constexpr double WINDOW_PACE = 1.0 / 60; // a window's pace on a 60 Hz display
        if (options.paced) headless->SetFrameInterval(WINDOW_PACE);
        return headless;
    }
    Engine::SdlWindowSettings window;
    window.title = WINDOW_TITLE;
    window.iconFile = Engine::AssetFolder::Resolve(WINDOW_ICON);
    window.fullscreen = options.fullscreen;
    if (options.size) {
        window.width = options.size->first;
        window.height = options.size->second;
    }
    Engine::SdlOpenFailure failure = Engine::SdlOpenFailure::None;
    std::unique_ptr<Engine::Platform> platform = Engine::CreateSdlPlatform(window, &failure);
    if (!platform) {
        Engine::Log::Error(failure == Engine::SdlOpenFailure::NoDisplay
                               ? "no display: the game needs a desktop to show its window; run with --headless "
                                 "to play without one"
                               : "No window could be opened; run with --headless to play without one");
        return nullptr;
    }
#ifdef __EMSCRIPTEN__
    platform = std::make_unique<Engine::WebPlatform>(std::move(platform));
#endif
    Engine::AudioSystem::UseDevice(); // headless runs stay silent
    // A window in the back holds the game: its time stands still (the frame loop) and so does its sound.
    platform->SetPauseListener([](bool paused) { Engine::AudioSystem::SetPaused(paused); });
    return platform;
}

// The --script player and the --monkey random child, which feed the input of every frame.
std::shared_ptr<Engine::RandomPlayer> InstallPlayers(const ProgramOptions& options,
                                                     std::optional<Engine::InputScript>& script) {
    if (script) {
        Engine::InputScriptPlayer::Hooks hooks;
        hooks.screenshot = [](const std::string& file) { Engine::Application::RequestScreenshot(file); };
        // A headless run with no frame count ends with its script.
        if (options.headless && options.frames == 0) hooks.finished = [] { Engine::Application::Quit(); };
        Engine::InputScriptPlayer::Install(std::move(*script), std::move(hooks));
    }
    if (!options.monkeySeed) return nullptr;
    Engine::RandomPlayer::Settings play;
    play.seed = *options.monkeySeed;
    // The home screen quits on the back key; the random child stays in the game.
    play.backAllowed = [] { return Engine::SceneManager::ActiveSceneName() != "MainMenuScene"; };
    std::shared_ptr<Engine::RandomPlayer> monkey = Engine::RandomPlayer::Install(std::move(play));
    Engine::Application::SetQuitAllowed(false);
    InstallSoakReport();
    return monkey;
}

Engine::ApplicationSettings SettingsFor(const ProgramOptions& options) {
    Engine::ApplicationSettings settings;
    settings.fixedStep = options.headless || options.stepSeconds.has_value();
    settings.stepSeconds = options.stepSeconds.value_or(Engine::Time::DEFAULT_FIXED_STEP);
    settings.maxFrames = options.frames;
    settings.screenshotFile = options.screenshotFile.value_or("");
    settings.keepFrameStats = options.stats;
    settings.redrawOnlyChanges = true;
    return settings;
}

// The splash scene, or the --scene asked for with what the start-up scenes would have made; exit code 2 for a
// scene that does not exist.
std::optional<int> ChooseFirstScene(const ProgramOptions& options, std::string& first) {
    if (options.character) {
        Utilities::GameDataContainer::CharacterType = *options.character;
        Engine::Log::Info("Selected character: " + std::string(ToString(*options.character)));
    }
    Scenes::RegisterGameScenes();
    first = Scenes::SPLASH_SCENE;
    if (!options.scene) return std::nullopt;
    if (!Engine::SceneManager::IsRegistered(*options.scene)) {
        Engine::Log::Error("There is no scene named '" + Engine::Excerpt(*options.scene) + "'; the scenes are " +
                           JoinedSceneNames());
        return 2;
    }
    // Opening a scene directly skips the start-up scenes: make what they would have made.
    Scenes::CreatePersistentObjects();
    ParentSection::ParentalHUDManager::InitPlayPrefs();
    Utilities::GameDataContainer::Init();
    // What the loading scene does at every start: saved costumes, faces and masks, advertising off.
    Character::CastCatalogues& cast = Character::SharedCastCatalogues();
    cast.characters->LoadAllCostumeData();
    cast.characters->LoadAllPaintedData();
    Services::AdvertisementManager::SetAdvertisementEnabled(false);
    first = *options.scene;
    return std::nullopt;
}

// --stats: the frame figures, peak memory and processor time per frame since cpuAtStart.
void ReportStats(const Engine::Application& app, double cpuAtStart) {
    const Engine::FrameStats& stats = app.Stats();
    Engine::Log::Report(
        stats.Summary(static_cast<double>(Engine::ProcessMemory::Read().peakBytes) / (1024.0 * 1024.0)));
    if (stats.Count() > 0) {
        const double cpuMs =
            (Engine::FrameStats::ProcessCpuSeconds() - cpuAtStart) * 1000.0 / static_cast<double>(stats.Count());
        char line[96];
        std::snprintf(line, sizeof line, "processor time per frame %.2f ms (all threads)", cpuMs);
        Engine::Log::Report(line);
    }
}

void EndRandomPlay(const Engine::RandomPlayer& monkey) {
    const auto& n = monkey.Played();
    Engine::Log::Report("Random play: " + std::to_string(n.taps) + " taps, " + std::to_string(n.drags) + " drags, " +
                        std::to_string(n.holds) + " holds, " + std::to_string(n.backs) + " back keys");
    Engine::RandomPlayer::Uninstall();
    Engine::Application::SetQuitAllowed(true);
    UninstallSoakReport();
}

// Every orderly way out (the window closed, the back key on the home screen, Ctrl+C, SIGTERM, SIGHUP) keeps
// the costume being made, as the dress-up scene's back path does, and the preferences; then the world, the
// kept pictures and the loader go, and the saves they asked for are written.
void KeepAndClose() {
    if (!Dressup::DressupBackPath::OnBackButtonPressed.Empty()) {
        Dressup::DressupBackPath::OnBackButtonPressed.Invoke();
        Engine::Log::Info("Quit: the costume being made is kept");
    }
    // Channel volumes are written without a save of their own; keep them for the next run.
    if (Engine::PreferencesStore::Instance().Save()) Engine::Log::Info("Quit: the preferences are saved");
    Engine::AudioSystem::UseSilent(); // close the device before the window goes
    // Every object goes now, while the registries its components leave still exist.
    Engine::World::Current().Reset();
    Managers::ReleaseAllKept();
    Engine::TextureCache::Shutdown();
    // A save the objects asked for as they went, with the loader gone, is written here.
    Engine::PreferencesStore::SetBackgroundRunner(nullptr);
    Engine::PreferencesStore::Instance().WaitForBackgroundSaves();
}

// The run fails (1) when a screenshot asked for, by --screenshot or by the script, was not written.
int ScreenshotVerdict(const ProgramOptions& options, const Engine::ApplicationSettings& settings,
                      const Engine::Application& app, uint64_t framesRun, int code) {
    if (!settings.screenshotFile.empty() && !app.ScreenshotWritten()) {
        if (framesRun < options.frames)
            Engine::Log::Error("No screenshot: the game quit at frame " + std::to_string(framesRun) +
                               " before the screenshot frame " + std::to_string(options.frames));
        else
            Engine::Log::Error("The screenshot could not be written to " + settings.screenshotFile);
        return 1;
    }
    if (!app.FailedScreenshots().empty()) {
        Engine::Log::Error("The screenshot could not be written to " + app.FailedScreenshots().front());
        return 1;
    }
    return code;
}
} // namespace

int RunProgram(const ProgramOptions& options, const char* executablePath) {
    const LogVerbosity verbosity = ChooseLogVerbosity(options.verbose, std::getenv("MOONCAP_LOG"));
    Engine::Log::SetMinimumLevel(verbosity.minimum);
    if (!verbosity.problem.empty()) Engine::Log::Warning(verbosity.problem);
    Engine::KeepFreedMemoryForReuse(); // scene changes free and make atlases of megabytes
    const WorldEmptier emptyAtReturn;
    if (const std::optional<int> stop = UseAssets(options, executablePath)) return *stop;
    if (options.checkAssets) return RunAssetCheck();
    if (options.renderCastDir) return Character::RenderCast(*options.renderCastDir);
    std::optional<Engine::InputScript> script;
    if (const std::optional<int> stop = LoadScript(options, script)) return *stop;
    std::optional<Engine::DataFolderLock> folderLock;
    if (const std::optional<int> stop = OpenDataFolder(options, folderLock)) return *stop;
    SeedRandom(options);

    // The splash pictures decode on the loader thread while the window, fonts and sounds get ready: the logo
    // first, which the splash's first frame shows.
    if (!options.scene) {
        Scenes::PreloadArt(Scenes::Art::LOGO);
        Scenes::PreloadArt(Scenes::Art::SPLASH_BACKGROUND);
    }
    // Installed before SDL starts, which then leaves them to us, in a window as headless.
    for (const int quitSignal : {SIGINT, SIGTERM, SIGHUP}) std::signal(quitSignal, QuitOnSignal);

    const std::unique_ptr<Engine::Platform> platform = OpenPlatform(options);
    if (!platform) return 1;
    if (auto* renderer = dynamic_cast<Engine::SdlRenderer*>(platform->GetRenderer())) {
        // The figures of --stats belong to the renderer that made them.
        const std::string line = "Renderer: " + renderer->Describe();
        if (options.stats)
            Engine::Log::Report(line);
        else
            Engine::Log::Info(line);
    }
    InstallPicturesAhead();
    const std::shared_ptr<Engine::RandomPlayer> monkey = InstallPlayers(options, script);
    // Reachability and sharing reach the real machine only in a window; headless runs keep offline fakes.
    Corvane::Studio::InstallStudioServices(!platform->IsHeadless());
#ifdef __EMSCRIPTEN__
    Engine::InstallWebServices(); // the page's own network state and share sheet, no sockets
#endif

    const Engine::ApplicationSettings settings = SettingsFor(options);
    Engine::Application app(*platform, settings);
    const WorldEmptier emptyBeforeTheApplicationGoes;
    std::string first;
    if (const std::optional<int> stop = ChooseFirstScene(options, first)) return *stop;
    Engine::SceneManager::LoadSceneAsync(first);
    const double cpuAtStart = Engine::FrameStats::ProcessCpuSeconds();
#ifdef __EMSCRIPTEN__
    // A page never returns from Run: the page asks for the figures when it wants them.
    if (options.stats)
        Engine::WebPlatform::SetStatsReporter(
            [&app, cpuAtStart] { ReportStats(app, cpuAtStart); }, [&app] { return app.Stats().Count(); },
            [&app](size_t first) {
                Engine::Log::Report("Frames since the mark: " + app.Stats().Since(first).Summary(0));
            });
#endif
    const int code = app.Run();
    // The way out has begun: a second Ctrl+C or a signal repeated by the desktop must not cut the saves below short.
    for (const int quitSignal : {SIGINT, SIGTERM, SIGHUP}) std::signal(quitSignal, SIG_IGN);
    const uint64_t framesRun = Engine::Time::FrameCount();
    if (options.stats) ReportStats(app, cpuAtStart);
    if (monkey) EndRandomPlay(*monkey);
    KeepAndClose();
    if (monkey) ReportSoakNow("at the end, the world emptied");
    return ScreenshotVerdict(options, settings, app, framesRun, code);
}

} // namespace Mooncap::App
