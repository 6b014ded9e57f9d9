#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/SdlPlatform.h"

using namespace Engine;

namespace {

// The real window backend on SDL's dummy video driver: events are made by hand and fed to the platform.
class SdlPlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        Input::Reset();
        m_Platform = CreateSdlPlatform();
        if (!m_Platform) GTEST_SKIP() << "no SDL video driver";
        m_Sdl = static_cast<SdlPlatform*>(m_Platform.get());
        m_Size = m_Platform->ScreenSize();
    }
    void TearDown() override {
        m_Platform.reset();
        Input::SetMultiTouchEnabled(false);
        Input::Reset();
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }

    void Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x, e.motion.y = y, e.motion.which = which;
        } else {
            e.button.x = x, e.button.y = y, e.button.button = button, e.button.which = which;
        }
        EXPECT_TRUE(m_Sdl->HandleEvent(e));
    }
    void Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 7;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x, e.tfinger.y = y;
        EXPECT_TRUE(m_Sdl->HandleEvent(e));
    }
    bool Key(SDL_Scancode code, bool repeat = false) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.scancode = code;
        e.key.repeat = repeat ? 1 : 0;
        return m_Sdl->HandleEvent(e);
    }

    std::unique_ptr<Platform> m_Platform;
    SdlPlatform* m_Sdl = nullptr;
    Vector2 m_Size;
};

TEST_F(SdlPlatformTest, OpensAResizableWindowWithARenderer) {
    EXPECT_FALSE(m_Platform->IsHeadless());
    EXPECT_EQ(m_Size, (Vector2{1280, 720}));
    EXPECT_NE(m_Platform->GetRenderer(), nullptr);
    EXPECT_TRUE(SDL_GetWindowFlags(m_Sdl->Window()) & SDL_WINDOW_RESIZABLE);
    EXPECT_STREQ(SDL_GetWindowTitle(m_Sdl->Window()), "Mooncap");
    const double t0 = m_Platform->RealTimeSeconds();
    SDL_Delay(2);
    EXPECT_GT(m_Platform->RealTimeSeconds(), t0);
}

TEST_F(SdlPlatformTest, LeftMouseButtonIsFingerZeroWithTheOriginAtTheBottomLeft) {
    Mouse(SDL_MOUSEMOTION, 10, 20); // hover only
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Input::MousePosition(), (Vector2{10, m_Size.y - 20}));

    Mouse(SDL_MOUSEBUTTONDOWN, 100, 50, SDL_BUTTON_RIGHT); // not the left button
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 50, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID); // made by SDL from a touch
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0);

    Mouse(SDL_MOUSEBUTTONDOWN, 100, 50);
    Input::BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{100, m_Size.y - 50}));

    Mouse(SDL_MOUSEMOTION, 130, 40);
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{30, 10}));

    Mouse(SDL_MOUSEBUTTONUP, 130, 40);
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(SdlPlatformTest, TouchFingersGetTheSmallestFreeNumbersInDrawablePixels) {
    Input::SetMultiTouchEnabled(true);
    Finger(SDL_FINGERDOWN, 1001, 0.5f, 0.25f);
    Finger(SDL_FINGERDOWN, 1002, 0.25f, 1.0f);
    Input::BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{m_Size.x / 2, m_Size.y * 0.75f}));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).position, (Vector2{m_Size.x / 4, 0}));

    // The first finger lifts; the next finger down takes its number again.
    Finger(SDL_FINGERUP, 1001, 0.5f, 0.25f);
    Finger(SDL_FINGERMOTION, 1003, 0.1f, 0.1f); // never went down: ignored
    Input::BeginFrame();
    Finger(SDL_FINGERDOWN, 1003, 0.75f, 0.5f);
    Input::BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).position, (Vector2{m_Size.x * 0.75f, m_Size.y / 2}));

    // The system taking the screen away cancels every finger.
    SDL_Event away{};
    away.type = SDL_APP_WILLENTERBACKGROUND;
    EXPECT_TRUE(m_Sdl->HandleEvent(away));
    Input::BeginFrame();
    for (int i = 0; i < Input::TouchCount(); ++i) EXPECT_EQ(Input::GetTouch(i).phase, TouchPhase::Canceled);
}

TEST_F(SdlPlatformTest, EscapeAndAndroidBackAreTheBackKeyAndClosingEndsTheRun) {
    for (SDL_Scancode code : {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_AC_BACK}) {
        EXPECT_TRUE(Key(code));
        Input::BeginFrame();
        EXPECT_TRUE(Input::BackKeyDown()) << code;
    }
    EXPECT_TRUE(Key(SDL_SCANCODE_ESCAPE, true)); // held down: repeats are not new presses
    EXPECT_TRUE(Key(SDL_SCANCODE_SPACE));
    Input::BeginFrame();
    EXPECT_FALSE(Input::BackKeyDown());

    EXPECT_TRUE(m_Platform->PollEvents());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(m_Platform->PollEvents());
}

TEST_F(SdlPlatformTest, OnlyWebAndStoreAddressesAreOpened) {
    LogCapture log;
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "/usr/bin/xterm", ""})
        EXPECT_FALSE(m_Platform->OpenURL(url)) << url;
    EXPECT_EQ(log.Count("Refused to open"), 4u);
}

TEST_F(SdlPlatformTest, KeepsTheDisplayAwakeOnRequest) {
    m_Platform->SetKeepDisplayAwake(true);
    EXPECT_TRUE(m_Platform->IsKeepingDisplayAwake());
    m_Platform->SetKeepDisplayAwake(false);
    EXPECT_FALSE(m_Platform->IsKeepingDisplayAwake());
}

} // namespace
