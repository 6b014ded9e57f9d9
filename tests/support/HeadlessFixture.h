#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/events/EventManager.h"
#include "core/sound/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "services/AnalyticsManager.h"

// Boots the engine headless with drawing: a software-rendered 1920×1080 screen (SetScreenSize to change),
// a fixed 1/60 s step, a fixed seed and an empty world; everything process-wide is reset before and after.
//
// Scene tests read like the child's actions and check what the child sees and hears:
//
//   Tap(960, 540);                                  // a finger on the middle of the screen
//   Drag({{300, 200}, {900, 600}}, 0.5);            // half a second along the path
//   Wait(2);
//   EXPECT_TRUE(WasPlayed("PaintingSFX"));
//   EXPECT_EQ(Raised<JukeboxStarted>().size(), 1u); // call Raised<T> before the action to see its records
//   EXPECT_TRUE(Logs().Contains("Scene opened: PaintScene"));
//   EXPECT_TRUE(ColorNear(ScreenPixel(Screenshot(), 960, 540), Engine::Color::White()));
//
// Touches: finger 0 (the mouse on a desktop). Points are pixels of the 1920×1080 reference screen, origin at
// the bottom left, scaled to the screen like --script. Every helper runs the frames it needs and returns after
// the frame in which its last event (the lift) took effect.
//
// Captures, from SetUp to TearDown: sounds started by the game's SoundManager (name and channel), records
// raised on the event bus (per type, from the first Raised<T> call on), analytics events (sent while
// analytics is on, which it is during a test) and log lines (not echoed; a LogCapture made inside a test takes
// the lines for as long as it lives).
class HeadlessFixture : public ::testing::Test {
protected:
    using Played = Corvane::Sound::SoundCapture::Played;

    void SetUp() override;
    void TearDown() override;

    // Empties the world and resets every process-wide engine state, keeping the platform and the captures (a
    // table of cases in one test starts each case afresh).
    void ResetWorld();

    // Time.
    void RunFrames(int count = 1);
    // Runs frames until at least `seconds` of game time have passed.
    void RunSeconds(double seconds);
    void Wait(double seconds) { RunSeconds(seconds); }

    // Touches, in reference pixels.
    // Press in one frame, lift in the next.
    void Tap(float x, float y);
    // Press at the first point, move along the path at an even speed over `seconds` of game time (one move a
    // frame, the last one on the last point), lift in the frame after arriving.
    void Drag(const std::vector<Engine::Vector2>& path, double seconds);
    // Press, stay still for `seconds` of game time, lift.
    void PressAndHold(float x, float y, double seconds);
    // The back key (Escape, Android back), seen in the next frame.
    void PressBack();
    // Single finger events for what the helpers above do not cover (a second finger, a cancelled touch); each
    // runs one frame.
    void FingerDown(float x, float y, int finger = 0);
    void FingerMove(float x, float y, int finger = 0);
    void FingerUp(float x, float y, int finger = 0);
    void FingerCancel(int finger = 0);

    // What was heard.
    const std::vector<Played>& Sounds() const { return m_Sounds->Sounds(); }
    // Whether a sound of that name started (on any channel, or on the one given).
    bool WasPlayed(std::string_view name) const;
    bool WasPlayed(std::string_view name, Corvane::Sound::SoundChannel channel) const;

    // Records of type T raised on the event bus since the first call for T.
    template <typename T> const std::vector<T>& Raised();

    const std::vector<Mooncap::Services::AnalyticsEvent>& AnalyticsEvents() const { return m_Analytics->Events(); }
    const Engine::LogCapture& Logs() const { return *m_Log; }

    // What is seen: pixels of the frame last drawn (rows top to bottom); fails the test and answers an empty
    // image if they cannot be read.
    Engine::Image Screenshot();
    // Colour at a screen point (pixels, origin at the bottom left, as input positions are).
    static Engine::Color ScreenPixel(const Engine::Image& shot, int x, int yFromBottom);

    bool SetScreenSize(int width, int height) { return m_Platform->SetScreenSize(width, height); }
    Engine::Vector2 ScreenSize() const { return m_Platform->ScreenSize(); }

    // A camera object at (0, 0, -10) with the given background.
    Engine::GameObject* CreateCamera(Engine::Color background = Engine::Color::Black());
    // A one-colour sprite of width × height pixels (100 pixels per unit, centred pivot).
    static std::shared_ptr<Engine::Sprite> SolidSprite(int width, int height, Engine::Color color);

    Engine::HeadlessPlatform& Headless() { return *m_Platform; }
    Engine::Application& App() { return *m_App; }

    std::unique_ptr<Engine::HeadlessPlatform> m_Platform;
    std::unique_ptr<Engine::Application> m_App;

private:
    struct WatchBase {
        virtual ~WatchBase() = default;
    };
    template <typename T> struct Watch : WatchBase, Corvane::EventsManager::EventListener<T> {
        Watch() { Corvane::EventsManager::EventManager::AddListener<T>(this); }
        void OnEvent(T record) override { records.push_back(std::move(record)); }
        std::vector<T> records;
    };

    static Engine::Vector2 ToScreen(float x, float y);

    std::map<Corvane::EventsManager::EventTypeKey, std::unique_ptr<WatchBase>> m_Watches;
    std::optional<Engine::LogCapture> m_Log;
    std::optional<Corvane::Sound::SoundCapture> m_Sounds;
    std::optional<Mooncap::Services::AnalyticsCapture> m_Analytics;
    bool m_AnalyticsWasEnabled = false;
};

template <typename T> const std::vector<T>& HeadlessFixture::Raised() {
    std::unique_ptr<WatchBase>& watch = m_Watches[Corvane::EventsManager::EventManager::TypeKey<T>()];
    if (!watch) watch = std::make_unique<Watch<T>>();
    return static_cast<Watch<T>&>(*watch).records;
}

// Near-equality of colours, channel by channel (8-bit drawing rounds).
::testing::AssertionResult ColorNear(const Engine::Color& actual, const Engine::Color& expected,
                                     float tolerance = 2.5f / 255);
