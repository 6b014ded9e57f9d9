// The paint scene played as a child plays it: Kitten's head, the four palettes, strokes, masks, the eraser and
// leaving. Runs on the built assets beside the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "character/CastCatalogues.h"
#include "character/CharacterData.h"
#include "character/CharacterFace.h"
#include "core/GameDataContainer.h"
#include "core/ScenePreloads.h"
#include "core/events/EventRegister.h"
#include "core/events/PaintEvents.h"
#include "core/sound/SoundManager.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/io/AssetFolder.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Json.h"
#include "engine/io/PreferencesStore.h"
#include "engine/io/SafeFile.h"
#include "engine/io/TextureCache.h"
#include "engine/render/Camera.h"
#include "engine/texpaint/PaintSettings.h"
#include "engine/texpaint/PaintSurface.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "paint/PaintHUDManager.h"
#include "paint/PaintToolObject.h"
#include "scenes/GameScenes.h"
#include "scenes/PersistentObjects.h"
#include "services/AnalyticsManager.h"
#include "studio/CommonMessageBoxManager.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace {

using Mooncap::Character::CharacterAnimation;
using Mooncap::Paint::MaskType;
using Mooncap::Paint::PaintHUDManager;
using Mooncap::Paint::PaintObjectType;
using Mooncap::Paint::PaintState;
using Mooncap::Utilities::GameDataContainer;

// Screen points of the 1920 x 1080 reference screen (origin bottom left), as the layout places them.
constexpr Engine::Vector2 FACE_MIDDLE{490, 483};
// Level with FACE_MIDDLE and 340 pixels to its left, so a move between the two is purely
// horizontal. With 390 face pixels centred on x 490 the face begins near x 295, which leaves this
// point about 145 pixels clear of it.
constexpr Engine::Vector2 BESIDE_FACE{150, 483};
// Kitten's face picture: a pixel for each screen pixel it covers at 1920 x 1080.
constexpr int FACE_W = 390, FACE_H = 312;
// The index counts from 0 in the order of Tools(PaintObjectType::Color): ColourButton(3) is 985 +
// 450 = 1435. The palette holds ten colours, but index 6 at x 1885 is the last one whose centre
// falls inside the 1920 pixel width without scrolling.
Engine::Vector2 ColourButton(int i) { return {985.0f + 150.0f * static_cast<float>(i), 662}; }
// Wider steps than the other rows: MaskButton(1) is at x 1195 and puts on KittenMask2, because the
// index starts at 0 and the mask names at 1. Index 4, at x 1825, is the last centre on the screen.
Engine::Vector2 MaskButton(int i) { return {985.0f + 210.0f * static_cast<float>(i), 892}; }
// Same columns as the colours, in the row at y 202. The glitter row between them has no helper;
// the tests that need its first button write {985, 432} directly.
Engine::Vector2 StampButton(int i) { return {985.0f + 150.0f * static_cast<float>(i), 202}; }
// Inside the face area but off the face: the top of Kitten's hood, and the background at the area's corner.
constexpr Engine::Vector2 HOOD{490, 730};
// Drags from here run 40 pixels to the right and end at x 255, still left of the face picture's
// edge near x 295, so the whole movement stays on the background.
constexpr Engine::Vector2 BACKGROUND_IN_AREA{215, 265};
// This is a toggle: a tap on it while the eraser is off switches it on, and choosing a colour
// afterwards switches it off again.
constexpr Engine::Vector2 ERASER{320, 100};
constexpr Engine::Vector2 DELETE_MASK{660, 100};
constexpr Engine::Vector2 BACK{110, 970};

// Writes three kinds of event into one list, so a test can check their order across kinds as well
// as their number. It listens for as long as the object lives: declare it after the opening and
// any preparing taps, or their events land in the list too.
struct PaintEvents : Corvane::EventsManager::EventListener<FacePaintState>,
                     Corvane::EventsManager::EventListener<SelectMaskEvent>,
                     Corvane::EventsManager::EventListener<SelectColorEvent> {
    // Each event type has its own listener base and its own registration, so a new event type
    // needs a base class, a line here, a line in the destructor and an OnEvent.
    PaintEvents() {
        Corvane::EventsManager::EventRegister::EventStartListening<FacePaintState>(this);
        Corvane::EventsManager::EventRegister::EventStartListening<SelectMaskEvent>(this);
        Corvane::EventsManager::EventRegister::EventStartListening<SelectColorEvent>(this);
    }
    // Must mirror the constructor type by type. The object is a local of the test body and is gone
    // before TearDown takes the scene apart, so a registration left behind would point at a dead
    // listener.
    ~PaintEvents() override {
        Corvane::EventsManager::EventRegister::EventStopListening<FacePaintState>(this);
        Corvane::EventsManager::EventRegister::EventStopListening<SelectMaskEvent>(this);
        Corvane::EventsManager::EventRegister::EventStopListening<SelectColorEvent>(this);
    }
    // Any state other than Start is written down as "end", so an event carrying PaintState::None
    // would read as the end of a stroke.
    void OnEvent(FacePaintState e) override { heard.push_back(e.PaintState == PaintState::Start ? "start" : "end"); }
    void OnEvent(SelectMaskEvent) override { heard.push_back("mask"); }
    void OnEvent(SelectColorEvent) override { heard.push_back("colour"); }
    std::vector<std::string> heard;
};

// SetUp prepares folders, stored data and scenes but opens nothing: each test calls Open itself,
// after changing whatever the scene should find. The paint tutorial counts as done unless a test
// sets it back before opening.
class PaintSceneTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Asset and data folders are settings of the whole process, so the old paths are read
        // before they are replaced and TearDown puts them back for the tests that follow.
        m_PreviousAssets = Engine::AssetFolder::Path();
        Engine::AssetFolder::Set((std::filesystem::path(MOONCAP_TEST_BINARY_DIR) / "src/assets").string());
        m_PreviousData = Engine::DataFolder::Path();
        Engine::DataFolder::Set(m_Data.Path().string());
        // Preferences live in this test's own temporary folder, so nothing stored by another test
        // or by a real run of the game is read here.
        Engine::PreferencesStore::Instance().Open((m_Data.Path() / "preferences.json").string());
        Mooncap::Character::ForgetSharedCastCatalogues();
        GameDataContainer::ResetToProcessStart();
        // Has to come after the reset, which would otherwise be free to undo it. With the tutorial
        // open the head does not react to strokes and the undo buttons are hidden, which would
        // upset most of the tests below.
        GameDataContainer::SetIsPaintTutorialCompleted(true);
        Mooncap::Scenes::RegisterGameScenes();
        // Read before the switch is turned on, otherwise TearDown would restore the value set here
        // instead of the one found.
        m_AnalyticsWasOn = Mooncap::Services::AnalyticsManager::IsEnabled();
        Mooncap::Services::AnalyticsManager::SetEnabled(true);
    }
    void TearDown() override {
        Mooncap::Services::AnalyticsManager::SetEnabled(m_AnalyticsWasOn);
        EngineFixture::TearDown();
        Mooncap::Character::ForgetSharedCastCatalogues();
        Engine::AssetFolder::Set(m_PreviousAssets);
        Engine::DataFolder::Set(m_PreviousData);
        // The preferences store is a singleton that outlives the fixture. Opening another file
        // name moves it off this test's preferences, and m_Data still exists at this point because
        // members are destroyed only after TearDown.
        Engine::PreferencesStore::Instance().Open((m_Data.Path() / "unused.json").string());
    }

    // Can be called several times in one test, once for each visit. It returns null when the
    // screen's object or component is not there, so callers assert on the result before they touch
    // m_Screen.
    PaintHUDManager* Open(Mooncap::Character::CharacterType who = Mooncap::Character::CharacterType::Kitten) {
        Mooncap::Scenes::CreatePersistentObjects();
        // Set before the scene is loaded, because the scene builds the head of whoever is chosen
        // at that moment.
        GameDataContainer::CharacterType = who;
        Engine::SceneManager::LoadSceneAsync("PaintScene");
        RunFrames(2);
        Engine::GameObject* object = Engine::GameObject::Find("PaintHUDManager");
        m_Screen = object ? object->GetComponent<PaintHUDManager>() : nullptr;
        return m_Screen;
    }
    // Press and release fall in separate frames, so the scene sees the finger down for one whole
    // frame. Buttons must already be in place: the palettes slide in for 0.8 s, which is why tests
    // wait a second after Open before tapping.
    void Tap(Engine::Vector2 at) {
        Engine::Input::PointerDown(0, at);
        RunFrames(1);
        Engine::Input::PointerUp(0, at);
        RunFrames(1);
    }
    // Press at `from`, move in steps to `to`, lift there.
    void Drag(Engine::Vector2 from, Engine::Vector2 to, int steps = 10) {
        Engine::Input::PointerDown(0, from);
        RunFrames(1);
        // Starts at 1 because the press was already delivered at `from`, and ends with t = 1,
        // exactly on `to`. Drag({350, 500}, {630, 500}) with 10 steps moves 28 pixels a frame,
        // 378, 406 and so on up to 630, and takes 12 frames with press and lift. Fewer steps mean
        // longer jumps between two positions.
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            Engine::Input::PointerMove(0, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
            RunFrames(1);
        }
        Engine::Input::PointerUp(0, to);
        RunFrames(1);
    }
    // A sound effect now sounding (a loop goes on until stopped).
    static bool Sounding(const std::string& clip) {
        // Asks about this very moment, whereas Started counts beginnings. A stroke's sound needs
        // both: started once, and silent after the release.
        for (const Engine::AudioSource* source : Corvane::Sound::SoundManager::Instance->SFXAudioSources())
            if (source->IsPlaying() && source->Clip() && source->Clip()->Name() == clip) return true;
        return false;
    }
    // Counts what the capture has noted under this name, whether or not it still sounds, so the
    // place where a test creates its SoundCapture decides which sounds are included.
    static size_t Started(const Corvane::Sound::SoundCapture& sounds, const std::string& clip) {
        return static_cast<size_t>(std::count_if(sounds.Sounds().begin(), sounds.Sounds().end(),
                                                 [&](const auto& played) { return played.name == clip; }));
    }
    // FaceRect is in world units, so the pixel goes through the main camera first. The edges count
    // as inside. It needs an open screen, since it reads m_Screen.
    bool InFaceArea(Engine::Vector2 screen) const {
        const Engine::Vector3 world = Engine::Camera::Main()->ScreenToWorldPoint({screen.x, screen.y, 10});
        const Engine::Rect area = m_Screen->FaceRect();
        return world.x >= area.x && world.x <= area.x + area.width && world.y >= area.y &&
               world.y <= area.y + area.height;
    }
    // The sizes must be compared first: std::equal is given only the beginning of the second range
    // and would read past its end if that picture were smaller.
    static bool Same(const Engine::Image& a, const Engine::Image& b) {
        return a.Width() == b.Width() && a.Height() == b.Height() &&
               std::equal(a.Bytes().begin(), a.Bytes().end(), b.Bytes().begin());
    }
    // Yields an empty string when there is no manager, source or clip, or when the voice has
    // stopped, so a comparison with a line's name fails cleanly instead of crashing.
    std::string VoiceOver() const {
        auto* sound = Corvane::Sound::SoundManager::Instance;
        auto* source = sound ? sound->VoiceOverAudioSource() : nullptr;
        return source && source->Clip() && source->IsPlaying() ? source->Clip()->Name() : std::string();
    }

    TempFolder m_Data;
    std::string m_PreviousAssets, m_PreviousData;
    // Borrowed from the loaded scene, not owned. Once another scene is loaded it must not be used
    // until Open has set it again.
    PaintHUDManager* m_Screen = nullptr;
    bool m_AnalyticsWasOn = false;
};

TEST_F(PaintSceneTest, TheSceneOpensWithKittensHeadAndFourPalettesSlidingInFromTheRight) {
    // Created before Open because the event for entering the scene is sent while the scene opens;
    // a later capture would miss it.
    Mooncap::Services::AnalyticsCapture analytics;
    ASSERT_NE(Open(), nullptr);
    ASSERT_NE(m_Screen->CharacterFace(), nullptr);
    ASSERT_NE(m_Screen->FaceSurface(), nullptr);
    EXPECT_EQ(m_Screen->FaceSurface()->SourceImage().Width(), FACE_W);
    EXPECT_EQ(m_Screen->FaceSurface()->SourceImage().Height(), FACE_H);
    EXPECT_EQ(m_Screen->Tools(PaintObjectType::Mask).size(), 7u);
    EXPECT_EQ(m_Screen->Tools(PaintObjectType::Color).size(), 10u);
    EXPECT_EQ(m_Screen->Tools(PaintObjectType::Glitter).size(), 10u);
    EXPECT_EQ(m_Screen->Tools(PaintObjectType::Stamp).size(), 6u);
    EXPECT_TRUE(m_Screen->Tools(PaintObjectType::Color)[0]->IsSelected());
    EXPECT_EQ(GameDataContainer::PaintSceneOpenCounter, 1);
    EXPECT_TRUE(Engine::TexPaint::PaintSettings::PaintingInputEnabled());
    ASSERT_FALSE(analytics.Events().empty());
    EXPECT_EQ(analytics.Events().front().names, std::vector<std::string>{"FacePaint_Scene_Entered"});
    for (const auto* button : m_Screen->Tools(PaintObjectType::Stamp)) {
        const auto size = button->gameObject().GetComponent<Engine::UI::RectTransform>()->LocalRect();
        EXPECT_GE(size.width, 120);
        EXPECT_GE(size.height, 120);
    }

    // The stamp row starts 950 to the right of its place and is back there after 0.8 s.
    auto* stamps = m_Screen->Tools(PaintObjectType::Stamp)[0]
                       ->gameObject()
                       .GetComponent<Engine::UI::RectTransform>()
                       ->ParentRect();
    // Open has already run two frames, so the row may have moved a little from its starting place.
    // That is what the tolerance of 30 on the 950 is for.
    const float early = stamps->PositionInParent().x;
    RunSeconds(0.9);
    const float rest = stamps->PositionInParent().x;
    EXPECT_NEAR(early - rest, PaintHUDManager::SCREEN_OUT_POSITION, 30);
    RunSeconds(0.5);
    // Compared exactly, without tolerance: after another half second the row must not have drifted
    // at all.
    EXPECT_EQ(stamps->PositionInParent().x, rest);
    // The head rests: idle twice (2 s each), a blink, idle again.
    Mooncap::Character::CharacterFace* face = m_Screen->CharacterFace();
    // Only changes are noted, so the two idles in a row appear as a single Idle. Two opening
    // frames, 1.4 s of waiting and these 360 frames add up to about 7.4 s, just past the seven
    // seconds without painting after which the head starts to think; that is the last entry
    // expected.
    std::vector<CharacterAnimation> seen{face->CurrentAnimation()};
    for (int frame = 0; frame < 6 * 60; ++frame) {
        RunFrames(1);
        if (face->CurrentAnimation() != seen.back()) seen.push_back(face->CurrentAnimation());
    }
    EXPECT_EQ(seen, (std::vector<CharacterAnimation>{CharacterAnimation::Idle, CharacterAnimation::EyeBlink,
                                                     CharacterAnimation::Idle, CharacterAnimation::Thinkging}));
}

// The head's pictures are made at the paint screen's resolution, so each head is a rig of its own: choosing the
// paint screen decodes the chosen head on the loader during the fade (no other head), and the scene's first frame
// takes those pictures decoded instead of decoding them itself.
TEST_F(PaintSceneTest, ChoosingPaintDecodesOnlyTheChosenHeadAheadAndTheFirstFrameTakesItDecoded) {
    using Mooncap::Character::CharacterType;
    // Lists the pictures a character's head can show by reading its rig file: every attachment of
    // every skin, as a resolved path. A file that cannot be read or parsed adds nothing, so
    // callers check that the list is not empty.
    auto headPictures = [](CharacterType who) {
        std::vector<std::string> paths;
        const auto* faces = Mooncap::Character::SharedCastCatalogues().characters->GetCharacterFaces();
        for (const auto& face : faces ? *faces : std::vector<Mooncap::Character::CharacterFacePaintData>{}) {
            if (face.CharacterType != who) continue;
            const auto bytes = Engine::ReadWholeFile(Engine::AssetFolder::Resolve(face.HeadRig));
            const auto rig = bytes ? Engine::JsonDocument::Parse(Engine::AsText(*bytes), face.HeadRig) : std::nullopt;
            if (!rig) continue;
            for (const auto& skin : rig->Root()["skins"])
                for (const auto& attachment : skin["attachments"])
                    paths.push_back(Engine::AssetFolder::Resolve(attachment["picture"].get<std::string>() + ".png"));
        }
        return paths;
    };
    const std::vector<std::string> kitten = headPictures(CharacterType::Kitten);
    // Pictures that both heads use are taken out, because they become ready for Kitten's sake and
    // would look like a decode of Pipkin's head.
    std::vector<std::string> pipkin = headPictures(CharacterType::Pipkin); // the pictures only Pipkin's head shows
    std::erase_if(pipkin,
                  [&](const std::string& p) { return std::find(kitten.begin(), kitten.end(), p) != kitten.end(); });
    // Without these two checks an empty list would pass everything below: std::all_of is true for
    // no elements, and the loops would run no expectation.
    ASSERT_GT(kitten.size(), 5u);
    ASSERT_GT(pipkin.size(), 5u);

    // Chosen before the preload starts, since the preload has to know whose head to decode.
    GameDataContainer::CharacterType = CharacterType::Kitten;
    Mooncap::Managers::PreloadScene(Mooncap::Helper::SceneName::PaintScene);
    // Decoding goes on in the background in real time, so this polls the clock instead of running
    // frames. After 30 s the loop gives up without failing, and the expectations that follow name
    // each picture that is not ready.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!std::all_of(kitten.begin(), kitten.end(), Engine::TextureCache::IsReady) &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    for (const std::string& path : kitten) EXPECT_TRUE(Engine::TextureCache::IsReady(path)) << path;
    for (const std::string& path : pipkin) EXPECT_FALSE(Engine::TextureCache::IsReady(path)) << path;

    ASSERT_NE(Open(CharacterType::Kitten), nullptr);
    for (const std::string& path : kitten)
        EXPECT_FALSE(Engine::TextureCache::IsReady(path)) << path << " was decoded ahead but not taken by the head";
}

TEST_F(PaintSceneTest, AStrokeStartsWhenTheFingerReachesTheFaceAndEndsAtRelease) {
    ASSERT_NE(Open(), nullptr);
    RunSeconds(1);
    // Created after the opening and the wait, so the list starts with the tap on red.
    PaintEvents events;
    Tap(ColourButton(1)); // red
    EXPECT_EQ(events.heard, std::vector<std::string>{"colour"});
    // Choosing a colour is no change to the face; the flag turns only when the stroke begins.
    EXPECT_FALSE(m_Screen->AskToSave());
    // From beside the face into it: the stroke starts on entering.
    Engine::Input::PointerDown(0, BESIDE_FACE);
    // The finger rests beside the face for two frames to show that holding it there starts
    // nothing; it takes the move onto the face.
    RunFrames(2);
    EXPECT_EQ(m_Screen->CurrentPaintState(), PaintState::None);
    Engine::Input::PointerMove(0, FACE_MIDDLE);
    RunFrames(1);
    EXPECT_EQ(m_Screen->CurrentPaintState(), PaintState::Start);
    EXPECT_TRUE(m_Screen->AskToSave());
    EXPECT_EQ(m_Screen->CharacterFace()->CurrentAnimation(), CharacterAnimation::SilentLaugh);
    auto* sparkles = Engine::GameObject::Find("PaintParticles")->GetComponent<Engine::Anim::ParticleSystem>();
    EXPECT_TRUE(sparkles->IsEmitting());
    // Out of the face again: the particles stop, the stroke goes on.
    Engine::Input::PointerMove(0, BESIDE_FACE);
    RunFrames(1);
    EXPECT_FALSE(sparkles->IsEmitting());
    EXPECT_EQ(m_Screen->CurrentPaintState(), PaintState::Start);
    // The finger lifts outside the face, and the stroke must still end: the release counts
    // wherever it happens.
    Engine::Input::PointerUp(0, BESIDE_FACE);
    RunFrames(1);
    EXPECT_EQ(m_Screen->CurrentPaintState(), PaintState::End);
    EXPECT_EQ(events.heard, (std::vector<std::string>{"colour", "start", "end"}));
    // Red is on the face where the finger went.
    const Engine::Image face = m_Screen->GetPaintedTexture();
    // FACE_MIDDLE falls on pixel (195, 156) of the 390 x 312 picture. The colour is checked by
    // limits, much red and less green, so shading in the picture does not matter. The corner must
    // keep alpha 0, as paint may not spill into the transparent part.
    const Engine::Color middle = face.GetPixel(FACE_W / 2, FACE_H / 2);
    EXPECT_GT(middle.r, 0.7f);
    EXPECT_LT(middle.g, 0.5f);
    EXPECT_EQ(face.GetPixel(0, 0).a, 0.0f);
}

TEST_F(PaintSceneTest, ATouchThatBeganOnAPaletteDoesNotPaintWhenItReachesTheFace) {
    ASSERT_NE(Open(), nullptr);
    RunSeconds(1);
    Tap(ColourButton(1));
    const Engine::Image clean = m_Screen->GetPaintedTexture();
    // From (1435, 662) to (490, 483) in 30 steps is 31.5 pixels to the left each frame, so the
    // last several positions lie on the face. A single jump would give the screen far less chance
    // to start a stroke wrongly.
    Drag(ColourButton(3), FACE_MIDDLE, 30);
    EXPECT_EQ(m_Screen->CurrentPaintState(), PaintState::None);
    EXPECT_FALSE(m_Screen->AskToSave());
    const Engine::Image after = m_Screen->GetPaintedTexture();
    EXPECT_TRUE(std::equal(clean.Bytes().begin(), clean.Bytes().end(), after.Bytes().begin()));
    // The next touch on the face paints again.
    Drag({350, 500}, {630, 500});
    // Reaching End shows that the refused touch left no lock behind: the refusal lasts for that
    // one touch.
    EXPECT_EQ(m_Screen->CurrentPaintState(), PaintState::End);
}

TEST_F(PaintSceneTest, TouchesOnTheHoodOrTheBackgroundInsideTheFaceAreaAreNoStroke) {
    ASSERT_NE(Open(), nullptr);
    RunSeconds(1);
    const Engine::Image clean = m_Screen->GetPaintedTexture();
    PaintEvents events;
    Corvane::Sound::SoundCapture sounds;
    for (const Engine::Vector2 at : {HOOD, BACKGROUND_IN_AREA}) {
        // Makes sure the point lies inside the face's rectangle. Otherwise the touch would be
        // refused for being outside the area, and the test would say nothing about the hood and
        // the background.
        ASSERT_TRUE(InFaceArea(at)) << at.x << "," << at.y;
        Drag(at, {at.x + 40, at.y}, 4);
    }
    EXPECT_TRUE(events.heard.empty());
    EXPECT_EQ(Started(sounds, "PaintingSFX"), 0u);
    EXPECT_NE(m_Screen->CharacterFace()->CurrentAnimation(), CharacterAnimation::SilentLaugh) << "no giggle";
    EXPECT_FALSE(m_Screen->AskToSave());
    EXPECT_TRUE(Same(clean, m_Screen->GetPaintedTexture()));
    // Nothing to keep: the back button goes straight home.
    Tap(BACK);
    // Reaching home without any answer from the test also shows that no question came up, because
    // a question would have held the screen.
    RunFrames(3);
    EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "MainMenuScene");
}

TEST_F(PaintSceneTest, AStampSlidingOntoTheFaceFromBesideItIsPutWhereItEntersTheFace) {
    ASSERT_NE(Open(), nullptr);
    RunSeconds(1);
    Tap(StampButton(1)); // the ghost
    const Engine::Image clean = m_Screen->GetPaintedTexture();
    PaintEvents events;
    Corvane::Sound::SoundCapture sounds;
    Engine::Input::PointerDown(0, BESIDE_FACE);
    RunFrames(2);
    EXPECT_TRUE(events.heard.empty());
    EXPECT_TRUE(Same(clean, m_Screen->GetPaintedTexture()));
    // Eight steps over 340 pixels are 42.5 each: 192.5, 235, 277.5, then 320, the first position
    // past the face's left edge near x 295. The stamp belongs there, about 25 pixels into the
    // picture.
    Drag(BESIDE_FACE, FACE_MIDDLE, 8);
    EXPECT_EQ(events.heard, (std::vector<std::string>{"start", "end"}));
    // The finger goes on across the face for several more frames, yet one touch puts one stamp.
    EXPECT_EQ(Started(sounds, "PutStickerSFX"), 1u);
    // The stamp lies at the face's left edge, where the finger came in, and not in the middle.
    const Engine::Image face = m_Screen->GetPaintedTexture();
    // Finds the leftmost and rightmost columns that differ from the clean face. Columns are
    // visited from left to right, so `first` is set once and `last` keeps moving; -1 means that
    // nothing changed.
    int first = -1, last = -1;
    for (int x = 0; x < face.Width(); ++x)
        for (int y = 0; y < face.Height(); ++y)
            if (face.GetPixel(x, y) != clean.GetPixel(x, y)) {
                if (first < 0) first = x;
                last = x;
            }
    ASSERT_GE(first, 0) << "a stamp was put";
    EXPECT_LT(last, face.Width() / 2);
}

// The back key while the finger still paints: the question comes, the stroke is over, and after Close the next
// stroke starts as any stroke does.
TEST_F(PaintSceneTest, TheBackKeyDuringAStrokeStopsItsSoundAndTheNextStrokeStartsAfresh) {
    ASSERT_NE(Open(), nullptr);
    RunSeconds(1);
    Engine::Input::PointerDown(0, {350, 500});
    RunFrames(1);
    Engine::Input::PointerMove(0, FACE_MIDDLE);
    RunFrames(1);
    // An assertion, because the silence checked after the back key proves something only if the
    // sound was running before it.
    ASSERT_TRUE(Sounding("PaintingSFX"));
    PaintEvents events;
    Engine::Input::BackKey();
    RunFrames(2);
    auto* boxes = Corvane::CommonMessageBox::CommonMessageBoxManager::Instance;
    EXPECT_EQ(boxes->CurrentMessageBox(), Corvane::CommonMessageBox::MessageBoxTye::YesNoClose);
    EXPECT_FALSE(Sounding("PaintingSFX")) << "no painting sound under the question";
    // The end is heard while the finger is still down. The release that follows adds no second
    // one, as the full list at the end of the test shows: end, start, end.
    EXPECT_EQ(events.heard, std::vector<std::string>{"end"});
    Engine::Input::PointerUp(0, FACE_MIDDLE);
    RunFrames(1);
    // Gives the answer straight to the screen's handler instead of pressing a button in the box.
    m_Screen->OnCloseTriggered(Corvane::CommonMessageBox::MessageBoxTye::YesNoClose,
                               Corvane::CommonMessageBox::ButtonType::Close);
    RunSeconds(3); // the head has stopped laughing
    Corvane::Sound::SoundCapture sounds;
    Engine::Input::PointerDown(0, {350, 450});
    RunFrames(1);
    Engine::Input::PointerMove(0, {600, 450});
    RunFrames(1);
    EXPECT_EQ(Started(sounds, "PaintingSFX"), 1u);
    EXPECT_TRUE(Sounding("PaintingSFX"));
    EXPECT_EQ(m_Screen->CharacterFace()->CurrentAnimation(), CharacterAnimation::SilentLaugh) << "a giggle";
    Engine::Input::PointerUp(0, {600, 450});
    RunFrames(1);
    EXPECT_FALSE(Sounding("PaintingSFX"));
    EXPECT_EQ(events.heard, (std::vector<std::string>{"end", "start", "end"}));
}

// Tool, tip and colour belong to the whole program, the palettes to one visit: whatever the last visit chose,
// the next one paints what its highlighted white and its switched-off eraser promise.
TEST_F(PaintSceneTest, EveryVisitStartsWithTheBrushItsPalettesShowWhateverTheLastVisitChose) {
    const Engine::Vector2 from{350, 500}, to{630, 500};
    ASSERT_NE(Open(), nullptr);
    RunSeconds(1);
    const Engine::Image clean = m_Screen->GetPaintedTexture();
    // The reference stroke, made with the untouched brush of a first visit. The later visits
    // repeat the same two points, so their pictures can be compared byte by byte.
    Drag(from, to);
    const Engine::Image expected = m_Screen->GetPaintedTexture();
    // If the stroke left no trace, the comparisons below would also accept an eraser, which
    // changes nothing on a clean face.
    ASSERT_FALSE(Same(clean, expected));

    struct Case {
        const char* what;
        Engine::Vector2 tap;
    };
    for (const Case& c : {Case{"the eraser", ERASER}, Case{"a stamp", StampButton(0)}, Case{"red", ColourButton(1)},
                          Case{"a glitter", {985, 432}}}) {
        SCOPED_TRACE(c.what);
        // Home without painting, and back again.
        Engine::SceneManager::LoadSceneAsync("MainMenuScene");
        RunFrames(3);
        // This visit only makes the choice and leaves without painting, so no question about
        // keeping the face gets in the way. The next Open is the visit being checked.
        ASSERT_NE(Open(), nullptr);
        RunSeconds(1);
        Tap(c.tap);
        Engine::SceneManager::LoadSceneAsync("MainMenuScene");
        RunFrames(3);
        ASSERT_NE(Open(), nullptr);
        RunSeconds(1);
        EXPECT_TRUE(m_Screen->Tools(PaintObjectType::Color)[0]->IsSelected());
        EXPECT_FALSE(Engine::GameObject::Find("EraseTool")->GetComponent<Engine::UI::Toggle>()->IsOn());
        Corvane::Sound::SoundCapture sounds;
        Drag(from, to);
        // One painting sound tells a brush stroke from a stamp, which has a sound of its own; the
        // picture then settles colour and tip.
        EXPECT_EQ(Started(sounds, "PaintingSFX"), 1u);
        EXPECT_TRUE(Same(expected, m_Screen->GetPaintedTexture())) << "painted as on the first visit";
    }
}

TEST_F(PaintSceneTest, TheMaskOnTheFaceTappedAgainDoesNothingAndDeletingNeedsAMask) {
    ASSERT_NE(Open(), nullptr);
    RunSeconds(1);
    Mooncap::Services::AnalyticsCapture analytics;
    PaintEvents events;
    Tap(DELETE_MASK); // no mask yet
    EXPECT_TRUE(analytics.Events().empty());
    Tap(MaskButton(1));
    EXPECT_EQ(m_Screen->CurrentMask(), MaskType::KittenMask2);
    EXPECT_TRUE(m_Screen->AskToSave());
    EXPECT_NE(m_Screen->CharacterFace()->FaceMask(), nullptr);
    EXPECT_EQ(m_Screen->CharacterFace()->CurrentAnimation(), CharacterAnimation::Excited);
    EXPECT_TRUE(m_Screen->Tools(PaintObjectType::Mask)[1]->IsSelected());
    // The number of events after the first tap. The second tap on the same mask must leave it
    // unchanged, and must add no second "mask" to the list.
    const size_t sent = analytics.Events().size();
    Tap(MaskButton(1));
    EXPECT_EQ(events.heard, std::vector<std::string>{"mask"});
    EXPECT_EQ(analytics.Events().size(), sent);
    Tap(DELETE_MASK);
    EXPECT_EQ(m_Screen->CurrentMask(), MaskType::None);
    EXPECT_EQ(m_Screen->CharacterFace()->FaceMask(), nullptr);
    EXPECT_FALSE(m_Screen->Tools(PaintObjectType::Mask)[1]->IsSelected());
    ASSERT_FALSE(analytics.Events().empty());
    // The event names the mask that was taken off, so the name has to be gathered before the
    // current mask becomes None.
    EXPECT_EQ(analytics.Events().back().names, (std::vector<std::string>{"Kitten", "KittenMask2_Mask_Deleted"}));
}

TEST_F(PaintSceneTest, AColourChosenWhileTheEraserIsOnTurnsItOffFirst) {
    ASSERT_NE(Open(), nullptr);
    RunSeconds(1);
    Tap(ERASER);
    auto* toggle = Engine::GameObject::Find("EraseTool")->GetComponent<Engine::UI::Toggle>();
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(Engine::TexPaint::PaintSettings::Tool(), Engine::TexPaint::PaintTool::Erase);
    // Begins after the eraser was switched on, so only what the tap on the colour causes is
    // counted.
    Mooncap::Services::AnalyticsCapture analytics;
    Tap(ColourButton(2));
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(Engine::TexPaint::PaintSettings::Tool(), Engine::TexPaint::PaintTool::Brush);
    // Exactly two events, and their order matters: first the one for the eraser going off, then
    // the one for the new colour.
    ASSERT_EQ(analytics.Events().size(), 2u);
    EXPECT_EQ(analytics.Events()[0].names, (std::vector<std::string>{"Kitten", "Brush_Mask_Deleted"}));
    EXPECT_EQ(analytics.Events()[1].names, (std::vector<std::string>{"Kitten", "ColorYellow_Used"}));
    EXPECT_TRUE(m_Screen->Tools(PaintObjectType::Color)[2]->IsSelected());
    EXPECT_FALSE(m_Screen->Tools(PaintObjectType::Color)[0]->IsSelected());
}

TEST_F(PaintSceneTest, LeavingWithNothingToKeepGoesStraightHome) {
    ASSERT_NE(Open(), nullptr);
    RunSeconds(1);
    Tap(BACK);
    RunFrames(3);
    EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "MainMenuScene");
    EXPECT_EQ(Corvane::CommonMessageBox::CommonMessageBoxManager::Instance->CurrentMessageBox(),
              Corvane::CommonMessageBox::MessageBoxTye::None);
}

TEST_F(PaintSceneTest, WithoutADataFolderAKeptFaceStaysInMemoryAndNothingIsWritten) {
    ASSERT_NE(Open(), nullptr);
    RunSeconds(1);
    Drag({350, 500}, {630, 500});
    // Emptied only after the scene is open and painted, so saving is the one step that meets the
    // missing folder. TearDown restores the earlier path.
    Engine::DataFolder::Set("");
    // An empty folder joined with a file name gives a relative path, which would end up in the
    // working directory. That is where a stray file is looked for.
    const auto before = std::filesystem::current_path();
    Engine::LogCapture log;
    m_Screen->Save();
    EXPECT_EQ(log.Count("no data folder, so the painted face of Kitten is kept for this run only"), 1u);
    EXPECT_FALSE(std::filesystem::exists(before / "KittenPaintedFace.png"));
    auto& characters = *Mooncap::Character::SharedCastCatalogues().characters;
    // The catalogue must hand out the painted head even though no file exists, at the full width
    // of the face picture.
    const auto sprite = characters.GetPaintedHeadSprite(Mooncap::Character::CharacterType::Kitten);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->PixelRect().width, FACE_W);
}

TEST_F(PaintSceneTest, BeforeTheTutorialIsDoneTheHeadNeitherThinksNorReacts) {
    GameDataContainer::SetIsPaintTutorialCompleted(false);
    ASSERT_NE(Open(), nullptr);
    Mooncap::Character::CharacterFace* face = m_Screen->CharacterFace();
    // The events are sent directly, without a touch, so only the head's own reaction is examined.
    FacePaintState::Trigger(PaintState::Start);
    SelectMaskEvent::Trigger();
    EXPECT_NE(face->CurrentAnimation(), CharacterAnimation::SilentLaugh);
    EXPECT_NE(face->CurrentAnimation(), CharacterAnimation::Excited);
    // Longer than the seven seconds after which the head would start to think once the tutorial is
    // done.
    RunSeconds(8);
    EXPECT_NE(face->CurrentAnimation(), CharacterAnimation::Thinkging);
}

TEST_F(PaintSceneTest, TheHeadHumsAfterSevenSecondsWithoutPaintingAndSaysAtMostThreeLinesInNineStrokes) {
    ASSERT_NE(Open(), nullptr);
    Mooncap::Character::CharacterFace* face = m_Screen->CharacterFace();
    RunSeconds(7.1);
    EXPECT_EQ(face->CurrentAnimation(), CharacterAnimation::Thinkging);
    EXPECT_EQ(VoiceOver(), "VO/21_Hmmmm");

    int lines = 0;
    for (int stroke = 0; stroke < 9; ++stroke) {
        // Back to idle before each stroke, because a head that is still laughing ignores the next
        // one, as the end of this test shows.
        CharacterFaceAnimation::Trigger(CharacterAnimation::Idle, {});
        FacePaintState::Trigger(PaintState::Start);
        const std::string said = VoiceOver();
        if (said == "HeHeThatTickles" || said == "HeHeILookFunny") ++lines;
        // Stopped by hand so that a line still sounding is not counted again in the next round.
        Corvane::Sound::SoundManager::Instance->VoiceOverAudioSource()->Stop();
        FacePaintState::Trigger(PaintState::End);
    }
    // An upper limit only: a run in which the head says fewer lines, or none, passes as well.
    EXPECT_LE(lines, 3);
    // A stroke while the head still laughs gives no new laugh and keeps the inactivity wait stopped.
    CharacterFaceAnimation::Trigger(CharacterAnimation::Idle, {});
    FacePaintState::Trigger(PaintState::Start);
    ASSERT_EQ(face->CurrentAnimation(), CharacterAnimation::SilentLaugh);
    EXPECT_FALSE(face->InactivityRoutineRunning());
    FacePaintState::Trigger(PaintState::Start);
    EXPECT_EQ(face->CurrentAnimation(), CharacterAnimation::SilentLaugh);
}

} // namespace

// The undo and start-again buttons on the screen (canvas centre (960, 540) plus their layout positions).
constexpr Engine::Vector2 UNDO{150, 100};
// Worked out from the canvas centre: 960 - 130 = 830 and 540 - 440 = 100.
constexpr Engine::Vector2 START_AGAIN{830, 100};

// Returns a copy of the painted texture's bytes, so a remembered state stays as it was while the
// texture is painted on. Masks are not read from here; the tests compare CurrentMask beside it.
std::vector<uint8_t> FacePixels(const PaintHUDManager& screen) {
    const auto bytes = screen.FaceSurface()->PaintedTexture()->Pixels().Bytes();
    return {bytes.begin(), bytes.end()};
}

// Strokes, a glitter line, a stamp and masks, taken back one tap at a time: each tap restores the face exactly
// as it was before that action, and the mask that was on.
TEST_F(PaintSceneTest, UndoTakesBackEachStrokeStampAndMaskInTurn) {
    ASSERT_NE(Open(), nullptr);
    RunSeconds(1);
    struct Before {
        std::vector<uint8_t> pixels;
        MaskType mask;
    };
    std::vector<Before> before;
    // Called right before each action that undo should take back. Choosing a colour, a glitter or
    // a stamp is no such action, so those taps get no entry of their own and may come before or
    // after the call.
    auto remember = [&] { before.push_back({FacePixels(*m_Screen), m_Screen->CurrentMask()}); };
    Tap(ColourButton(1));
    remember();
    Drag({350, 500}, {630, 500});
    remember();
    Tap(MaskButton(0));
    Tap(ColourButton(3));
    remember();
    Drag({490, 350}, {490, 620});
    Tap({985.0f, 432}); // the first glitter
    remember();
    Drag({380, 420}, {600, 560});
    remember();
    Tap(MaskButton(1));
    Tap(StampButton(2));
    remember();
    Tap(FACE_MIDDLE);
    // A touch beside the face is no step.
    Drag(BESIDE_FACE, {160, 300});
    // Six entries: the red stroke, the first mask, the second stroke, the glitter line, the second
    // mask and the stamp. Neither the tool choices nor the touch beside the face may add a
    // seventh.
    EXPECT_EQ(m_Screen->UndoSteps(), before.size());
    EXPECT_EQ(m_Screen->CurrentMask(), static_cast<MaskType>(static_cast<int>(MaskType::KittenMask1) + 1));

    Corvane::Sound::SoundCapture sounds;
    // Walks back from the newest entry. The first tap removes the stamp and keeps the second mask,
    // the next brings the first mask back, and the last one leaves the clean face without a mask.
    while (!before.empty()) {
        Tap(UNDO);
        EXPECT_EQ(FacePixels(*m_Screen), before.back().pixels) << "undo " << before.size();
        EXPECT_EQ(m_Screen->CurrentMask(), before.back().mask) << "undo " << before.size();
        before.pop_back();
    }
    EXPECT_EQ(Started(sounds, "UndoSFX"), 6u);
    EXPECT_EQ(m_Screen->CharacterFace()->FaceMask(), nullptr);
    // Nothing more to take back: the button still answers, and nothing changes.
    const std::vector<uint8_t> clean = FacePixels(*m_Screen);
    Tap(UNDO);
    EXPECT_EQ(Started(sounds, "NothingToUndoSFX"), 1u);
    EXPECT_EQ(FacePixels(*m_Screen), clean);
    // End is left over from the last touch on the face. A tap on the button that counted as
    // painting could have moved the state on.
    EXPECT_EQ(m_Screen->CurrentPaintState(), PaintState::End) << "the undo taps painted nothing";
}

TEST_F(PaintSceneTest, StartAgainAsksAloudTheCrossKeepsTheTickWipesAndUndoBringsItBack) {
    using Corvane::CommonMessageBox::ButtonType;
    using Corvane::CommonMessageBox::MessageBoxTye;
    auto* boxes = Corvane::CommonMessageBox::CommonMessageBoxManager::Instance;
    ASSERT_NE(Open(), nullptr);
    // Read again after Open, which runs CreatePersistentObjects; the pointer fetched before that
    // call may not be the manager in use now.
    ASSERT_NE(boxes = Corvane::CommonMessageBox::CommonMessageBoxManager::Instance, nullptr);
    RunSeconds(1);
    const std::vector<uint8_t> clean = FacePixels(*m_Screen);
    Tap(ColourButton(1));
    Drag({350, 500}, {630, 500});
    Tap(MaskButton(0));
    const std::vector<uint8_t> painted = FacePixels(*m_Screen);
    const MaskType mask = m_Screen->CurrentMask();
    ASSERT_NE(painted, clean);

    Tap(START_AGAIN);
    RunFrames(1);
    EXPECT_EQ(boxes->CurrentMessageBox(), MessageBoxTye::OKCancel);
    EXPECT_EQ(boxes->Queue().front().Message, "Start again with a clean face?");
    EXPECT_EQ(VoiceOver(), "StartAgainVO");
    // The question lies over the face, so painting is switched off while it is open and has to be
    // switched on again once it is answered, which is checked after the cross.
    EXPECT_FALSE(Engine::TexPaint::PaintSettings::PaintingInputEnabled()) << "no painting under the question";
    boxes->OnButtonClicked(MessageBoxTye::OKCancel, ButtonType::Cancel);
    RunFrames(2);
    EXPECT_EQ(boxes->CurrentMessageBox(), MessageBoxTye::None);
    EXPECT_EQ(FacePixels(*m_Screen), painted);
    EXPECT_EQ(m_Screen->CurrentMask(), mask);
    EXPECT_TRUE(Engine::TexPaint::PaintSettings::PaintingInputEnabled());

    // The back key answers the question as the cross does, and stays on the screen.
    Tap(START_AGAIN);
    RunFrames(1);
    Engine::Input::BackKey();
    RunFrames(2);
    EXPECT_EQ(boxes->CurrentMessageBox(), MessageBoxTye::None);
    EXPECT_EQ(FacePixels(*m_Screen), painted);

    // Starts after the two refused questions, so the single StartAgainSFX expected below belongs
    // to the confirmed wipe.
    Corvane::Sound::SoundCapture sounds;
    Tap(START_AGAIN);
    RunFrames(1);
    boxes->OnButtonClicked(MessageBoxTye::OKCancel, ButtonType::OK);
    RunFrames(2);
    EXPECT_EQ(boxes->CurrentMessageBox(), MessageBoxTye::None);
    EXPECT_EQ(FacePixels(*m_Screen), clean);
    EXPECT_EQ(m_Screen->CurrentMask(), MaskType::None);
    EXPECT_EQ(m_Screen->CharacterFace()->FaceMask(), nullptr);
    EXPECT_EQ(Started(sounds, "StartAgainSFX"), 1u);
    // Leaving after a wipe still asks whether to keep the (clean) face.
    EXPECT_TRUE(m_Screen->AskToSave());

    // The wipe is one step of its own: a single tap brings back both the stroke and the mask,
    // although they were made in two actions.
    Tap(UNDO);
    EXPECT_EQ(FacePixels(*m_Screen), painted);
    EXPECT_EQ(m_Screen->CurrentMask(), mask);
    EXPECT_NE(m_Screen->CharacterFace()->FaceMask(), nullptr);
}

TEST_F(PaintSceneTest, UndoAndStartAgainStayHiddenUntilTheTutorialIsDone) {
    // Set before Open, so that the buttons are already hidden when the scene is built.
    GameDataContainer::SetIsPaintTutorialCompleted(false);
    ASSERT_NE(Open(), nullptr);
    // Goes through the world's whole object list by name, so that finding the hidden buttons does
    // not depend on how GameObject::Find treats inactive objects. The first match wins, and null
    // means there is none.
    auto named = [](const std::string& name) -> Engine::GameObject* {
        for (Engine::GameObject* o : Engine::World::Current().AllObjects())
            if (o->Name() == name) return o;
        return nullptr;
    };
    Engine::GameObject* undo = named("Undo");
    Engine::GameObject* startAgain = named("StartAgain");
    ASSERT_NE(undo, nullptr);
    ASSERT_NE(startAgain, nullptr);
    EXPECT_FALSE(undo->ActiveSelf());
    EXPECT_FALSE(startAgain->ActiveSelf());
    // The flag changes while the screen is open, and one frame must be enough to show the buttons,
    // so reading it only at opening would not do.
    GameDataContainer::SetIsPaintTutorialCompleted(true);
    RunFrames(1);
    EXPECT_TRUE(undo->ActiveSelf());
    EXPECT_TRUE(startAgain->ActiveSelf());
}
