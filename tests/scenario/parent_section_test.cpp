/*
 * Walks through the parent section as a parent would: the scene loader opens it, the message boxes
 * are answered, its buttons are pressed and the back button leads home. Visits are counted in
 * static fields that are also kept in a preferences file, and those counts decide which boxes
 * appear. The fixture therefore resets the statics and opens a file in a temporary folder before
 * it creates the persistent objects. The helpers build on each other: Visit uses Open and
 * RefuseEveryBox, which uses Press. Checks read the fake platform, the recording share service,
 * the preferences and the sound sources.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/GameDataContainer.h"
#include "core/SceneLoadManager.h"
#include "core/sound/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/io/AssetFolder.h"
#include "engine/io/PreferencesStore.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/ShareService.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "parents/ParentalHUDManager.h"
#include "scenes/GameScenes.h"
#include "scenes/PersistentObjects.h"
#include "studio/AboutUsManager.h"
#include "studio/CommonMessageBoxManager.h"
#include "studio/CrossAdvertiseManager.h"
#include "studio/NativeShareManager.h"
#include "studio/ShareConfirmation.h"
#include "studio/StudioSettings.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace {

using Corvane::CommonMessageBox::ButtonType;
using Corvane::CommonMessageBox::CommonMessageBoxManager;
using Corvane::CommonMessageBox::MessageBoxTye;
using Corvane::Sound::SoundManager;
using Mooncap::Helper::SceneName;
using Mooncap::ParentSection::ParentalHUDManager;
using Mooncap::Utilities::GameDataContainer;

constexpr const char* STORE_PAGE = "https://play.google.com/store/apps/details?id=com.mooncap.halloween";
constexpr const char* STORAGE = "android.permission.WRITE_EXTERNAL_STORAGE";

// A parent visiting the parent section again and again, on a device where the storage permission is not granted
// (as on a phone; a desktop grants it). Each visit comes through the scene loader and leaves by the back button.
class ParentSectionTest : public EngineFixture {
protected:
    // The order matters: the preferences file must be open before InitPlayPrefs reads the
    // counters, and the permission is denied before the first scene can ask for it. The persistent
    // objects come last but for the stored values, since Open and the box helpers go through their
    // singletons.
    void SetUp() override {
        EngineFixture::SetUp();
        m_PreviousAssets = Engine::AssetFolder::Path();
        // Pictures come from the built assets when there are any, otherwise from the source
        // folder. The studio settings are read from the source folder in both cases.
        const std::string built = std::string(MOONCAP_TEST_BINARY_DIR) + "/src/assets";
        Engine::AssetFolder::Set(std::filesystem::exists(built) ? built : std::string(MOONCAP_SOURCE_ASSETS_DIR));
        Corvane::Studio::StudioSettings::SetCurrent(Corvane::Studio::StudioSettings::Load(
            std::string(MOONCAP_SOURCE_ASSETS_DIR) + "/" + Corvane::Studio::StudioSettings::FILE));
        // The service gets a pointer to a fixture member, so TearDown has to take it out again
        // before the fixture object dies.
        Engine::ShareService::SetCurrent(&m_Share);
        Engine::PreferencesStore::Instance().Open((m_Data.Path() / "preferences.json").string());
        // Static state outlives a test within one process; without these two resets the visit
        // count of one test would shift the schedule of the next.
        GameDataContainer::ResetToProcessStart();
        ParentalHUDManager::ResetToProcessStart();
        m_Platform.SetPermissionGranted(STORAGE, false);
        Mooncap::Scenes::RegisterGameScenes();
        Mooncap::Scenes::CreatePersistentObjects();
        ParentalHUDManager::InitPlayPrefs();
        GameDataContainer::Init();
        RunFrames(1);
    }
    // The base goes first, while the share service, the settings and the asset folder are still in
    // place for whatever is torn down with it.
    void TearDown() override {
        EngineFixture::TearDown();
        Engine::ShareService::SetCurrent(nullptr);
        Corvane::Studio::StudioSettings::SetCurrent(std::nullopt);
        Engine::AssetFolder::Set(m_PreviousAssets);
        GameDataContainer::ResetToProcessStart();
        ParentalHUDManager::ResetToProcessStart();
    }

    // Waits at most 10 frames for the loader to make the scene active, so a load that never ends
    // fails the check instead of hanging. A failed ASSERT leaves only this helper; the calling
    // test carries on.
    void Open(SceneName scene) {
        Mooncap::Managers::SceneLoadManager::Instance->LoadScene(scene, true);
        const std::string name(ToString(scene));
        for (int frame = 0; frame < 10 && Engine::SceneManager::ActiveSceneName() != name; ++frame) RunFrames(1);
        RunFrames(2); // Start of the scene's objects
        ASSERT_EQ(Engine::SceneManager::ActiveSceneName(), name);
    }
    // Null in scenes without the section. The object belongs to its scene, so ask again after each
    // Open instead of keeping the pointer.
    ParentalHUDManager* Hud() const {
        Engine::GameObject* object = Engine::GameObject::Find("ParentalHUDManager");
        return object ? object->GetComponent<ParentalHUDManager>() : nullptr;
    }
    // An object under an active parent, whether itself active or not (Find sees only active ones).
    static Engine::GameObject* Child(const std::string& parent, const std::string& name) {
        // The parent is looked up by name in the whole world and so must be active; the child is
        // then found through the parent's transform, which is what makes hidden buttons and closed
        // pages reachable.
        Engine::GameObject* holder = Engine::GameObject::Find(parent);
        Engine::Transform* child = holder ? holder->transform().Find(name) : nullptr;
        return child ? &child->gameObject() : nullptr;
    }
    static Corvane::AboutUs::AboutUsManager* AboutUsPage() {
        Engine::GameObject* page = Child("AboutUs", "AboutUsPage");
        return page ? page->GetComponent<Corvane::AboutUs::AboutUsManager>() : nullptr;
    }
    static CommonMessageBoxManager& Boxes() { return *CommonMessageBoxManager::Instance; }
    // Reads the button's own switch. It is also false when the canvas or the button is not found,
    // as in another scene, so a true answer proves both.
    bool RateUsButtonShown() const {
        Engine::GameObject* button = Child("ParentalCanvas", "RateUsButton");
        return button && button->ActiveSelf();
    }

    // Waits for the box on screen to have appeared, then presses one of its buttons.
    void Press(ButtonType button) {
        // The box is remembered before the wait because the manager wants to know which box the
        // button belonged to. The click then gets one frame to take effect before the caller looks
        // at the current box again.
        const MessageBoxTye box = Boxes().CurrentMessageBox();
        ASSERT_NE(box, MessageBoxTye::None);
        RunSeconds(1);
        Boxes().OnButtonClicked(box, button);
        RunFrames(1);
    }
    // The boxes shown from now on, one after the other, each refused ("Cancel" / "Don't allow").
    std::string RefuseEveryBox() {
        // Collects the names in the order shown, so a visit that asks for both gives "RateUs
        // AllowDontAllow". The guard of 5 ends the loop if a box does not go away or keeps coming
        // back.
        std::string shown;
        for (int guard = 0; guard < 5 && Boxes().CurrentMessageBox() != MessageBoxTye::None; ++guard) {
            const MessageBoxTye box = Boxes().CurrentMessageBox();
            shown += (shown.empty() ? "" : " ") + std::string(ToString(box));
            // Everything but the rating box is answered with DontAllow, so a plain OK box is not
            // one for this helper; a test that expects it presses OK itself.
            Press(box == MessageBoxTye::RateUs ? ButtonType::Cancel : ButtonType::DontAllow);
        }
        return shown;
    }
    // One visit: in, refuse what is asked, out by the back button. Answers the boxes asked on arrival.
    std::string Visit() {
        // Only the boxes met on arrival are in the answer; one raised while leaving would not be.
        // The HUD is checked for null because a failed Open does not stop this function.
        Open(SceneName::ParentalScene);
        const std::string shown = RefuseEveryBox();
        if (ParentalHUDManager* hud = Hud()) hud->OnBackButtonClicked();
        Open(SceneName::MainMenuScene);
        return shown;
    }
    // The effects started in this frame, in the pool's order.
    static std::string EffectsJustStarted() {
        // An effect counts while its playback time is still practically 0, so call this right
        // after the action, with no frame in between. The names come in pool order, which need not
        // be the order in which they were started.
        std::string started;
        for (const Engine::AudioSource* source : SoundManager::Instance->SFXAudioSources())
            if (source->Clip() && source->IsPlaying() && source->PlaybackTime() < 1e-6)
                started += (started.empty() ? "" : " ") + source->Clip()->Name();
        return started;
    }

    // Belongs to the fixture object, so the preferences file is still there after TearDown.
    TempFolder m_Data;
    std::string m_PreviousAssets;
    // Set to answer CopiedToClipboard, the outcome after which the tests expect the line about the
    // copied game on screen.
    Engine::RecordingShareService m_Share{Engine::ShareService::Result::CopiedToClipboard};
};

TEST_F(ParentSectionTest, RatingOnTheFibonacciVisitsAndPermissionOnTheFirstTwo) {
    // The permission is asked for on visits 1 and 2, the rating on the Fibonacci numbers from 2
    // on. Visit 2 has both, the rating first. Visit 1 has no rating because IsFibonaciNumber does
    // not count 1.
    const std::map<int, std::string> asked{
        {1, "AllowDontAllow"}, {2, "RateUs AllowDontAllow"},
        {3, "RateUs"},         {5, "RateUs"},
        {8, "RateUs"},         {13, "RateUs"},
        {21, "RateUs"},        {34, "RateUs"},
    };
    // 40 visits reach past 34 and stop short of 55, the next number on the schedule. The rating is
    // refused seven times on the way, which shows that refusing does not end the requests.
    for (int visit = 1; visit <= 40; ++visit) {
        const auto expected = asked.find(visit);
        // A visit that is not in the map must ask nothing, hence the empty string.
        EXPECT_EQ(Visit(), expected == asked.end() ? "" : expected->second) << "visit " << visit;
        EXPECT_TRUE(RateUsButtonShown() || Hud() == nullptr);
    }
    EXPECT_EQ(Engine::PreferencesStore::Instance().GetInt(ParentalHUDManager::OPEN_PARENTAL_SCENE_COUNTER_KEY), 40);
    EXPECT_TRUE(GameDataContainer::IsBackFromParentalGate);
    EXPECT_TRUE(m_Platform.OpenedUrls().empty()) << "refusing opens nothing";

    // The counters come back in the next run.
    ParentalHUDManager::ResetToProcessStart();
    // The static counter was just reset, so the 40 read below can only have come from the stored
    // value.
    ParentalHUDManager::InitPlayPrefs();
    EXPECT_EQ(ParentalHUDManager::OpenParentalSceneCounter(), 40);
}

TEST_F(ParentSectionTest, TheVisitIsCountedAtOnceAndWrittenByTheLoaderLater) {
    // Takes the place of the background thread: the store's jobs are collected here and run only
    // when the test says so, which makes the time between counting and writing visible.
    std::vector<std::function<void()>> jobs;
    Engine::PreferencesStore::SetBackgroundRunner([&](std::function<void()> job) { jobs.push_back(std::move(job)); });
    // Takes the runner out on every way out, a failed ASSERT included. It is declared after the
    // list, so it goes first and no job can be pushed into a list that is already gone.
    struct Restore {
        ~Restore() { Engine::PreferencesStore::SetBackgroundRunner(nullptr); }
    } restore;
    const std::string file = (m_Data.Path() / "preferences.json").string();
    // Reads the file through a second store, past the values the shared one holds in memory. A
    // file or key that is not there yet reads as 0.
    auto onDisk = [&] {
        Engine::PreferencesStore reader;
        reader.Open(file);
        return reader.GetInt(ParentalHUDManager::OPEN_PARENTAL_SCENE_COUNTER_KEY, 0);
    };
    Open(SceneName::ParentalScene);
    // In memory the visit counts at once; the file follows when the collected jobs run.
    EXPECT_EQ(Engine::PreferencesStore::Instance().GetInt(ParentalHUDManager::OPEN_PARENTAL_SCENE_COUNTER_KEY), 1);
    EXPECT_EQ(onDisk(), 0) << "the opening frame wrote the file itself";
    ASSERT_FALSE(jobs.empty());
    for (const auto& job : jobs) job();
    EXPECT_EQ(onDisk(), 1);
}

TEST_F(ParentSectionTest, TheFirstClosingOfAboutUsBringsTheRatingRequestOnAnyVisit) {
    // Visits 2 and 3 have their rating requests refused, and 4 is not on the schedule, so a rating
    // box seen later in this visit can only come from closing the page.
    for (int visit = 1; visit <= 3; ++visit) Visit();
    Open(SceneName::ParentalScene); // visit 4: nothing scheduled
    EXPECT_EQ(RefuseEveryBox(), "");
    // One pointer serves both openings, because the page object stays in the scene while it is
    // closed.
    auto* page = AboutUsPage();
    Hud()->OnAboutUsButtonClicked();
    EXPECT_TRUE(page->IsShown());
    // Moves the sounds of opening the page past their start, so that the check after the closing
    // hears only what the closing started.
    RunFrames(1);
    page->OnCloseButtonClicked();
    EXPECT_EQ(EffectsJustStarted(), "EnterNumbersSFX CloseParentSFX") << "the rating request's sound, then closing";
    EXPECT_EQ(RefuseEveryBox(), "RateUs");

    Hud()->OnAboutUsButtonClicked();
    RunFrames(1);
    page->OnCloseButtonClicked();
    EXPECT_EQ(EffectsJustStarted(), "CloseParentSFX");
    EXPECT_EQ(RefuseEveryBox(), "") << "a second closing on an unscheduled visit asks nothing";
    EXPECT_EQ(ParentalHUDManager::AboutUsOpenCounter(), 2);
    // Visit 4 was entered by hand and is left by hand; the next Visit then counts as 5, which
    // shows that the extra request did not shift the schedule.
    Hud()->OnBackButtonClicked();
    Open(SceneName::MainMenuScene);
    EXPECT_EQ(Visit(), "RateUs") << "visit 5 is on the schedule";
}

TEST_F(ParentSectionTest, AfterGoingToTheStoreNoRatingRequestEverAgain) {
    // Two ways to the store: the box on the scheduled visit 2, and the button on visit 4, which
    // asks nothing by itself. Pressing the button hides it at once; after the box it stays on
    // screen until the section is opened again.
    struct Way {
        const char* name;
        int visit;
        bool byBox;
        bool buttonHiddenAtOnce;
    };
    for (const Way way : {Way{"the box's Rate us", 2, true, false}, Way{"the Rate us button", 4, false, true}}) {
        SCOPED_TRACE(way.name);
        // The framework has already called SetUp once and will call TearDown once more at the end,
        // so each pass closes the set-up before it and opens its own, and the pairs stay balanced.
        TearDown();
        SetUp();
        // Compared as a difference, so the check does not depend on the platform's list being
        // empty after the new set-up.
        const size_t openedBefore = m_Platform.OpenedUrls().size();
        for (int visit = 1; visit < way.visit; ++visit) Visit();
        Open(SceneName::ParentalScene);
        if (way.byBox) {
            ASSERT_EQ(Boxes().CurrentMessageBox(), MessageBoxTye::RateUs);
            Press(ButtonType::RateUs);
            EXPECT_EQ(RefuseEveryBox(), "AllowDontAllow") << "the permission request still follows";
        } else {
            Hud()->OnRateUSButtonClicked();
        }
        ASSERT_EQ(m_Platform.OpenedUrls().size(), openedBefore + 1);
        EXPECT_EQ(m_Platform.OpenedUrls().back(), STORE_PAGE);
        EXPECT_EQ(RateUsButtonShown(), !way.buttonHiddenAtOnce);
        EXPECT_EQ(Engine::PreferencesStore::Instance().GetInt(ParentalHUDManager::DONT_SHOW_RATEUS_AGAIN_KEY), 1);
        Hud()->OnBackButtonClicked();
        Open(SceneName::MainMenuScene);

        for (int visit = way.visit + 1; visit <= 21; ++visit) { // through the scheduled 3, 5, 8, 13 and 21
            ASSERT_EQ(Visit(), visit <= 2 ? "AllowDontAllow" : "") << "visit " << visit;
        }
        Open(SceneName::ParentalScene);
        EXPECT_FALSE(RateUsButtonShown());
        // The first closing of this page would otherwise bring a rating request on any visit,
        // outside the schedule, so this route has to respect the stored choice too.
        Hud()->OnAboutUsButtonClicked();
        AboutUsPage()->OnCloseButtonClicked();
        EXPECT_EQ(RefuseEveryBox(), "") << "not even after the first closing of the about-us page";
    }
}

// A desktop without a browser: the parent reads that the link could not open, and Rate us stays to try again.
TEST_F(ParentSectionTest, ALinkThatCannotOpenSaysSoAndRateUsStays) {
    using Corvane::NativeShare::ShareConfirmation;
    // The fake platform now refuses to open links, which is how a device without a browser looks
    // to the game.
    m_Platform.SetOpensLinks(false);
    Open(SceneName::ParentalScene);
    RefuseEveryBox();
    ASSERT_TRUE(RateUsButtonShown());
    Hud()->OnRateUSButtonClicked();
    RunFrames(1);
    ASSERT_NE(ShareConfirmation::Instance, nullptr);
    EXPECT_EQ(ShareConfirmation::Instance->ShownText(), "This link could not be opened on this device");
    EXPECT_TRUE(RateUsButtonShown());
    // The lasting choice is stored only when the store page really opened; a failed attempt must
    // not cost the game its later requests.
    EXPECT_EQ(Engine::PreferencesStore::Instance().GetInt(ParentalHUDManager::DONT_SHOW_RATEUS_AGAIN_KEY, 0), 0);

    // The message has to be gone before the next failing link is tried, or the check that it is
    // shown would still see the first one.
    RunSeconds(ShareConfirmation::SHOW_SECONDS + 0.1);
    EXPECT_FALSE(ShareConfirmation::Instance->IsShown());
    Hud()->OnAboutUsButtonClicked();
    AboutUsPage()->OnLinkButtonClicked(Corvane::AboutUs::URLName::PrivacyPolicy);
    RunFrames(1);
    EXPECT_TRUE(ShareConfirmation::Instance->IsShown());

    m_Platform.SetOpensLinks(true); // a browser installed meanwhile
    Hud()->OnRateUSButtonClicked();
    // Comparing the whole list also proves that the two failed attempts were not recorded as
    // opened.
    EXPECT_EQ(m_Platform.OpenedUrls(), std::vector<std::string>{STORE_PAGE});
    EXPECT_FALSE(RateUsButtonShown());
}

TEST_F(ParentSectionTest, TheSwitchesMuteAtOnceAndAreStored) {
    Open(SceneName::ParentalScene);
    RefuseEveryBox();
    auto* music = Engine::GameObject::Find("MusicToggle")->GetComponent<Engine::UI::Toggle>();
    auto* sound = Engine::GameObject::Find("SoundToggle")->GetComponent<Engine::UI::Toggle>();
    // The "off" pictures are inactive while the switches are on, so they are reached through their
    // active icons.
    Engine::GameObject* musicOff = Child("MusicIcon", "MusicOffImage");
    Engine::GameObject* soundOff = Child("SoundIcon", "SoundOffImage");
    EXPECT_TRUE(music->IsOn());
    EXPECT_FALSE(musicOff->ActiveSelf());

    // No frame runs between the switch and the checks: muting, the icon, the stored value and the
    // click sound must all happen inside SetIsOn.
    music->SetIsOn(false);
    EXPECT_TRUE(SoundManager::Instance->BackGroundAudioSource()->Mute());
    EXPECT_TRUE(musicOff->ActiveSelf());
    // The default of -1 tells a stored 0 from a value that was never written.
    EXPECT_EQ(Engine::PreferencesStore::Instance().GetInt(GameDataContainer::MUSIC_ON_OFF, -1), 0);
    EXPECT_EQ(EffectsJustStarted(), "EnterNumbersSFX");

    sound->SetIsOn(false);
    EXPECT_TRUE(soundOff->ActiveSelf());
    EXPECT_EQ(Engine::PreferencesStore::Instance().GetInt(GameDataContainer::SOUND_ON_OFF, -1), 0);
    // An effect may play on whichever source of the pool is free, so each of them has to be mute.
    for (const Engine::AudioSource* source : SoundManager::Instance->SFXAudioSources()) EXPECT_TRUE(source->Mute());

    // The next visit shows the stored state; music stays muted on the way home and back.
    Hud()->OnBackButtonClicked();
    Open(SceneName::MainMenuScene);
    EXPECT_TRUE(SoundManager::Instance->BackGroundAudioSource()->Mute());
    Open(SceneName::ParentalScene);
    RefuseEveryBox();
    // Fetched again because the earlier toggle belonged to the scene that was left.
    music = Engine::GameObject::Find("MusicToggle")->GetComponent<Engine::UI::Toggle>();
    EXPECT_FALSE(music->IsOn());
    EXPECT_TRUE(Child("MusicIcon", "MusicOffImage")->ActiveSelf());
    // Turning the music back on must leave the effects alone, as the two switches are stored and
    // applied separately.
    music->SetIsOn(true);
    EXPECT_FALSE(SoundManager::Instance->BackGroundAudioSource()->Mute());
    EXPECT_EQ(Engine::PreferencesStore::Instance().GetInt(GameDataContainer::MUSIC_ON_OFF, -1), 1);
    for (const Engine::AudioSource* source : SoundManager::Instance->SFXAudioSources())
        EXPECT_TRUE(source->Mute()) << "the sound switch is still off";
}

TEST_F(ParentSectionTest, TheBackKeyClosesWhatIsOnTopFirstThenGoesHome) {
    Open(SceneName::ParentalScene); // visit 1: the permission request
    ASSERT_EQ(Boxes().CurrentMessageBox(), MessageBoxTye::AllowDontAllow);
    // As in Press, the box gets a second to appear before it is answered.
    RunSeconds(1);
    Engine::Input::BackKey();
    RunFrames(2);
    EXPECT_EQ(Boxes().CurrentMessageBox(), MessageBoxTye::None) << "the key refuses the request";
    // A refusal stays inside the game; the system is asked only after Allow.
    EXPECT_TRUE(m_Platform.RequestedPermissions().empty());

    auto* page = AboutUsPage();
    Hud()->OnAboutUsButtonClicked();
    Engine::Input::BackKey();
    RunFrames(2);
    EXPECT_FALSE(page->IsShown());
    EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "ParentalScene") << "one layer per press";
    RefuseEveryBox(); // the first closing of the page asked for a rating

    // Cleared by hand so that the true expected at the end can only come from this way out.
    GameDataContainer::IsBackFromParentalGate = false;
    Engine::Input::BackKey();
    RunFrames(3);
    EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "MainMenuScene");
    EXPECT_TRUE(GameDataContainer::IsBackFromParentalGate);
}

TEST_F(ParentSectionTest, AllowingAsksTheSystemAndOtherAppsOfflineShowTheNetworkMessage) {
    Open(SceneName::ParentalScene);
    // Allow hands the request on to the platform, once and for the storage permission alone; the
    // list is compared whole.
    Press(ButtonType::Allow);
    EXPECT_EQ(m_Platform.RequestedPermissions(), std::vector<std::string>{STORAGE});
    EXPECT_EQ(Boxes().CurrentMessageBox(), MessageBoxTye::None);

    // Starts capturing here, so the message found below belongs to this button press.
    Engine::LogCapture log;
    Hud()->OnMoreAppButtonClicked(); // tests have no internet
    RunSeconds(0.5);
    EXPECT_TRUE(log.Contains("OnNetworkError Internet is not reachable"));
    EXPECT_FALSE(Corvane::CrossAdvertisement::CrossAdvertiseManager::Instance->IsPopupOpned());
    ASSERT_EQ(Boxes().CurrentMessageBox(), MessageBoxTye::OK);
    // The text is compared letter for letter and has to match the game's string exactly as it
    // stands.
    EXPECT_EQ(Boxes().Queue().front().Message, "Please check your internet connnection and try again.");
    Press(ButtonType::OK);
    EXPECT_EQ(Boxes().CurrentMessageBox(), MessageBoxTye::None);

    Hud()->OnShareButtonClicked();
    ASSERT_EQ(m_Share.Texts().size(), 1u);
    // Searching backwards from position 0 can only match at the very start, so this means "begins
    // with the share message".
    EXPECT_EQ(m_Share.Texts()[0].rfind(ParentalHUDManager::SHARE_MESSAGE, 0), 0u);
    EXPECT_NE(m_Share.Texts()[0].find("\nAndroid Link : https://"), std::string::npos);
    EXPECT_TRUE(Corvane::NativeShare::ShareConfirmation::Get().IsShown());
}

// Once the parent has rated, the buttons left close up, evenly spaced around the column's middle; the line
// saying the game was copied stays clear of every button.
TEST_F(ParentSectionTest, WithoutTheRatingButtonTheOthersCloseUpAndTheCopiedLineCoversNone) {
    // Finds hidden buttons as well, which the checks on the rating button need. The callers use
    // the result unchecked, so the names must exist on the canvas.
    auto rect = [](const char* name) {
        Engine::GameObject* button = Child("ParentalCanvas", name);
        return button ? button->GetComponent<Engine::UI::RectTransform>() : nullptr;
    };
    const char* shown[] = {"ShareButton", "OtherAppsButton", "AboutUsButton"};
    float middle = 0; // of the whole column, measured while all four are shown
    // The unrated pass must come first, as it measures the middle that the rated pass is compared
    // with.
    for (const bool rated : {false, true}) {
        SCOPED_TRACE(rated ? "rated" : "not rated");
        // Set before the scene opens, so that the section is built with the choice already made.
        ParentalHUDManager::SetDontShowRateUsAgain(rated);
        Open(SceneName::ParentalScene);
        RefuseEveryBox();
        ASSERT_EQ(RateUsButtonShown(), !rated);
        std::vector<float> ys;
        for (const char* name : shown) ys.push_back(rect(name)->AnchoredPosition().y);
        EXPECT_FLOAT_EQ(ys[0] - ys[1], ys[1] - ys[2]) << "even spacing";
        // The rating button and the about-us button are the two ends of the full column. For
        // example, ends at 300 and -300 give a middle of 0, and the three buttons left would then
        // have to sit evenly around 0.
        if (!rated) middle = (rect("RateUsButton")->AnchoredPosition().y + ys[2]) / 2;
        if (rated) {
            EXPECT_FLOAT_EQ((ys[0] + ys[2]) / 2, middle) << "centred on the column's middle: no gap";
        }
        Open(SceneName::MainMenuScene);
    }

    Open(SceneName::ParentalScene);
    RefuseEveryBox();
    Hud()->OnShareButtonClicked();
    RunFrames(1);
    // Find sees only active objects, so finding the panel also shows that it is on screen.
    Engine::GameObject* line = Engine::GameObject::Find("ConfirmationPanel");
    ASSERT_NE(line, nullptr);
    const Engine::Rect confirmation = line->GetComponent<Engine::UI::RectTransform>()->ScreenRect();
    for (const char* name : {"RateUsButton", "ShareButton", "OtherAppsButton", "AboutUsButton"}) {
        const Engine::Rect button = rect(name)->ScreenRect();
        // Two rectangles are clear of each other here when one ends before the other begins
        // vertically; sideways overlap is not considered. The rating button is hidden by now, but
        // the place it keeps is checked too.
        EXPECT_TRUE(confirmation.y + confirmation.height <= button.y || button.y + button.height <= confirmation.y)
            << name;
    }
}

TEST(ParentSectionSeries, FibonacciSeriesAndItsEdges) {
    // The argument is the last index, not the length: -1 gives nothing, 0 gives one number and 6
    // gives seven.
    EXPECT_EQ(ParentalHUDManager::FibonaciSeries(-1), std::vector<int>{});
    EXPECT_EQ(ParentalHUDManager::FibonaciSeries(0), std::vector<int>{1});
    EXPECT_EQ(ParentalHUDManager::FibonaciSeries(6), (std::vector<int>{1, 2, 3, 5, 8, 13, 21}));
    const std::vector<int> long_series = ParentalHUDManager::FibonaciSeries(46);
    // The largest Fibonacci number an int holds. The next would be 2971215073, above 2147483647,
    // and wraps to -1323752223.
    EXPECT_EQ(long_series[44], 1836311903);
    EXPECT_LT(long_series[45], 0) << "32-bit addition wraps";
    // 1 is in the series but is not accepted as a match, which keeps the very first visit free of
    // a rating request.
    for (int n : {-5, 0, 1, 4, 6, 7, 9, 40}) EXPECT_FALSE(ParentalHUDManager::IsFibonaciNumber(n)) << n;
    for (int n : {2, 3, 5, 8, 55, 89, 1836311903}) EXPECT_TRUE(ParentalHUDManager::IsFibonaciNumber(n)) << n;
    // Lies above the last number that fits, so a search that waits for the series to pass it must
    // cope with the wrap instead of running on.
    EXPECT_FALSE(ParentalHUDManager::IsFibonaciNumber(INT32_MAX)) << "a damaged huge count is answered quickly";
}

} // namespace
