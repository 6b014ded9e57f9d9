/*
 * Plays the game's start frame by frame without a window: splash, loading bar and main menu, along
 * with the fade, the persistent singletons and the version label. Game time moves only with
 * RunFrames, normally 60 frames a second, while the texture loader is a real thread. Tests on
 * pictures therefore hold that thread up or wait for it in real time. The asset folder, the
 * texture cache and the shared cast catalogues belong to the whole process, so a test that changes
 * them has to put them back.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "character/CastCatalogues.h"
#include "core/ApplicationVersion.h"
#include "core/FadeInFadeOut.h"
#include "core/GameDataContainer.h"
#include "core/LoadingScreen.h"
#include "core/SceneLoadManager.h"
#include "core/SceneName.h"
#include "core/ScenePreloads.h"
#include "core/events/EventRegister.h"
#include "core/events/FadeEvents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/io/AssetFolder.h"
#include "engine/io/PreferencesStore.h"
#include "engine/io/TextureCache.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/GameScenes.h"
#include "scenes/PersistentObjects.h"
#include "support/HeadlessFixture.h"
#include "support/TempFolder.h"
#include "uikit/UiKit.h"

using namespace Engine;
using Mooncap::FadeScreen::FadeInCompleted;
using Mooncap::FadeScreen::FadeInFadeOut;
using Mooncap::FadeScreen::FadeOutCompleted;
using Mooncap::Helper::SceneName;
using Mooncap::Managers::SceneLoadManager;

namespace {

// Needs the fader to exist, so CreatePersistentObjects or a scene that makes it has to come first.
float OverlayAlpha() { return FadeInFadeOut::Instance->FadeImage()->GetColor().a; }

// Holds the loader thread up (a job that waits) until the object goes: the main thread meanwhile decodes
// whatever it needs itself.
class HeldUpLoader {
public:
    // Returns only once the loader is inside the waiting job. From then on whatever is queued
    // stays queued, and no earlier job can still be decoding a picture behind the test's back.
    HeldUpLoader() {
        TextureCache::RunOnLoader([held = m_Held, started = m_Started] {
            started->store(true);
            while (held->load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
        while (!m_Started->load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Frees the loader on an early return from a failed assertion too, before TearDown shuts the
    // texture cache down. Releasing twice does no harm.
    ~HeldUpLoader() { Release(); }
    void Release() { m_Held->store(false); }

private:
    // Both flags are shared with the job, which may still be in its last sleep when this object is
    // gone.
    std::shared_ptr<std::atomic<bool>> m_Held = std::make_shared<std::atomic<bool>>(true);
    std::shared_ptr<std::atomic<bool>> m_Started = std::make_shared<std::atomic<bool>>(false);
};

// Pictures shown by the scene's images and sprites, and rigs with their data.
int PicturesShown() {
    // Counts components, not objects, and only those whose picture or skeleton is really there. A
    // picture that failed to load thus lowers the number, which makes two openings of a scene
    // comparable.
    int shown = 0;
    for (GameObject* o : World::Current().AllObjects()) {
        if (auto* image = o->GetComponent<UI::Image>(); image && image->GetSprite()) ++shown;
        if (auto* sprite = o->GetComponent<SpriteRenderer>(); sprite && sprite->GetSprite()) ++shown;
        if (auto* rig = o->GetComponent<Skeleton::SkeletonAnimation>(); rig && rig->GetSkeleton()) ++shown;
    }
    return shown;
}

} // namespace

class StartupFlowTest : public HeadlessFixture {
protected:
    // Registers the scenes by name so that they can be loaded, but makes no persistent objects:
    // tests that start at the splash get them from there, the others create them.
    void SetUp() override {
        HeadlessFixture::SetUp();
        PreferencesStore::Instance().Open((m_Data.Path() / "preferences.json").string());
        Mooncap::Scenes::RegisterGameScenes();
    }
    // An empty m_PreviousAssets means that the folder was not changed through UseBuiltAssets. The
    // catalogues are dropped in either case, so the next test does not see those read here.
    void TearDown() override {
        TextureCache::Shutdown();
        if (!m_PreviousAssets.empty()) AssetFolder::Set(m_PreviousAssets);
        Mooncap::Character::ForgetSharedCastCatalogues();
        HeadlessFixture::TearDown();
    }
    // The built assets as the asset folder; false when there are none.
    bool UseBuiltAssets() {
        // Forgets the catalogues after the switch because they may have been read from the other
        // folder. Call it once per test: a second call would remember the built folder as the
        // previous one. Whether missing assets skip or fail the test is up to the caller.
        const std::string built = std::string(MOONCAP_TEST_BINARY_DIR) + "/src/assets";
        if (!std::filesystem::exists(built)) return false;
        m_PreviousAssets = AssetFolder::Path();
        AssetFolder::Set(built);
        Mooncap::Character::ForgetSharedCastCatalogues();
        return true;
    }
    UI::Image* SplashBackground() {
        GameObject* background = GameObject::Find("Background");
        return background ? background->GetComponent<UI::Image>() : nullptr;
    }
    TempFolder m_Data;
    std::string m_PreviousAssets;
};

TEST_F(StartupFlowTest, FadeInStepsEvenlyAndEndsExactlyOpaque) {
    Mooncap::Scenes::CreatePersistentObjects();
    // A reference to a list that grows as events are raised, so it is taken once and simply read
    // again after later frames.
    const std::vector<FadeInCompleted>& fadeIns = Raised<FadeInCompleted>();
    RunFrames(1);
    ASSERT_NE(FadeInFadeOut::Instance, nullptr);
    ASSERT_FLOAT_EQ(OverlayAlpha(), 0);

    FadeInFadeOut::Instance->FadeInScreen(SceneName::DressUpScene); // during Update-time code of a frame
    std::vector<float> alphas{OverlayAlpha()};
    // Stops in the frame that raises the event, so the last alpha recorded is the one the
    // listeners see. The limit of 12 frames keeps a fade that never ends from hanging the test.
    for (int frame = 0; frame < 12 && fadeIns.empty(); ++frame) {
        RunFrames(1);
        alphas.push_back(OverlayAlpha());
    }
    ASSERT_EQ(fadeIns.size(), 1u);
    EXPECT_EQ(fadeIns[0].SceneName, SceneName::DressUpScene);
    EXPECT_EQ(alphas.back(), 1.0f) << "raised once the screen is fully covered";
    EXPECT_FLOAT_EQ(alphas.front(), 0);
    // Each frame adds a ninth: 1/9 is 0.111 and 2/9 is 0.222. Nine steps cover the screen, which
    // with the starting value makes 10 entries; up to 12 are allowed for rounding at the end.
    EXPECT_NEAR(alphas[1], 0.111f, 0.002f);
    EXPECT_NEAR(alphas[2], 0.222f, 0.002f);
    EXPECT_GE(alphas.size(), 10u);
    EXPECT_LE(alphas.size(), 12u);
    for (size_t i = 1; i < alphas.size(); ++i) EXPECT_GE(alphas[i], alphas[i - 1]);
    EXPECT_EQ(alphas.back(), 1.0f);
}

TEST_F(StartupFlowTest, FadeOutDuringAFadeInCancelsItsRecord) {
    Mooncap::Scenes::CreatePersistentObjects();
    const auto& fadeIns = Raised<FadeInCompleted>();
    const auto& fadeOuts = Raised<FadeOutCompleted>();
    RunFrames(1);
    FadeInFadeOut::Instance->FadeInScreen(SceneName::PaintScene);
    // Four steps of a ninth give about 0.44, well inside the fade and above the 0.3 asked for
    // below.
    RunFrames(4);
    const float reached = OverlayAlpha();
    ASSERT_GT(reached, 0.3f);
    FadeInFadeOut::Instance->FadeOutScreen();
    EXPECT_FLOAT_EQ(OverlayAlpha(), reached) << "the fade out starts from the alpha reached";
    // More than twice the length of a whole fade, so a fade in that was still alive would have
    // raised its event by now.
    RunFrames(20);
    EXPECT_TRUE(fadeIns.empty());
    EXPECT_EQ(fadeOuts.size(), 1u);
    EXPECT_EQ(OverlayAlpha(), 0.0f);
}

TEST_F(StartupFlowTest, NewcomersOfPersistentSingletonsGoAtOnce) {
    Mooncap::Scenes::CreatePersistentObjects();
    // Kept to compare with after the second creation: the singletons must still be the same
    // objects, not merely exist.
    SceneLoadManager* loader = SceneLoadManager::Instance;
    ApplicationVersion* version = ApplicationVersion::Instance;
    FadeInFadeOut* fader = FadeInFadeOut::Instance;
    ASSERT_TRUE(loader && version && fader);

    Mooncap::Scenes::CreatePersistentObjects(); // a scene that holds them again
    EXPECT_EQ(SceneLoadManager::Instance, loader);
    EXPECT_EQ(ApplicationVersion::Instance, version);
    EXPECT_EQ(FadeInFadeOut::Instance, fader);
    int loaders = 0;
    // No frame has run since the second creation, so the newcomer must have gone during its own
    // creation.
    for (GameObject* o : World::Current().AllObjects())
        if (o->GetComponent<SceneLoadManager>()) ++loaders;
    EXPECT_EQ(loaders, 1) << "the second loader destroyed itself at once";

    // The second fader stays an ordinary object of its scene and goes with it; the first survives.
    SceneManager::LoadSceneAsync("MainMenuScene");
    RunFrames(2);
    int faders = 0;
    for (GameObject* o : World::Current().AllObjects())
        if (o->GetComponent<FadeInFadeOut>()) ++faders;
    EXPECT_EQ(faders, 1);
    EXPECT_EQ(FadeInFadeOut::Instance, fader);
    EXPECT_NE(GameObject::Find("SceneLoadManager"), nullptr);
}

TEST_F(StartupFlowTest, SplashThenLoadingBarThenMainMenu) {
    const LogCapture& log = Logs();
    // The splash makes the persistent objects itself, which is why the version label exists one
    // frame later.
    SceneManager::LoadSceneAsync(Mooncap::Scenes::SPLASH_SCENE);
    RunFrames(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), Mooncap::Scenes::SPLASH_SCENE);
    EXPECT_TRUE(log.Contains("Screen safe res "));
    EXPECT_TRUE(log.Contains("Screen res 1920 x 1080"));
    EXPECT_TRUE(Platform::Current().IsKeepingDisplayAwake());
    ASSERT_NE(ApplicationVersion::Instance, nullptr);

    // 0.5 s later the loading scene is requested; it opens in the following frame.
    while (SceneManager::ActiveSceneName() != "LoadingScene" && Time::FrameCount() < 60) RunFrames(1);
    ASSERT_EQ(SceneManager::ActiveSceneName(), "LoadingScene");
    // One frame opens the splash, 0.5 s pass, and one more frame opens the requested scene, about
    // 0.533 s in all. One frame either way is allowed.
    EXPECT_NEAR(Time::TimeSinceStart(), 0.5 + 2.0 / 60, 1.0 / 60 + 1e-6);

    GameObject* bar = GameObject::Find("LoadingBar");
    ASSERT_NE(bar, nullptr);
    auto barWidth = [&] { return bar->GetComponent<UI::Image>()->Width(); };
    // The screen started in the frame its scene opened: advertising off, the bar's first step at width 0.
    EXPECT_EQ(PreferencesStore::Instance().GetInt("EnableAdvertisement", -1), 0);
    const double barStart = Time::TimeSinceStart();
    std::optional<float> widthAtHalf;
    bool menuRequestedWithFullBar = false;
    for (int frame = 0; frame < 200 && SceneManager::ActiveSceneName() == "LoadingScene"; ++frame) {
        RunFrames(1);
        // Takes the first frame at or after 1.25 s, half of the 2.5 s the bar needs; the small
        // margin absorbs rounding in the summed frame times.
        if (!widthAtHalf && Time::TimeSinceStart() - barStart >= 1.25 - 1e-6) widthAtHalf = barWidth();
        // A pending load with the loading scene still active is the last moment at which the bar
        // can be read, since it goes with its scene.
        if (SceneManager::PendingLoads() > 0 && !menuRequestedWithFullBar) {
            menuRequestedWithFullBar = barWidth() == 1038.0f;
            EXPECT_GT(Time::TimeSinceStart() - barStart, 2.5 - 1.0 / 60);
            EXPECT_TRUE(SceneLoadManager::IsSceneLoading || SceneManager::PendingLoads() > 0);
        }
    }
    ASSERT_TRUE(widthAtHalf.has_value());
    // Half of 1038 is 519. The bar grows over 150 frames, about 6.9 a frame, so the tolerance is
    // one frame's growth plus half a unit.
    EXPECT_NEAR(*widthAtHalf, 519.0f, 1038.0f / 150 + 0.5f);
    EXPECT_TRUE(menuRequestedWithFullBar);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "MainMenuScene");
    RunFrames(1);
    EXPECT_FALSE(SceneLoadManager::IsSceneLoading);
    // One opening each for the splash, the loading scene and the main menu; a scene loaded twice
    // on the way would show here.
    EXPECT_EQ(log.Count("Scene opened: "), 3u);
    EXPECT_NE(ApplicationVersion::Instance, nullptr) << "the version label survives every change";
}

// While the bar is still short the screen moves: the title sways and a pumpkin rolls at the bar's end.
TEST_F(StartupFlowTest, TheLoadingScreenMovesWhileTheBarGrows) {
    // Without built assets this test is skipped, unlike the picture tests below, which fail.
    if (!UseBuiltAssets()) GTEST_SKIP() << "no built assets";
    SceneManager::LoadSceneAsync("LoadingScene");
    RunFrames(2);
    ASSERT_EQ(SceneManager::ActiveSceneName(), "LoadingScene");
    GameObject* title = GameObject::Find("TitleGroup");
    GameObject* rider = GameObject::Find("Rider");
    ASSERT_TRUE(title && rider);
    auto titleY = [&] { return title->GetComponent<UI::RectTransform>()->AnchoredPosition().y; };
    const float titleBefore = titleY();
    const float riderBefore = rider->transform().LocalRotation();
    // 15 of the bar's 150 frames, so it is only about a tenth full. The differences are taken
    // without sign, as the sway and the roll may go either way.
    RunFrames(15); // a quarter of a second
    EXPECT_GT(std::abs(titleY() - titleBefore), 2.0f);
    EXPECT_GT(std::abs(rider->transform().LocalRotation() - riderBefore), 30.0f);
}

TEST_F(StartupFlowTest, TheMainMenuOpensWithItsPicturesWhenTheLoaderThreadIsSlow) {
    const std::string previousAssets = AssetFolder::Path();
    const std::string built = std::string(MOONCAP_TEST_BINARY_DIR) + "/src/assets";
    ASSERT_TRUE(std::filesystem::exists(built)) << "the built assets are needed; the build makes them";
    AssetFolder::Set(built);
    Mooncap::Character::ForgetSharedCastCatalogues();
    // The loader is held up until the main menu is open: the main thread decodes what it needs itself.
    auto held = std::make_shared<std::atomic<bool>>(true), started = std::make_shared<std::atomic<bool>>(false);
    // Nothing but the store to the held flag further down lets this job end, so no assertion that
    // could leave the test may stand in between.
    TextureCache::RunOnLoader([held, started] {
        started->store(true);
        while (held->load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    while (!started->load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The splash's 0.5 s and the bar's 2.5 s make about 180 frames; the limit of 400 only stops a
    // start that hangs.
    SceneManager::LoadSceneAsync(Mooncap::Scenes::SPLASH_SCENE);
    while (SceneManager::ActiveSceneName() != "MainMenuScene" && Time::FrameCount() < 400) RunFrames(1);
    RunFrames(1);
    held->store(false);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "MainMenuScene");
    GameObject* background = GameObject::Find("Background");
    ASSERT_NE(background, nullptr);
    EXPECT_NE(background->GetComponent<SpriteRenderer>()->GetSprite(), nullptr);
    EXPECT_NE(GameObject::Find("PipkinSkeleton"), nullptr) << "the cast's rig loaded with its pictures";
    EXPECT_TRUE(Mooncap::Character::SharedCastCatalogues().complete);
    EXPECT_FALSE(Logs().Contains("Cannot load PNG")) << "no picture was lost on the way";
    // This test changed the folder without UseBuiltAssets, so TearDown knows nothing of it and the
    // old folder has to be put back here.
    TextureCache::Shutdown();
    Mooncap::Character::ForgetSharedCastCatalogues();
    AssetFolder::Set(previousAssets);
}

TEST_F(StartupFlowTest, TheSplashShowsAtOnceAndItsBackgroundOnceTheLoaderHasIt) {
    ASSERT_TRUE(UseBuiltAssets()) << "the built assets are needed; the build makes them";
    // Made before the scene is loaded, so that the splash's request for its background queues up
    // behind the held job.
    HeldUpLoader loader;
    SceneManager::LoadSceneAsync(Mooncap::Scenes::SPLASH_SCENE);
    RunFrames(1);
    ASSERT_NE(SplashBackground(), nullptr);
    EXPECT_EQ(SplashBackground()->GetSprite(), nullptr) << "frame 1 did not wait for the background";
    // With the loader held up, the logo can only be there because the main thread saw to it
    // itself.
    EXPECT_NE(GameObject::Find("Logo")->GetComponent<UI::Image>()->GetSprite(), nullptr);
    RunFrames(2);
    EXPECT_EQ(SplashBackground()->GetSprite(), nullptr) << "nor did the frames after it decode it";

    loader.Release();
    const std::string path = AssetFolder::Resolve(Mooncap::Scenes::Art::SPLASH_BACKGROUND);
    // Waits in real time without running a frame, up to about 5 s. Game time stands still
    // meanwhile, so the splash cannot run out before its background arrives.
    for (int wait = 0; wait < 5000 && !TextureCache::IsReady(path); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    RunFrames(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), Mooncap::Scenes::SPLASH_SCENE);
    EXPECT_NE(SplashBackground()->GetSprite(), nullptr) << "shown in the frame after the loader finished it";
    EXPECT_FALSE(Logs().Contains("Cannot load PNG"));
}

TEST_F(StartupFlowTest, TheSplashBackgroundDecodedBeforeTheSplashWaitsForTheThirdFrame) {
    ASSERT_TRUE(UseBuiltAssets()) << "the built assets are needed; the build makes them";
    const std::string path = AssetFolder::Resolve(Mooncap::Scenes::Art::SPLASH_BACKGROUND);
    // Decoded before any frame runs, so what is tested is when the splash takes the picture, not
    // how long decoding lasts.
    TextureCache::Preload(path); // as the program does before making its window
    for (int wait = 0; wait < 5000 && !TextureCache::IsReady(path); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    SceneManager::LoadSceneAsync(Mooncap::Scenes::SPLASH_SCENE);
    RunFrames(2);
    EXPECT_EQ(SplashBackground()->GetSprite(), nullptr) << "its upload is not added to the first two frames";
    RunFrames(1);
    EXPECT_NE(SplashBackground()->GetSprite(), nullptr);
}

TEST_F(StartupFlowTest, TheSplashEndsShowingItsBackgroundWhenTheLoaderNeverGetsToIt) {
    ASSERT_TRUE(UseBuiltAssets()) << "the built assets are needed; the build makes them";
    HeldUpLoader loader;
    SceneManager::LoadSceneAsync(Mooncap::Scenes::SPLASH_SCENE);
    RunFrames(2);
    ASSERT_EQ(SplashBackground()->GetSprite(), nullptr) << "the first two frames neither wait for it nor decode it";
    // The main thread decodes the queue a picture a frame in the splash's cheap frames, and shows the picture
    // a frame after decoding it.
    uint64_t firstShown = 0;
    // Ends in the frame that asks for the loading scene, while the splash and its background still
    // exist and can be looked at.
    while (SceneManager::PendingLoads() == 0 && Time::FrameCount() < 60) {
        RunFrames(1);
        if (!firstShown && SplashBackground()->GetSprite()) firstShown = Time::FrameCount();
    }
    ASSERT_GT(SceneManager::PendingLoads(), 0);
    // One frame less than in the test of the whole start, because the time is taken when the next
    // scene is asked for and not when it opens.
    EXPECT_NEAR(Time::TimeSinceStart(), 0.5 + 1.0 / 60, 1.0 / 60 + 1e-6) << "the splash lasts as long as before";
    // Zero would mean that it was never shown. Frames 1 and 2 leave it alone and it appears a
    // frame after decoding, so frame 4 is the earliest.
    EXPECT_GT(firstShown, 3);
    EXPECT_NE(SplashBackground()->GetSprite(), nullptr);
}

// An activity picked on the home screen queues its pictures on the loader; however far the loader got, the
// scene opens with the same pictures as one opened without any preload.
TEST_F(StartupFlowTest, AnActivityPreloadedWhileTheLoaderIsHeldUpShowsEveryPicture) {
    ASSERT_TRUE(UseBuiltAssets()) << "the built assets are needed; the build makes them";
    using Mooncap::Character::CharacterType;
    using Mooncap::Utilities::GameDataContainer;
    // A scene without objects. Going through it clears the stage, so the second opening is built
    // anew and no picture of the first is counted.
    SceneManager::Register("Empty", [] {});
    const struct {
        SceneName scene;
        CharacterType character;
    } cases[] = {{SceneName::DressUpScene, CharacterType::Pipkin}, {SceneName::PaintScene, CharacterType::Kitten}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(ToString(c.scene)));
        // Chosen before both openings, so that the preload and the scene deal with the same
        // character.
        GameDataContainer::CharacterType = c.character;
        const std::string name(ToString(c.scene));
        SceneManager::LoadSceneAsync(name);
        RunFrames(2);
        // The number to match, from an opening without preload. Asking for more than 5 keeps two
        // empty scenes from passing as equal.
        const int plain = PicturesShown();
        EXPECT_GT(plain, 5);
        SceneManager::LoadSceneAsync("Empty");
        RunFrames(2);

        // Lives for one pass, so the loader is free again before the next case opens its scene the
        // plain way.
        HeldUpLoader loader;
        Mooncap::Managers::PreloadScene(c.scene);
        SceneManager::LoadSceneAsync(name);
        RunFrames(2);
        EXPECT_EQ(PicturesShown(), plain);
        loader.Release();
        SceneManager::LoadSceneAsync("Empty");
        RunFrames(2);
    }
    EXPECT_FALSE(Logs().Contains("Cannot load PNG")) << "no picture was lost on the way";
}

// Long frames (a slow machine's, or a script's --dt) fill the bar in a few frames: the main menu, which shows what
// the steps loaded and saves it again on quitting, is still asked for only once every step has run.
TEST_F(StartupFlowTest, TheMainMenuIsAskedForOnlyOnceEveryLoadingStepHasRun) {
    // A new application with half-second frames takes the place of the fixture's. The bar is then
    // full before ten steps could run at one a frame, so a full bar alone must not open the menu.
    ApplicationSettings settings;
    settings.fixedStep = true;
    settings.stepSeconds = 0.5f; // the 2.5 s bar is full after five frames
    m_App = std::make_unique<Application>(*m_Platform, settings);
    int stepsRun = 0;
    Mooncap::LoadGame::LoadingScreen::Steps steps;
    // Each step only counts itself: one for the catalogues, one for the saved data and eight for
    // the next scene make the 10 expected below.
    steps.loadCatalogues = [&] { ++stepsRun; };
    steps.loadSaved = [&] { ++stepsRun; };
    for (int i = 0; i < 8; ++i) steps.prepareNextScene.push_back([&] { ++stepsRun; });
    UI::Image* bar =
        Mooncap::Scenes::MakePanel(Mooncap::Scenes::MakeCanvas("Canvas", 0), "Bar", {0, 0}, {10, 10}, Color::White());
    GameObject::Create("Loading")->AddComponent<Mooncap::LoadGame::LoadingScreen>(bar, std::move(steps));
    // No scene loader in this test: the screen says so in the frame it would open the main menu.
    int stepsWhenAsked = -1;
    // -1 stands for "not asked yet". The count is taken in the first frame in which the message is
    // logged, so steps run after that would not be included.
    for (int frame = 0; frame < 40 && stepsWhenAsked < 0; ++frame) {
        RunFrames(1);
        if (Logs().Contains("no scene loader exists")) stepsWhenAsked = stepsRun;
    }
    EXPECT_EQ(stepsWhenAsked, 10);
    EXPECT_EQ(bar->Width(), 1038.0f);
}

// The version is a grown-up's detail: shown behind the gate, hidden on the child's screens.
TEST_F(StartupFlowTest, VersionLabelNamesTheBuildOnlyInTheParentSection) {
    Mooncap::Scenes::CreatePersistentObjects();
    // Find passes over inactive objects, so null here means hidden, not absent.
    EXPECT_EQ(GameObject::Find("VersionText"), nullptr) << "hidden before any scene";
    // The parent section stands between two of the child's scenes, so the label has to appear and
    // then hide again.
    for (const char* scene : {"MainMenuScene", "ParentalScene", "DressUpScene"}) {
        SceneManager::LoadSceneAsync(scene);
        RunFrames(2);
        ASSERT_EQ(SceneManager::ActiveSceneName(), scene);
        GameObject* label = GameObject::Find("VersionText");
        if (std::string(scene) != "ParentalScene") {
            EXPECT_EQ(label, nullptr) << scene;
            continue;
        }
        ASSERT_NE(label, nullptr);
        // The expected text is put together from the platform's own version, so a new version
        // number does not break the test.
        EXPECT_EQ(label->GetComponent<UI::Text>()->GetText(), "Build Version " + Platform::Current().AppVersion());
    }
}
