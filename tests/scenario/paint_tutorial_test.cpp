// The first painting's tutorial played as a child plays it, including a child who does the wrong thing at
// every step. Runs on the built assets beside the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "character/CastCatalogues.h"
#include "character/CharacterType.h"
#include "core/GameDataContainer.h"
#include "core/sound/AudioClipName.h"
#include "core/sound/SoundManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/io/AssetFolder.h"
#include "engine/io/DataFolder.h"
#include "engine/io/PreferencesStore.h"
#include "engine/texpaint/PaintSettings.h"
#include "engine/ui/RectTransform.h"
#include "paint/PaintHUDManager.h"
#include "paint/PaintTutorial.h"
#include "scenes/GameScenes.h"
#include "scenes/PersistentObjects.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"
#include "uikit/Wiggle.h"

namespace {

using Mooncap::Paint::MaskType;
using Mooncap::Paint::PaintHUDManager;
using Mooncap::Paint::PaintTutorial;
using Mooncap::Paint::PaintTutorialStep;
using Mooncap::Utilities::GameDataContainer;

constexpr Engine::Vector2 FIRST_COLOUR{985, 662};
constexpr Engine::Vector2 FIRST_MASK{985, 892};
constexpr Engine::Vector2 FIRST_GLITTER{985, 432};
constexpr Engine::Vector2 FIRST_STAMP{985, 202};
constexpr Engine::Vector2 FACE_LEFT{350, 540};
constexpr Engine::Vector2 FACE_RIGHT{630, 540};

class PaintTutorialTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        m_PreviousAssets = Engine::AssetFolder::Path();
        Engine::AssetFolder::Set((std::filesystem::path(MOONCAP_TEST_BINARY_DIR) / "src/assets").string());
        m_PreviousData = Engine::DataFolder::Path();
        Engine::DataFolder::Set(m_Data.Path().string());
        m_Prefs = (m_Data.Path() / "preferences.json").string();
        Engine::PreferencesStore::Instance().Open(m_Prefs);
        Mooncap::Character::ForgetSharedCastCatalogues();
        GameDataContainer::ResetToProcessStart();
        GameDataContainer::Init();
        Mooncap::Scenes::RegisterGameScenes();
        Mooncap::Scenes::CreatePersistentObjects();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        Mooncap::Character::ForgetSharedCastCatalogues();
        Engine::AssetFolder::Set(m_PreviousAssets);
        Engine::DataFolder::Set(m_PreviousData);
        Engine::PreferencesStore::Instance().Open((m_Data.Path() / "unused.json").string());
    }
    void Open() {
        GameDataContainer::CharacterType = Mooncap::Character::CharacterType::Kitten;
        Engine::SceneManager::LoadSceneAsync("PaintScene");
        RunFrames(2);
        m_Screen = Engine::GameObject::Find("PaintHUDManager")->GetComponent<PaintHUDManager>();
        Engine::GameObject* tutorial = Engine::GameObject::Find("PaintTutorial"); // none once it has switched off
        m_Tutorial = tutorial ? tutorial->GetComponent<PaintTutorial>() : nullptr;
    }
    void Tap(Engine::Vector2 at) {
        Engine::Input::PointerDown(0, at);
        RunFrames(1);
        Engine::Input::PointerUp(0, at);
        RunFrames(1);
    }
    void Drag(Engine::Vector2 from, Engine::Vector2 to) {
        Engine::Input::PointerDown(0, from);
        RunFrames(1);
        for (int i = 1; i <= 12; ++i) {
            const float t = static_cast<float>(i) / 12;
            Engine::Input::PointerMove(0, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
            RunFrames(1);
        }
        Engine::Input::PointerUp(0, to);
        RunFrames(1);
    }
    std::string VoiceOver() const {
        auto* source = Corvane::Sound::SoundManager::Instance->VoiceOverAudioSource();
        return source && source->Clip() && source->IsPlaying() ? source->Clip()->Name() : std::string();
    }
    bool Shown(const char* name) const {
        Engine::GameObject* o = Engine::GameObject::Find(name);
        return o && o->ActiveInHierarchy();
    }
    // The fingertip's place in screen pixels (the tutorial canvas spans the 1920 x 1080 screen).
    Engine::Vector2 HandAt() const {
        return Engine::GameObject::Find("TutorialHand")->GetComponent<Mooncap::Paint::TutorialHand>()->PointingAt();
    }
    // Waits (up to `seconds`) until the tutorial reaches `step` and waits for the child there.
    bool WaitFor(PaintTutorialStep step, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (m_Tutorial->CurrentStep() == step && m_Tutorial->IgnoreStep()) return true;
            RunFrames(1);
        }
        return m_Tutorial->CurrentStep() == step && m_Tutorial->IgnoreStep();
    }

    TempFolder m_Data;
    std::string m_PreviousAssets, m_PreviousData, m_Prefs;
    PaintHUDManager* m_Screen = nullptr;
    PaintTutorial* m_Tutorial = nullptr;
};

TEST_F(PaintTutorialTest, AChildWhoDoesTheWrongThingAtEveryStepIsLedToTheEnd) {
    Open();
    ASSERT_NE(m_Tutorial, nullptr);
    // Until the first step every palette is covered: nothing can be chosen, nothing painted.
    EXPECT_TRUE(Shown("ColorsCover") && Shown("MasksCover") && Shown("GlittersCover") && Shown("StampsCover"));
    EXPECT_FALSE(Shown("BackButton"));
    Tap(FIRST_COLOUR);
    EXPECT_EQ(m_Tutorial->CurrentStep(), PaintTutorialStep::Step1);
    EXPECT_EQ(m_Screen->CurrentPaintToolType(), 0);

    // Step 1: the colours open, the hand taps on the first colour, the line comes at once and every 6 s.
    ASSERT_TRUE(WaitFor(PaintTutorialStep::Step1, 2));
    EXPECT_FALSE(Shown("ColorsCover"));
    EXPECT_TRUE(Shown("GlittersCover") && Shown("StampsCover") && Shown("MasksCover"));
    EXPECT_TRUE(Shown("TutorialHand"));
    EXPECT_NEAR(HandAt().x, FIRST_COLOUR.x, 2);
    EXPECT_NEAR(HandAt().y, FIRST_COLOUR.y, 2);
    EXPECT_EQ(VoiceOver(), "LetsSelectColorNow");
    // Wrong: a glitter, a stamp (covered), a stroke on the face (painting is off), then nothing for 7 s.
    Tap(FIRST_GLITTER);
    Tap(FIRST_STAMP);
    Drag(FACE_LEFT, FACE_RIGHT);
    EXPECT_EQ(m_Screen->CurrentPaintObjectType(), Mooncap::Paint::PaintObjectType::Color);
    EXPECT_FALSE(m_Screen->AskToSave());
    Corvane::Sound::SoundManager::Instance->VoiceOverAudioSource()->Stop();
    RunSeconds(6.2);
    EXPECT_EQ(VoiceOver(), "LetsSelectColorNow") << "the prompt repeats";
    EXPECT_EQ(m_Tutorial->CurrentStep(), PaintTutorialStep::Step1);

    // Right: red. Step 2's two lines; a second colour tap changes nothing in the tutorial.
    Tap({FIRST_COLOUR.x + 150, FIRST_COLOUR.y});
    RunFrames(2);
    EXPECT_EQ(m_Tutorial->CurrentStep(), PaintTutorialStep::Step2);
    EXPECT_EQ(VoiceOver(), "VeryGood");
    EXPECT_FALSE(Shown("TutorialHand"));
    Tap({FIRST_COLOUR.x + 300, FIRST_COLOUR.y});
    EXPECT_EQ(m_Tutorial->CurrentStep(), PaintTutorialStep::Step2);

    // Step 3: the hand strokes down over the face; painting is on.
    ASSERT_TRUE(WaitFor(PaintTutorialStep::Step3, 15));
    EXPECT_TRUE(Engine::TexPaint::PaintSettings::PaintingInputEnabled());
    EXPECT_TRUE(Shown("TutorialHand"));
    // Wrong: a touch that starts beside the face and is let go beside it does not count; nor does waiting.
    Tap({150, 540});
    RunSeconds(7);
    EXPECT_EQ(m_Tutorial->CurrentStep(), PaintTutorialStep::Step3);
    EXPECT_EQ(VoiceOver(), "NowYouCanColorPipkinFace");
    // Right: a stroke on the face; it ends the step where it is released.
    Engine::Input::PointerDown(0, FACE_LEFT);
    RunFrames(2);
    EXPECT_FALSE(Shown("TutorialHand")) << "the first touch on the face stops the hand";
    Engine::Input::PointerMove(0, FACE_RIGHT);
    RunFrames(2);
    Engine::Input::PointerMove(0, {150, 540});
    RunFrames(2);
    Engine::Input::PointerUp(0, {150, 540});
    RunFrames(2);
    EXPECT_EQ(m_Tutorial->CurrentStep(), PaintTutorialStep::Step4);
    EXPECT_FALSE(Engine::TexPaint::PaintSettings::PaintingInputEnabled());

    // Step 4: the head thinks, then the masks open and the colours close; the hand taps on the first mask.
    ASSERT_TRUE(WaitFor(PaintTutorialStep::Step4, 3));
    RunSeconds(2.4);
    EXPECT_FALSE(Shown("MasksCover"));
    EXPECT_TRUE(Shown("ColorsCover"));
    EXPECT_NEAR(HandAt().x, FIRST_MASK.x, 2);
    EXPECT_NEAR(HandAt().y, FIRST_MASK.y, 2);
    // Wrong: a colour (covered again) and another stroke (painting is off).
    const Engine::Image before = m_Screen->GetPaintedTexture();
    Tap(FIRST_COLOUR);
    Drag({350, 450}, {630, 450});
    EXPECT_EQ(m_Tutorial->CurrentStep(), PaintTutorialStep::Step4);
    EXPECT_TRUE(
        std::equal(before.Bytes().begin(), before.Bytes().end(), m_Screen->GetPaintedTexture().Bytes().begin()));

    // Right: a mask. The head is excited about it, the last line is said, then everything opens.
    Tap(FIRST_MASK);
    EXPECT_EQ(m_Screen->CurrentMask(), MaskType::KittenMask1);
    EXPECT_EQ(m_Tutorial->CurrentStep(), PaintTutorialStep::Step5);
    EXPECT_FALSE(GameDataContainer::IsPaintTutorialCompleted());
    Engine::LogCapture log;
    RunSeconds(2.5);
    EXPECT_EQ(log.Count("Completed paint tutorial"), 1u);
    EXPECT_EQ(VoiceOver(), "PipkinsFacePaintedAndReadyForHalloweenParty");
    EXPECT_FALSE(GameDataContainer::IsPaintTutorialCompleted()) << "only once the last line has been heard";
    RunSeconds(8);
    EXPECT_TRUE(GameDataContainer::IsPaintTutorialCompleted());
    EXPECT_TRUE(Shown("BackButton"));
    EXPECT_FALSE(Shown("ColorsCover") || Shown("MasksCover") || Shown("GlittersCover") || Shown("StampsCover"));
    EXPECT_TRUE(Engine::TexPaint::PaintSettings::PaintingInputEnabled());
    ASSERT_TRUE(Engine::PreferencesStore::Instance().Open(m_Prefs));
    EXPECT_EQ(Engine::PreferencesStore::Instance().GetInt("PaintTutorialCompletedKey", 0), 1);
}

// A finger already resting on the face when painting switches on paints nothing, so it is no first stroke.
TEST_F(PaintTutorialTest, AFingerRestingOnTheFaceWhenPaintingSwitchesOnIsNoStroke) {
    Open();
    ASSERT_TRUE(WaitFor(PaintTutorialStep::Step1, 2));
    Tap({FIRST_COLOUR.x + 150, FIRST_COLOUR.y});
    const Engine::Image clean = m_Screen->GetPaintedTexture();
    Engine::Input::PointerDown(0, FACE_LEFT);
    ASSERT_TRUE(WaitFor(PaintTutorialStep::Step3, 15));
    ASSERT_TRUE(Engine::TexPaint::PaintSettings::PaintingInputEnabled());
    Engine::Input::PointerMove(0, FACE_RIGHT);
    RunFrames(2);
    Engine::Input::PointerUp(0, FACE_RIGHT);
    RunFrames(2);
    EXPECT_EQ(m_Tutorial->CurrentStep(), PaintTutorialStep::Step3);
    EXPECT_TRUE(Shown("TutorialHand")) << "the hand still shows how to paint";
    EXPECT_FALSE(m_Screen->AskToSave());
    EXPECT_TRUE(std::equal(clean.Bytes().begin(), clean.Bytes().end(), m_Screen->GetPaintedTexture().Bytes().begin()));
    // A real stroke moves the tutorial on.
    Drag(FACE_LEFT, FACE_RIGHT);
    EXPECT_EQ(m_Tutorial->CurrentStep(), PaintTutorialStep::Step4);
}

// A palette not yet to be used, or the face before painting is on, never ignores a finger: it rocks with a soft
// sound, the hand starts its tap or its stroke again where the voice asks, and the tutorial goes on in order.
TEST_F(PaintTutorialTest, ACoveredPaletteOrTheUnpaintableFaceAnswersATouchAndTheHandShowsTheWayAgain) {
    Corvane::Sound::SoundCapture heard;
    auto notYets = [&heard] {
        return std::count_if(heard.Sounds().begin(), heard.Sounds().end(),
                             [](const auto& played) { return played.name == "NotYetSFX"; });
    };
    auto rocking = [](const char* cover) {
        auto* wiggle = Engine::GameObject::Find(cover)->GetComponent<Mooncap::Scenes::Wiggle>();
        return wiggle && wiggle->IsWiggling();
    };
    Open();
    ASSERT_NE(m_Tutorial, nullptr);
    Tap(FIRST_STAMP); // before the first step: everything is covered, and still it answers
    EXPECT_EQ(notYets(), 1);
    EXPECT_TRUE(rocking("StampsCover"));
    EXPECT_FALSE(Shown("TutorialHand")) << "the hand comes in its own time";

    ASSERT_TRUE(WaitFor(PaintTutorialStep::Step1, 2));
    RunSeconds(0.4);
    Tap(FIRST_MASK);
    EXPECT_EQ(notYets(), 2);
    EXPECT_TRUE(rocking("MasksCover"));
    auto* hand = Engine::GameObject::Find("TutorialHand")->GetComponent<Mooncap::Paint::TutorialHand>();
    EXPECT_TRUE(hand->Tapping());
    EXPECT_NEAR(HandAt().x, FIRST_COLOUR.x, 2) << "the hand stays on the colours";
    RunSeconds(0.5);
    EXPECT_FALSE(rocking("MasksCover"));
    EXPECT_FLOAT_EQ(Engine::GameObject::Find("MasksCover")->transform().LocalRotation(), 0.0f);
    EXPECT_EQ(m_Tutorial->CurrentStep(), PaintTutorialStep::Step1);
    // The face, before painting is on, shakes its head gently.
    Tap({490, 540});
    EXPECT_EQ(notYets(), 3);
    EXPECT_TRUE(rocking("BabyFaceParent"));
    EXPECT_FALSE(m_Screen->AskToSave()) << "nothing painted";

    Tap({FIRST_COLOUR.x + 150, FIRST_COLOUR.y});
    ASSERT_TRUE(WaitFor(PaintTutorialStep::Step3, 15));
    RunSeconds(0.6); // the hand halfway down its stroke
    auto* rect = hand->gameObject().GetComponent<Engine::UI::RectTransform>();
    const Engine::Vector2 top = HandAt();
    const float down = std::abs(rect->PositionInParent().y - top.y);
    ASSERT_GT(down, 100.0f);
    Tap(FIRST_GLITTER);
    EXPECT_EQ(notYets(), 4);
    EXPECT_LT(std::abs(rect->PositionInParent().y - top.y), down / 4) << "the stroke starts again at its top";
    EXPECT_EQ(m_Tutorial->CurrentStep(), PaintTutorialStep::Step3);
    Drag(FACE_LEFT, FACE_RIGHT);
    EXPECT_EQ(m_Tutorial->CurrentStep(), PaintTutorialStep::Step4);
}

TEST_F(PaintTutorialTest, OnceDoneTheSceneOpensWithoutTutorialAndWithTheBackButton) {
    GameDataContainer::SetIsPaintTutorialCompleted(true);
    Open();
    RunSeconds(1.5);
    EXPECT_EQ(Engine::GameObject::Find("PaintTutorial"), nullptr) << "switched off";
    EXPECT_TRUE(Shown("BackButton"));
    EXPECT_FALSE(Shown("ColorsCover") || Shown("MasksCover") || Shown("TutorialHand"));
    EXPECT_TRUE(Engine::TexPaint::PaintSettings::PaintingInputEnabled());
}

// Any of the eight may be painted, so what the tutorial says names none of them. The words are those the clip
// binder records for each spoken line.
TEST(PaintTutorialLines, TheSpokenLinesFitWhicheverCharacterIsPainted) {
    using Sound = Mooncap::AudioClipNames::AudioClipName;
    std::ifstream in(std::filesystem::path(MOONCAP_TEST_BINARY_DIR) / "src/assets/data/audio_clips.json");
    ASSERT_TRUE(in.good());
    const nlohmann::json binder = nlohmann::json::parse(in);
    for (const char* clip :
         {Sound::LetsSelectColorNow, Sound::VeryGood, Sound::NowYouCanColorPipkinFace, Sound::ILoveFacePaint,
          Sound::SelectDesignofYourChoice, Sound::ILoveThisMask, Sound::PipkinsFacePaintedAndReadyForParty}) {
        SCOPED_TRACE(clip);
        std::string words;
        for (const nlohmann::json& binding : binder.at("m_ClipBindings"))
            if (binding.at("Name") == clip) words = binding.value("Discription", "");
        ASSERT_FALSE(words.empty());
        for (int type = 0; type <= static_cast<int>(Mooncap::Character::CharacterType::Kitten); ++type) {
            const std::string name(Mooncap::Character::ToString(static_cast<Mooncap::Character::CharacterType>(type)));
            EXPECT_EQ(words.find(name), std::string::npos) << "\"" << words << "\" names " << name;
        }
    }
}

} // namespace
