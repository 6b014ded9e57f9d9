#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "character/CastCatalogues.h"
#include "character/CharacterSkeleton.h"
#include "core/GameDataContainer.h"
#include "core/SceneLoadManager.h"
#include "core/ScenePreloads.h"
#include "core/sound/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/io/AssetFolder.h"
#include "engine/io/PreferencesStore.h"
#include "engine/io/TextureCache.h"
#include "engine/platform/Application.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/ui/Button.h"
#include "engine/ui/HoldButton.h"
#include "engine/ui/Image.h"
#include "home/CharacterSelectionPopup.h"
#include "home/CharacterUIComponent.h"
#include "home/HomeScreenDecorItem.h"
#include "home/JukeBox.h"
#include "home/MainMenuHUDManager.h"
#include "home/QuitDoor.h"
#include "input/InputManager.h"
#include "scenes/GameScenes.h"
#include "scenes/PersistentObjects.h"
#include "studio/CommonMessageBoxManager.h"
#include "studio/ParentalGateManager.h"
#include "studio/ParentalLock.h"
#include "support/EngineFixture.h"
#include "support/SoundsHeard.h"
#include "support/TempFolder.h"
#include "uikit/Wiggle.h"

using namespace Mooncap;
using Home::CharacterSelectionPopup;
using Utilities::GameDataContainer;

namespace {

// Gives null both when no object has this name and when the object lacks the component, so one
// null check covers the two cases.
template <typename T> T* Find(const std::string& object) {
    Engine::GameObject* found = Engine::GameObject::Find(object);
    return found ? found->GetComponent<T>() : nullptr;
}

// Yields an empty string when the object, its skeleton, the animation state or the entry on track
// 0 is absent. A comparison with an expected name then fails as a normal test failure instead of
// dereferencing null.
std::string Playing(Engine::GameObject* object) {
    auto* rig = object ? object->GetComponent<Engine::Skeleton::SkeletonAnimation>() : nullptr;
    auto entry = rig && rig->GetAnimationState() ? rig->GetAnimationState()->GetCurrent(0) : nullptr;
    return entry ? entry->AnimationName() : "";
}

// A finger down in one frame and lifted in the next, at a screen pixel (origin at the bottom left).
template <typename Fixture> void TapScreen(Fixture& fixture, Engine::Vector2 pixel) {
    Engine::Input::PointerDown(0, pixel);
    fixture.RunFramesPublic(1);
    Engine::Input::PointerUp(0, pixel);
    fixture.RunFramesPublic(1);
}

} // namespace

// The home screen as the game builds it, driven by the taps its objects receive.
class HomeScreenTest : public EngineFixture {
public:
    void RunFramesPublic(int count) { RunFrames(count); }

protected:
    void SetUp() override {
        EngineFixture::SetUp();
        m_PreviousAssets = Engine::AssetFolder::Path();
        const std::string built = std::string(MOONCAP_TEST_BINARY_DIR) + "/src/assets";
        Engine::AssetFolder::Set(std::filesystem::exists(built) ? built : std::string(MOONCAP_SOURCE_ASSETS_DIR));
        Engine::PreferencesStore::Instance().Open((m_Data.Path() / "preferences.json").string());
        GameDataContainer::ResetToProcessStart();
        Character::ForgetSharedCastCatalogues();
        Scenes::RegisterGameScenes();
        Scenes::CreatePersistentObjects();
        GameDataContainer::Init();
        Engine::SceneManager::LoadSceneAsync("MainMenuScene");
        RunFrames(3);
        hud = Find<Home::MainMenuHUDManager>("MainMenuHUDManager");
        jukebox = Find<Home::JukeBox>("JukeBox");
        popup = CharacterSelectionPopup::Instance;
        ASSERT_TRUE(hud && jukebox && popup);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        Managers::ReleaseAllKept();
        Character::ForgetSharedCastCatalogues();
        GameDataContainer::ResetToProcessStart();
        Engine::AssetFolder::Set(m_PreviousAssets);
    }

    TempFolder m_Data;
    std::string m_PreviousAssets;
    // Borrowed from the loaded scene and looked up afresh in each SetUp; the fixture does not own
    // or delete them.
    Home::MainMenuHUDManager* hud = nullptr;
    Home::JukeBox* jukebox = nullptr;
    CharacterSelectionPopup* popup = nullptr;
};

TEST_F(HomeScreenTest, EveryoneStandsThereInTheirLookAndIdles) {
    std::vector<Managers::CharacterSkeleton*> cast;
    for (const char* name : {"Pipkin", "Mabble", "Tobble", "Quenby", "Bodo", "Frog", "Monkey", "Kitten"}) {
        auto* rig = Find<Managers::CharacterSkeleton>(std::string(name) + "Skeleton");
        ASSERT_NE(rig, nullptr) << name;
        EXPECT_TRUE(rig->Look().RuntimeAtlas()) << name << " wears one repacked atlas";
        EXPECT_EQ(Playing(&rig->gameObject()), "Idle");
        EXPECT_TRUE(rig->IsTapable());
    }
    // SetUp resets the process state, so the counter covers this one opening and not those of
    // earlier tests.
    EXPECT_EQ(GameDataContainer::OpenGameCounter(), 1);
}

TEST_F(HomeScreenTest, TheJukeboxDanceLastsJustOverTenSecondsAndBlocksTheMenu) {
    auto* pipkin = Find<Managers::CharacterSkeleton>("PipkinSkeleton");
    auto* ghost = Find<Home::HomeScreenDecorItem>("GhostLeft");
    jukebox->OnTap({});
    RunFrames(1);
    EXPECT_TRUE(jukebox->IsJukeboxOn());
    EXPECT_FALSE(jukebox->IsTapable());
    EXPECT_TRUE(Heard("HalloweenDance"));
    EXPECT_TRUE(pipkin->IsJukeboxStarted());
    EXPECT_FALSE(pipkin->IsTapable());
    // Only the prefix is compared, because the test does not fix which dance is played.
    EXPECT_TRUE(Playing(&pipkin->gameObject()).starts_with("Dance_"));
    EXPECT_TRUE(ghost->IsJukeboxStarted());

    // The music fades from 0.3 to 0 in about 0.3 s.
    RunSeconds(0.35);
    EXPECT_FLOAT_EQ(Corvane::Sound::SoundManager::Instance->BackGroundVolume(), 0);
    // Each decoration waits for its own delay before dancing, so at this point either animation is
    // right. After another second the delay must be over.
    EXPECT_TRUE(Playing(&ghost->gameObject()) == "Dance" || Playing(&ghost->gameObject()) == "Idle");
    RunSeconds(1.0);
    EXPECT_EQ(Playing(&ghost->gameObject()), "Dance"); // after its own delay of at most a second

    hud->OpenCostumeScene(); // refused while dancing: nothing opens
    hud->OpenParentalScreen();
    EXPECT_FALSE(popup->IsPopupOpned());
    EXPECT_FALSE(hud->IsAnyPopupOpned());

    // 1.35 s have been run since the tap's first frame, so this waits 8.6 s and stops near 9.95 s,
    // just before the end. The next 0.1 s crosses the ten-second mark.
    RunSeconds(10.0 - 1.35 - 0.05);
    EXPECT_TRUE(jukebox->IsJukeboxOn());
    RunSeconds(0.1);
    EXPECT_FALSE(jukebox->IsJukeboxOn());
    EXPECT_TRUE(jukebox->IsTapable());
    EXPECT_FALSE(pipkin->IsJukeboxStarted());
    EXPECT_EQ(Playing(&pipkin->gameObject()), "Idle");
    EXPECT_EQ(Playing(&ghost->gameObject()), "Idle");
    // The music needs the same 0.3 s or so to fade back up to 0.3.
    RunSeconds(0.35);
    EXPECT_FLOAT_EQ(Corvane::Sound::SoundManager::Instance->BackGroundVolume(), 0.3f);
}

TEST_F(HomeScreenTest, DecorationsAnswerATapByTheirAction) {
    // Ghost, once: the click with its sound, untappable until the idle starts again.
    auto* ghost = Find<Home::HomeScreenDecorItem>("GhostLeft");
    ghost->OnTap({});
    RunFrames(1);
    EXPECT_EQ(Playing(&ghost->gameObject()), "Click");
    EXPECT_TRUE(Heard("GhostSFX"));
    EXPECT_FALSE(ghost->IsTapable());
    RunSeconds(1.1);
    EXPECT_EQ(Playing(&ghost->gameObject()), "Idle");
    EXPECT_TRUE(ghost->IsTapable());

    // Stage, for some time: the click loops for 3 s, then the idle.
    auto* stage = Find<Home::HomeScreenDecorItem>("Stage");
    stage->OnTap({});
    RunFrames(1);
    EXPECT_TRUE(Heard("StageSFX")) << "the stage answers aloud";
    RunSeconds(2.0);
    EXPECT_EQ(Playing(&stage->gameObject()), "Click");
    RunSeconds(1.1);
    EXPECT_EQ(Playing(&stage->gameObject()), "Idle");
    EXPECT_TRUE(stage->IsTapable());

    // Pumpkin, at random: one of its three jumps; the two named ones have their own sounds.
    auto* pumpkin = Find<Home::HomeScreenDecorItem>("PumpkinLeft");
    for (int i = 0; i < 6; ++i) {
        pumpkin->OnTap({});
        RunFrames(1);
        const std::string click = Playing(&pumpkin->gameObject());
        EXPECT_TRUE(pumpkin->Data().ConsistClickAnimation(click)) << click;
        if (click == "Click2") {
            EXPECT_TRUE(Heard("PumpkinDoubleJumpJumpSFX"));
        }
        if (click == "Click1") {
            EXPECT_TRUE(Heard("PumpkLongJumpJumpSFX"));
        }
        RunSeconds(1.3);
        EXPECT_EQ(Playing(&pumpkin->gameObject()), "Idle");
    }
}

// Depends on the dress-up tutorial still being undone after SetUp.
TEST_F(HomeScreenTest, TheFirstDressUpPicksOnlyPipkinAfterThePrompt) {
    hud->OpenCostumeScene();
    RunFrames(1);
    ASSERT_TRUE(popup->IsPopupOpned());
    EXPECT_TRUE(hud->IsAnyPopupOpned());
    // World taps are switched off while the popup is open, and OnBack must switch them on again.
    EXPECT_FALSE(Find<Corvane::Inputs::InputManager>("InputManager")->Enabled());
    ASSERT_EQ(popup->CharacterComponents().size(), 8u);
    for (Home::CharacterUIComponent* button : popup->CharacterComponents())
        EXPECT_FALSE(button->Button()->Interactable()) << ToString(button->GetCharacherType());
    EXPECT_FALSE(popup->IsHandShown());

    RunSeconds(8); // the prompt has been heard
    Home::CharacterUIComponent* pipkin = popup->GetCharacterUIComponent(Character::CharacterType::Pipkin);
    ASSERT_NE(pipkin, nullptr);
    EXPECT_TRUE(pipkin->Button()->Interactable());
    EXPECT_TRUE(popup->IsHandShown());
    // Hearing the prompt unlocks Pipkin alone; the others stay locked until the tutorial flag is
    // set.
    EXPECT_FALSE(popup->GetCharacterUIComponent(Character::CharacterType::Frog)->Button()->Interactable());

    popup->OnBack();
    EXPECT_FALSE(popup->IsPopupOpned());
    EXPECT_TRUE(Find<Corvane::Inputs::InputManager>("InputManager")->Enabled());

    // Once the tutorial is done, every character can be picked at once.
    GameDataContainer::SetIsDressUpTutorialCompleted(true);
    hud->OpenCostumeScene();
    // No frame is run after opening, so the buttons must be usable as soon as the call returns.
    for (Home::CharacterUIComponent* button : popup->CharacterComponents())
        EXPECT_TRUE(button->Button()->Interactable());
    popup->GetCharacterUIComponent(Character::CharacterType::Frog)->Button()->Click();
    EXPECT_EQ(GameDataContainer::CharacterType, Character::CharacterType::Frog);
}

// In the selection's tutorial a button that cannot be picked yet is never silent and still: pressed, it rocks
// with a soft sound; once the hand shows Pipkin's button it is shown afresh; nothing is picked.
TEST_F(HomeScreenTest, ABlockedCharacterButtonRocksWithASoundAndPicksNothing) {
    hud->OpenPaintScene();
    RunFrames(1);
    ASSERT_TRUE(popup->IsPopupOpned());
    Home::CharacterUIComponent* frog = popup->GetCharacterUIComponent(Character::CharacterType::Frog);
    Home::CharacterUIComponent* pipkin = popup->GetCharacterUIComponent(Character::CharacterType::Pipkin);
    ASSERT_TRUE(frog && pipkin);
    auto press = [](Home::CharacterUIComponent* button) {
        button->Button()->OnPointerDown({});
        button->Button()->OnPointerUp({});
        button->Button()->OnPointerClick({});
    };
    auto rocking = [](Home::CharacterUIComponent* button) {
        auto* wiggle = button->GetComponent<Scenes::Wiggle>();
        return wiggle && wiggle->IsWiggling();
    };

    // While the first prompt is said, even Pipkin's button only rocks; the hand waits for the prompt's end.
    press(pipkin);
    EXPECT_TRUE(rocking(pipkin));
    EXPECT_TRUE(Heard("NotYetSFX"));
    EXPECT_FALSE(popup->IsHandShown());
    RunSeconds(4);
    ASSERT_TRUE(popup->IsHandShown());
    press(frog);
    EXPECT_TRUE(rocking(frog));
    EXPECT_TRUE(Heard("NotYetSFX"));
    EXPECT_TRUE(popup->IsHandShown());
    EXPECT_TRUE(popup->IsPopupOpned()) << "nothing was picked";
    EXPECT_EQ(popup->SelectedCharacterType(), Character::CharacterType::Pipkin);
    RunSeconds(0.5);
    EXPECT_FALSE(rocking(frog));
    EXPECT_FLOAT_EQ(frog->transform().LocalRotation(), 0.0f);

    // The tutorial still goes on: Pipkin's button picks Pipkin.
    press(pipkin);
    EXPECT_EQ(GameDataContainer::CharacterType, Character::CharacterType::Pipkin);
}

TEST_F(HomeScreenTest, TheGateFlagOutlivesTheGatesAnswerUntilTheEndOfThatFrame) {
    hud->OpenParentalScreen();
    EXPECT_TRUE(hud->IsAnyPopupOpned());
    // Fatal, because the next step presses the close button of the lock that is on show.
    ASSERT_TRUE(Corvane::ParentalGate::ParentalGateManager::Instance->IsShown());
    Corvane::ParentalGate::ParentalGateManager::Instance->Lock()->OnCloseButtonClicked();
    EXPECT_TRUE(hud->IsAnyPopupOpned()); // a tap in this frame is still ignored
    RunFrames(1);
    EXPECT_FALSE(hud->IsAnyPopupOpned());
}

namespace {
std::string VoiceOverPlaying() {
    Engine::AudioSource* voice = Corvane::Sound::SoundManager::Instance->VoiceOverAudioSource();
    return voice && voice->IsPlaying() && voice->Clip() ? voice->Clip()->Name() : "";
}
} // namespace

// A child's stray presses do not end the game: the door wants a held finger, the back key a tick.
TEST_F(HomeScreenTest, TheDoorQuitsOnlyWhenHeldAndAShortPressShakesIt) {
    auto* door = Find<Engine::UI::HoldButton>("QuitButton");
    auto* shake = Find<Home::QuitDoor>("QuitButton");
    auto* ring = Find<Engine::UI::Image>("HoldRing");
    ASSERT_TRUE(door && shake && ring);
    int quits = 0;
    door->OnHeld().AddListener([&quits] { ++quits; }); // the scene's own listener quits; this one counts

    door->OnPointerDown({});
    RunSeconds(0.5);
    EXPECT_TRUE(Heard("DoorHoldSFX"));
    EXPECT_GT(ring->FillAmount(), 0.2f);
    EXPECT_LT(ring->FillAmount(), 0.5f);
    door->OnPointerUp({});
    RunFrames(1);
    EXPECT_EQ(quits, 0);
    EXPECT_FLOAT_EQ(ring->FillAmount(), 0);
    EXPECT_TRUE(shake->IsShaking());
    EXPECT_TRUE(Heard("DoorWiggleSFX"));
    EXPECT_FALSE(Heard("DoorHoldSFX"));
    RunSeconds(0.5);
    EXPECT_FALSE(shake->IsShaking());

    door->OnPointerDown({});
    RunSeconds(1.6);
    EXPECT_EQ(quits, 1);
    RunSeconds(1.0);
    EXPECT_EQ(quits, 1) << "one hold quits once";
    door->OnPointerUp({});
    RunFrames(1);
    EXPECT_FALSE(shake->IsShaking()) << "a completed hold is no short press";
}

TEST_F(HomeScreenTest, TheBackKeyAsksAloudAndOnlyTheTickQuits) {
    auto* boxes = Corvane::CommonMessageBox::CommonMessageBoxManager::Instance;
    ASSERT_NE(boxes, nullptr);
    using Corvane::CommonMessageBox::ButtonType;
    using Corvane::CommonMessageBox::MessageBoxTye;
    RunSeconds(4); // past the greeting

    Engine::Input::BackKey();
    RunFrames(2);
    EXPECT_EQ(boxes->CurrentMessageBox(), MessageBoxTye::OKCancel);
    EXPECT_EQ(VoiceOverPlaying(), "LeaveGameVO");
    EXPECT_TRUE(hud->IsAnyPopupOpned()) << "the home screen's objects ignore taps under the question";
    boxes->OnButtonClicked(MessageBoxTye::OKCancel, ButtonType::Cancel);
    RunFrames(1);
    EXPECT_EQ(boxes->CurrentMessageBox(), MessageBoxTye::None);
    EXPECT_FALSE(hud->IsAnyPopupOpned());

    // The back key again closes the question as the cross does.
    Engine::Input::BackKey();
    RunFrames(2);
    Engine::Input::BackKey();
    RunFrames(2);
    EXPECT_EQ(boxes->CurrentMessageBox(), MessageBoxTye::None);
    EXPECT_FALSE(Engine::Application::QuitRequested());

    Engine::Input::BackKey();
    RunFrames(2);
    boxes->OnButtonClicked(MessageBoxTye::OKCancel, ButtonType::OK);
    RunFrames(1);
    EXPECT_TRUE(Engine::Application::QuitRequested());
}

TEST_F(HomeScreenTest, TheVisitCounterStopsAtItsLargestValue) {
    // A stored counter at the largest 32-bit value: the next visit keeps it there, and no greeting plays.
    Engine::PreferencesStore::Instance().SetInt("GameOpenCounterKey", 2147483647);
    GameDataContainer::Init();
    Engine::SceneManager::LoadSceneAsync("MainMenuScene");
    RunFrames(3);
    EXPECT_EQ(GameDataContainer::OpenGameCounter(), 2147483647);
    EXPECT_EQ(Engine::PreferencesStore::Instance().GetInt("GameOpenCounterKey", 0), 2147483647);
}

TEST_F(HomeScreenTest, EveryDecorationDancesUntilTheJukeboxStops) {
    // Whatever their tap action (the stage and the right ghost loop their click for some time), every
    // decoration dances again each time its dance ends, for the whole party.
    jukebox->OnTap({});
    RunSeconds(0.5);
    for (double t = 1.5; t < 9.5; t += 1.0) {
        RunSeconds(1.0);
        for (const char* name : {"Stage", "GhostLeft", "GhostRight", "PumpkinLeft", "PumpkinRight", "SkullLeft"}) {
            auto* rig = Find<Engine::Skeleton::SkeletonAnimation>(name);
            ASSERT_NE(rig, nullptr) << name;
            const auto entry = rig->GetAnimationState()->GetCurrent(0);
            ASSERT_NE(entry, nullptr) << name;
            EXPECT_EQ(entry->AnimationName(), "Dance") << name << " at " << t << " s";
            EXPECT_FALSE(entry->IsComplete()) << name << " stands still at " << t << " s";
        }
    }
    RunSeconds(2.0); // the party is over
    EXPECT_EQ(Playing(&Find<Home::HomeScreenDecorItem>("GhostRight")->gameObject()), "Idle");
    EXPECT_EQ(Playing(&Find<Home::HomeScreenDecorItem>("Stage")->gameObject()), "Idle");
}

TEST_F(HomeScreenTest, WhileTheGateIsShownOnlyDecorationsAnswerTapsBesideItsKeys) {
    hud->OpenParentalScreen();
    RunSeconds(0.3); // popped in
    auto* gate = Corvane::ParentalGate::ParentalGateManager::Instance;
    ASSERT_TRUE(gate->IsShown());
    auto* skull = Find<Home::HomeScreenDecorItem>("SkullLeft");
    int digits = 0;
    Corvane::ParentalGate::ParentalGateManager::OnNumberButtonClicked.Subscribe(this, [&digits](int) { ++digits; });

    // On the gate's key "1", over the skull's touch box: the key takes it, the skull does not laugh.
    TapScreen(*this, {600, 470});
    EXPECT_EQ(digits, 1);
    EXPECT_TRUE(skull->IsTapable());
    EXPECT_FALSE(Heard("SkullSFX"));
    Corvane::ParentalGate::ParentalGateManager::OnNumberButtonClicked.Unsubscribe(this);

    hud->OpenParentalScreen(); // whatever the key answered, the gate is shown afresh
    RunSeconds(0.3);
    ASSERT_TRUE(gate->IsShown());
    // Beside the keys, on the skull: the skull answers; on the jukebox: it ignores the tap (a popup is open).
    TapScreen(*this, {605, 440});
    EXPECT_FALSE(skull->IsTapable());
    EXPECT_TRUE(Heard("SkullSFX"));
    EXPECT_EQ(Playing(&skull->gameObject()), "Click");
    TapScreen(*this, {960, 640});
    EXPECT_FALSE(jukebox->IsJukeboxOn());
    EXPECT_TRUE(gate->IsShown());
}

TEST_F(HomeScreenTest, TheSelectionPopupAnimatesAwayWhenClosed) {
    GameDataContainer::SetIsDressUpTutorialCompleted(true);
    hud->OpenCostumeScene();
    RunSeconds(0.5);
    Engine::GameObject* cover = Engine::GameObject::Find("CharacterUIPanel");
    Engine::GameObject* frame = Engine::GameObject::Find("Panel");
    ASSERT_TRUE(cover && frame && frame->transform().Parent() == &cover->transform());
    EXPECT_FLOAT_EQ(frame->transform().LocalScale().x, 1.0f);

    Engine::LogCapture log;
    popup->OnBack();
    EXPECT_FALSE(popup->IsPopupOpned()); // closed at once for everyone asking
    RunSeconds(0.1);
    EXPECT_TRUE(cover->ActiveSelf()) << "still on screen while it shrinks";
    EXPECT_LT(frame->transform().LocalScale().x, 1.0f);
    RunSeconds(0.3);
    EXPECT_FALSE(cover->ActiveSelf());
    EXPECT_EQ(log.Count("Animator"), 0u) << "every trigger the popup sends is known to its animator";

    // Opened again, it pops in whole; opened again in the middle of closing, too.
    hud->OpenCostumeScene();
    RunSeconds(0.4);
    EXPECT_TRUE(popup->IsPopupOpned());
    EXPECT_FLOAT_EQ(frame->transform().LocalScale().x, 1.0f);
    popup->OnBack();
    RunSeconds(0.1);
    hud->OpenCostumeScene();
    RunSeconds(0.5);
    EXPECT_TRUE(cover->ActiveSelf());
    EXPECT_TRUE(popup->IsPopupOpned());
    EXPECT_FLOAT_EQ(frame->transform().LocalScale().x, 1.0f);
    EXPECT_EQ(log.Count("Animator"), 0u);
}

// Going into an activity and back through the scene loader: the home screen's pictures and rigs are kept meanwhile,
// so coming back decodes nothing (the way back has no fade to decode in), and the keep goes once home is built.
TEST_F(HomeScreenTest, ComingBackHomeDecodesNoPictureAndTheKeepGoesOnceHomeIsBuilt) {
    using Helper::SceneName;
    auto open = [&](SceneName scene) {
        Managers::SceneLoadManager::Instance->LoadScene(scene, true);
        const std::string name(ToString(scene));
        for (int frame = 0; frame < 10 && Engine::SceneManager::ActiveSceneName() != name; ++frame) RunFrames(1);
        RunFrames(2);
        ASSERT_EQ(Engine::SceneManager::ActiveSceneName(), name);
    };
    for (SceneName activity : {SceneName::DressUpScene, SceneName::PaintScene, SceneName::ParentalScene}) {
        SCOPED_TRACE(std::string(ToString(activity)));
        EXPECT_EQ(Managers::KeptCount(), 0u) << "nothing kept while the home screen itself holds it";
        open(activity);
        EXPECT_GT(Managers::KeptCount(), 10u) << "the home screen's pictures and rigs are kept meanwhile";
        // Whatever the loader was still decoding for the activity is dropped, so only the way back counts.
        Engine::TextureCache::Shutdown();
        const int decodes = Engine::TextureCache::DecodeCount();
        open(SceneName::MainMenuScene);
        EXPECT_EQ(Engine::TextureCache::DecodeCount(), decodes) << "the home screen was built from what was kept";
        EXPECT_EQ(Managers::KeptCount(), 0u);
    }
}

// The two activities hop now and then to invite a touch, and come back to where the layout put them.
TEST_F(HomeScreenTest, TheActivityButtonsBounceNowAndThen) {
    for (const char* name : {"DressUpItem", "FacePaintItem"}) {
        Engine::GameObject* item = Engine::GameObject::Find(name);
        ASSERT_NE(item, nullptr) << name;
        const float rest = item->transform().LocalPosition().y;
        float highest = rest;
        float lowest = rest;
        for (int frame = 0; frame < 60 * 7; ++frame) {
            RunFrames(1);
            highest = std::max(highest, item->transform().LocalPosition().y);
            lowest = std::min(lowest, item->transform().LocalPosition().y);
        }
        EXPECT_GT(highest - rest, 0.15f) << name << " hops";
        EXPECT_EQ(lowest, rest) << name << " never sinks below its place";
    }
}
